#include "promo_picture.h"

#include <QResource>

#include "promo_format.h"

namespace irotsumi {

// The pixels are read straight from the embedded bytes: no image decoder
// library and no image plugins are loaded at start-up.
QImage PromoPicture() {
  // Stored uncompressed, so this wraps the embedded bytes without a copy.
  const QByteArray ppm = QResource(QStringLiteral(":/irotsumi/promo.ppm")).uncompressedData();
  const QByteArray header = PromoPpmHeader();
  const auto pixel_bytes = static_cast<qsizetype>(PromoWidth) * PromoHeight * 3;
  if (ppm.size() != header.size() + pixel_bytes || !ppm.startsWith(header)) return {};
  const auto* pixels = reinterpret_cast<const uchar*>(ppm.constData()) + header.size();
  // A read-only view of the embedded bytes, which live as long as the
  // program: the pixmap made from it converts the pixels once anyway, so a
  // copy here would be made for nothing at start-up.
  return QImage(pixels, PromoWidth, PromoHeight, PromoWidth * 3, QImage::Format_RGB888);
}

}  // namespace irotsumi
