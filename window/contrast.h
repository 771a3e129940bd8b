#pragma once

#include <QColor>

namespace irotsumi {

// How well text reads on a background, by WCAG 2's contrast ratio.

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast at which body text reads well.
inline constexpr double ReadableContrast = 4.5;

// The darkest and the lightest luminance of a painted area, such as a
// shaded button face.
struct LuminanceRange {
  double darkest;
  double lightest;
};

// The least contrast of a text colour with any point of the area.
double WorstContrast(const QColor& text, LuminanceRange area);

// The caption colour for text on the area: the window system's own where
// it reads well everywhere on it, else black or white, whichever reads
// better.
QColor ReadableCaption(const QColor& systemText, LuminanceRange area);

}  // namespace irotsumi
