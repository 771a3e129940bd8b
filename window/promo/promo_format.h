#pragma once

namespace irotsumi {

// The promotional picture is embedded as a binary PPM of exactly this
// header followed by 95 × 134 pixels of red, green and blue bytes.
inline constexpr int PromoWidth = 95;
inline constexpr int PromoHeight = 134;
inline constexpr char PromoPpmHeader[] = "P6\n95 134\n255\n";

}  // namespace irotsumi
