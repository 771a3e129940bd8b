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

// The colour for text on `background`: the window system's own where it
// reads well there, else black or white, whichever reads better.
QColor ReadableText(const QColor& systemText, const QColor& background);

}  // namespace irotsumi
