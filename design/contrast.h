#pragma once

#include "model/colour.h"

namespace irotsumi {

// How well text reads on a background, by WCAG 2's contrast ratio: the
// window and the page choose the set-up button's caption colour by it.

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(ColourValue colour);

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(ColourValue a, ColourValue b);

// The least contrast at which body text reads well.
inline constexpr double ReadableContrast = 4.5;

inline constexpr ColourValue Black = 0x00000000;
inline constexpr ColourValue White = 0x00FFFFFF;

// The colour for text on `background`: the system's own where it reads
// well there, else black or white, whichever reads better.
ColourValue ReadableText(ColourValue systemText, ColourValue background);

}  // namespace irotsumi
