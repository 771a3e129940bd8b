#pragma once

class QWidget;

namespace irotsumi {

// Gives the painted board and palette one accessible child for each cell
// and box, named for a screen reader and pressable like a click.
void InstallAccessibility();

// Tells a screen reader, if one listens, that child `index` of the board
// or the palette (a cell, or a box counted by BoxOfSlot) has a new name.
void AnnounceNameChange(QWidget* view, int index);

}  // namespace irotsumi
