#pragma once

#include <string>

namespace irotsumi::page {

// What the page must show, from the same design and rules as the page, as
// JSON for the browser tests: the window's size and caption; each
// element's box in the window and, where the game paints it, its colour at
// start; the names a screen reader reads at start; the status messages;
// and what is announced after the first set-up.
std::string PageFacts();

}  // namespace irotsumi::page
