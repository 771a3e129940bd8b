#include "session_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include "disabled_session_bus.h"

namespace irotsumi {

void KeepSessionBusFromAutolaunching() {
  // A desktop session names its bus; that bus is left alone.
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  // Without a name the library looks for the per-user bus in the runtime
  // directory, and only when there is none does it launch a bus itself.
  const QString runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeDirectory.isEmpty() && QFileInfo::exists(runtimeDirectory + QStringLiteral("/bus")))
    return;
  // An address of a kind the library cannot open: connecting to the session
  // bus fails quietly, and nothing is launched. Set in this process alone.
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(DisabledSessionBusAddress));
}

}  // namespace irotsumi
