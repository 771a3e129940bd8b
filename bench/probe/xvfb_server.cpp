/*
 * Starts an Xvfb that picks its own display number and makes the display name from the number it
 * reports.
 */
#include "xvfb_server.h"

#include <signal.h>

namespace probe {

XvfbServer::XvfbServer() {
  ChildProcess::Options options;
  options.death_signal = SIGTERM;  // lets Xvfb remove its lock file
  ReadyServer server = StartServer({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                                    "-nolisten", "tcp", "-br", "-noreset"},
                                   options, "Xvfb");
  server_ = std::move(server.process);
  // A ready line of "99" gives ":99".
  display_ = ":" + server.ready_line;
}

XvfbServer::~XvfbServer() {
  server_->Stop(SIGTERM, std::chrono::milliseconds(2000));
}

}  // namespace probe
