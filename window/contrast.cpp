/*
 * Reduces colours to relative luminance, compares them by contrast ratio, and from that picks a
 * caption colour that is judged by its worst point on an unevenly shaded area.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace irotsumi {
namespace {

double Linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Ratio(double luminanceA, double luminanceB) {
  const auto [darker, lighter] = std::minmax(luminanceA, luminanceB);
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) +
         0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  return Ratio(RelativeLuminance(a), RelativeLuminance(b));
}

double WorstContrast(const QColor& text, LuminanceRange area) {
  const double luminance = RelativeLuminance(text);
  // Text as light as some point of the area vanishes there.
  if (luminance >= area.darkest && luminance <= area.lightest) return 1.0;
  // Outside the range the contrast is least at the nearer end, so the two ends suffice.
  return std::min(Ratio(luminance, area.darkest), Ratio(luminance, area.lightest));
}

QColor ReadableCaption(const QColor& systemText, LuminanceRange area) {
  if (WorstContrast(systemText, area) >= ReadableContrast) return systemText;
  const QColor black(Qt::black), white(Qt::white);
  // For an area from 0.2 to 0.3, black scores 0.25 / 0.05 = 5 and white 1.05 / 0.35 = 3, so black
  // wins; a tie also goes to black.
  return WorstContrast(black, area) >= WorstContrast(white, area) ? black : white;
}

}  // namespace irotsumi
