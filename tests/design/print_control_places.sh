#!/usr/bin/env bash
# Prints what control_places.sh sets, as the scripts that source it see it:
# one NAME=VALUE line for each variable it assigns, then the middle of each
# cell and palette box.
#
# Usage: print_control_places.sh CONTROL_PLACES CELL_COUNT PALETTE_BOX_COUNT
set -euo pipefail
places=$1 cells=$2 boxes=$3
# shellcheck source=../e2e/control_places.sh
source "$places"
for name in $(sed -n 's/^\([A-Z][A-Z0-9_]*\)=.*/\1/p' "$places"); do
  printf '%s=%s\n' "$name" "${!name}"
done
for ((cell = 0; cell < cells; ++cell)); do printf 'cell_place %d=%s\n' "$cell" "$(cell_place "$cell")"; done
for ((box = 0; box < boxes; ++box)); do printf 'palette_place %d=%s\n' "$box" "$(palette_place "$box")"; done
