#pragma once

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace probe {

// A private D-Bus session bus, as every desktop session has one: a
// dbus-daemon of the probe's own, shared by the programs it starts.
// Stopped by the destructor.
class SessionBus {
 public:
  SessionBus();
  ~SessionBus();

  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& Address() const { return address_; }

 private:
  std::unique_ptr<ChildProcess> daemon_;
  std::string address_;
};

// The session bus that a probe's programs run on, named in their
// environment: a private bus, started here and kept in `bus`, or an address
// that no D-Bus library can open, so that there is no bus and none is
// launched (libdbus would otherwise autolaunch a daemon that outlives the
// run wherever dbus-x11 is installed).
std::string SessionBusVariable(bool private_bus, std::optional<SessionBus>& bus);

}  // namespace probe
