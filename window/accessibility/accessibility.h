#pragma once

namespace irotsumi {

class Form1;

// Gives the painted board and palette one accessible child for each cell
// and box, named for a screen reader and pressable like a click; the game
// window gets its own interface too. Once per application.
void InstallAccessibility();

// Follows one window's changes for a screen reader: the names of the
// boxes an event repainted, and what is said about the event, in the order
// the events came.
void FollowForScreenReader(Form1& window);

}  // namespace irotsumi
