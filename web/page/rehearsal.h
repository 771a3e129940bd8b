#pragma once

namespace irotsumi::page {

// Plays the player's first events once on a game of its own that shows
// nothing, once the page is idle: the browser compiles the module's code
// as it first runs, and the first touch then finds it compiled.
void Rehearse();

}  // namespace irotsumi::page
