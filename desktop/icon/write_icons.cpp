// Writes the game's icon into a folder laid out as the hicolor icon theme:
// scalable/apps/NAME.svg and, for each size given, NxN/apps/NAME.png. The
// build names it by the application id.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "draw_icon.h"

namespace {

bool WriteSvg(const QString& folder, const QString& name) {
  if (!QDir().mkpath(folder)) return false;
  QFile file(folder + QStringLiteral("/%1.svg").arg(name));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray svg = irotsumi::IconSvg().toUtf8();
  return file.write(svg) == svg.size() && file.flush();
}

bool WritePng(const QString& folder, const QString& name, int size) {
  return QDir().mkpath(folder) &&
         irotsumi::DrawIcon(size).save(folder + QStringLiteral("/%1.png").arg(name), "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write-icons OUTPUT-FOLDER NAME [SIZE...]\n");
    return 2;
  }
  const QString theme = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  if (!WriteSvg(theme + QStringLiteral("/scalable/apps"), name)) return 1;
  for (int k = 3; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    if (size <= 0) return 2;
    if (!WritePng(theme + QStringLiteral("/%1x%1/apps").arg(size), name, size)) return 1;
  }
  return 0;
}
