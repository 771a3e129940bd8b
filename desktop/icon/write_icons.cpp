// Writes the game's icon into a folder laid out as the hicolor icon theme:
// scalable/apps/NAME.svg and, for each size given, NxN/apps/NAME.png.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "draw_icon.h"

namespace {

constexpr char IconName[] = "jp.tesserin.irotsumi";

bool WriteSvg(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  QFile file(folder + QStringLiteral("/%1.svg").arg(QLatin1String(IconName)));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray svg = irotsumi::IconSvg().toUtf8();
  return file.write(svg) == svg.size() && file.flush();
}

bool WritePng(const QString& folder, int size) {
  return QDir().mkpath(folder) &&
         irotsumi::DrawIcon(size).save(folder + QStringLiteral("/%1.png").arg(QLatin1String(IconName)),
                                       "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write-icons OUTPUT-FOLDER [SIZE...]\n");
    return 2;
  }
  const QString theme = QString::fromLocal8Bit(argv[1]);
  if (!WriteSvg(theme + QStringLiteral("/scalable/apps"))) return 1;
  for (int k = 2; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    if (size <= 0) return 2;
    if (!WritePng(theme + QStringLiteral("/%1x%1/apps").arg(size), size)) return 1;
  }
  return 0;
}
