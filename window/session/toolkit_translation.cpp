#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace irotsumi {

void InstallToolkitTranslation(QCoreApplication& application) {
  // Named outright rather than found through the locale: the window is
  // Japanese on every desktop. The application owns the translator.
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace irotsumi
