// Writes the promotional picture as a binary PPM: 24-bit colour, and a
// format the game reads without any image decoder.
#include <QByteArray>
#include <QImage>
#include <cstdio>

#include "draw_promo_picture.h"
#include "promo_format.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write-promo-picture OUTPUT.ppm\n");
    return 2;
  }
  const QImage picture = irotsumi::DrawPromoPicture().convertToFormat(QImage::Format_RGB888);
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const QByteArray header = irotsumi::PromoPpmHeader();
  bool written = std::fwrite(header.constData(), 1, header.size(), out) ==
                 static_cast<std::size_t>(header.size());
  for (int y = 0; y < picture.height() && written; ++y)
    written = std::fwrite(picture.constScanLine(y), 3, picture.width(), out) ==
              static_cast<std::size_t>(picture.width());
  return std::fclose(out) == 0 && written ? 0 : 1;
}
