#pragma once

#include <string>

namespace irotsumi::page {

// The page that is the window, from the window's design: every label, text
// box, button, the board with its bars and swatches, the palette and the
// picture, at the window's places, in the window's z-order. `font_file`
// is the face it asks for early.
std::string PageHtml(const std::string& font_file);
// Their places, sizes, faces and colours. `font_file` is the page's subset
// of the game's face.
std::string PageCss(const std::string& font_file);
// Every character the page shows, for the face's subset.
std::string ShownText();
// The web app manifest; the icons named NAME-SIZE.png beside it.
std::string Manifest(const std::string& icon_name, const int* sizes, int size_count);

}  // namespace irotsumi::page
