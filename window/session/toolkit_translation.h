#pragma once

class QCoreApplication;

namespace irotsumi {

// Qt's own Japanese texts (a text box's context menu and the like),
// whatever the player's locale, so that the whole window speaks Japanese.
// Where the translation is not installed, Qt's English texts stay.
void InstallToolkitTranslation(QCoreApplication& application);

}  // namespace irotsumi
