/*
 * Starts a dbus-daemon and turns the address it reports into an environment setting for the
 * programs under test.
 */
#include "session_bus.h"

#include <signal.h>

#include "window/session/disabled_session_bus.h"

namespace probe {

SessionBus::SessionBus() {
  ChildProcess::Options options;
  options.death_signal = SIGTERM;
  ReadyServer daemon =
      StartServer({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"},
                  options, "dbus-daemon");
  daemon_ = std::move(daemon.process);
  address_ = daemon.ready_line;
}

SessionBus::~SessionBus() {
  daemon_->Stop(SIGTERM, std::chrono::milliseconds(2000));
}

std::string SessionBusVariable(bool private_bus, std::optional<SessionBus>& bus) {
  if (!private_bus)
    return std::string("DBUS_SESSION_BUS_ADDRESS=") + irotsumi::DisabledSessionBusAddress;
  // The daemon stops when the caller's optional is reset or destroyed, so `bus` must outlive the
  // programs.
  bus.emplace();
  return "DBUS_SESSION_BUS_ADDRESS=" + bus->Address();
}

}  // namespace probe
