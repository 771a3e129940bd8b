#pragma once

#include <memory>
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

}  // namespace probe
