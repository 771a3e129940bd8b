// Writes the promotional picture: as the binary PPM that the window embeds
// (24-bit colour, a format the game reads without any image decoder), or
// as a PNG for the page, drawn for a screen of SCALE device pixels per
// pixel (1 unless given).
//   write-promo-picture OUTPUT.ppm
//   write-promo-picture [--scale SCALE] OUTPUT.png
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

#include "draw_promo_picture.h"
#include "promo_format.h"

namespace {

// The densities a screen has today; the window's own is always 1.
constexpr int LargestScale = 4;

bool WritePpm(const char* path) {
  const QImage picture = irotsumi::DrawPromoPicture().convertToFormat(QImage::Format_RGB888);
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  const QByteArray header = irotsumi::PromoPpmHeader();
  bool written = std::fwrite(header.constData(), 1, header.size(), out) ==
                 static_cast<std::size_t>(header.size());
  for (int y = 0; y < picture.height() && written; ++y)
    written = std::fwrite(picture.constScanLine(y), 3, picture.width(), out) ==
              static_cast<std::size_t>(picture.width());
  return std::fclose(out) == 0 && written;
}

// Quality 0 is zlib's smallest output; PNG loses nothing at any quality.
bool WritePng(const char* path, int scale) {
  return irotsumi::DrawPromoPicture(scale).save(QString::fromLocal8Bit(path), "PNG", 0);
}

bool EndsWith(const std::string& text, const char* ending) {
  const std::size_t length = std::strlen(ending);
  return text.size() > length && text.compare(text.size() - length, length, ending) == 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: write-promo-picture OUTPUT.ppm\n"
               "       write-promo-picture [--scale 1..%d] OUTPUT.png\n",
               LargestScale);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  int scale = 1;
  int next = 1;
  if (argc == 4 && std::strcmp(argv[1], "--scale") == 0) {
    const std::string given = argv[2];
    if (given.size() != 1 || given[0] < '1' || given[0] > '0' + LargestScale) return Usage();
    scale = given[0] - '0';
    next = 3;
  } else if (argc != 2) {
    return Usage();
  }
  const std::string output = argv[next];
  if (EndsWith(output, ".png")) return WritePng(output.c_str(), scale) ? 0 : 1;
  // The window's picture has one size, which its reader checks.
  if (EndsWith(output, ".ppm") && next == 1) return WritePpm(output.c_str()) ? 0 : 1;
  return Usage();
}
