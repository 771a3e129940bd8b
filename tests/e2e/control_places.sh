# Where to click the window's controls: a point inside each, in pixels from
# the top-left corner of its client area (617 × 657). Sourced by the
# end-to-end tests (through x_session.sh) and bench/run;
# debian/tests/installed-game reads the NAME="X Y" lines.
TEXT1_PLACE="432 62"          # the puzzle-number box
TEXT2_PLACE="484 116"         # the wrong-touch count
TEXT3_PLACE="528 224"         # the time box
STEP_UP_PLACE="508 52"
STEP_DOWN_PLACE="508 76"
SET_UP_PLACE="572 60"         # 問題セット, the red button
SHOW_ANSWERS_PLACE="572 108"
SELECTION_BOX_PLACE="316 396"

# Cell N (0..48, row by row) and palette box N (0..6): their centres.
cell_place() { echo $((36 + 48 * ($1 % 7))) $((36 + 48 * ($1 / 7))); }
palette_place() { echo $((36 + 32 * $1)) 396; }
