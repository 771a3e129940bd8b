// The promotional picture: the window shows what the program drew, and the
// page's pictures for denser screens are the same picture drawn finer, not
// another one.
#include "window/promo/promo_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>

#include "window/promo/draw_promo_picture.h"

namespace irotsumi::testing {
namespace {

TEST(PromoPicture, TheWindowShowsThePictureAsDrawn) {
  const QImage embedded = PromoPicture();
  ASSERT_FALSE(embedded.isNull());
  EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB32),
            DrawPromoPicture().convertToFormat(QImage::Format_RGB32));
}

// Each block of the finer picture shows its pixel of the plain one: within
// 3 in each channel, for the gradients sampled finer; on a bevel's
// diagonal, drawn finer, the block may split between its pixel's colour
// and a neighbour's. So every tile, the shadow and the grain stand where
// they stood, at their size.
class PromoPictureAtScale : public ::testing::TestWithParam<int> {};

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
         std::abs(qBlue(a) - qBlue(b)) <= 3;
}

TEST_P(PromoPictureAtScale, IsThePlainPictureDrawnFiner) {
  const int scale = GetParam();
  const QImage plain = DrawPromoPicture();
  const QImage fine = DrawPromoPicture(scale);
  ASSERT_EQ(fine.size(), plain.size() * scale);
  const QRect inside = plain.rect();
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb own = plain.pixel(x, y);
      bool shown = false;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          shown |= Near(fine.pixel(x * scale + dx, y * scale + dy), own);
      ASSERT_TRUE(shown) << "the block of " << x << "," << y << " shows another colour";
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const QRgb drawn = fine.pixel(x * scale + dx, y * scale + dy);
          bool neighbour = Near(drawn, own);
          for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
              neighbour |= inside.contains(nx, ny) && drawn == plain.pixel(nx, ny);
          ASSERT_TRUE(neighbour) << "at " << x * scale + dx << "," << y * scale + dy;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ForThePage, PromoPictureAtScale, ::testing::Values(2, 3));

}  // namespace
}  // namespace irotsumi::testing
