#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

namespace irotsumi {

// The game window's accessible interface. Its children come in stacking
// order, topmost first, so that a screen reader that looks for the control
// under the pointer finds a text box before the caption label beneath it.
// Where the toolkit has no announcement event, it also holds one invisible
// notification through which announcements are made.
QAccessibleInterface* CreateWindowAccessible(QWidget* window);

// Says `text` once through the screen reader, if one listens; nothing on
// screen changes.
void AnnounceThroughWindow(QWidget* window, const QString& text);

// The accessibility event of an announcement, sent whether or not a screen
// reader listens.
void SendAnnouncement(QWidget* window, const QString& text);

}  // namespace irotsumi
