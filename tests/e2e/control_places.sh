# Where the window stands and where to click its controls, for the shell
# scripts of the tests and benchmarks: the design's WindowSize and
# WindowOrigin (design/control_designs.h), which every end-to-end test
# checks against the running window (x_session.sh: check_window_place), and
# a point inside each control, in pixels from the top-left corner of the
# client area. Sourced by the end-to-end tests (through x_session.sh) and
# bench/run; debian/tests/installed-game reads the NAME_PLACE="X Y" lines.

# The client area's size, and where it stands on a screen with no window
# manager: the window places itself there.
CLIENT_WIDTH=617
CLIENT_HEIGHT=657
CLIENT_X=105
CLIENT_Y=99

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
