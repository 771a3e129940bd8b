#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace probe {

// A private Xvfb on a free display, with a black root window so that an
// unpainted window area is plainly blank. Stopped by the destructor.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  pid_t Pid() const { return server_->Pid(); }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

}  // namespace probe
