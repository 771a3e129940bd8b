#pragma once

namespace irotsumi {

// Where no D-Bus session bus runs, the D-Bus library would start one of its
// own (dbus-launch, a child process that outlives the game). This tells it
// not to; a session bus that does run, and with it a screen reader's
// accessibility bus, is used as before. Call before the QApplication is
// created.
void KeepSessionBusFromAutolaunching();

}  // namespace irotsumi
