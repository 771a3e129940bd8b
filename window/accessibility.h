#pragma once

namespace irotsumi {

// Gives the painted board and palette one accessible child for each cell
// and box, named for a screen reader and pressable like a click.
void InstallAccessibility();

}  // namespace irotsumi
