#!/usr/bin/env bash
# Starts the game in its own Xvfb, sets up puzzle 1, chooses blue and places
# it in the top-left cell, all with real pointer clicks, and reads the
# screen's pixels after each. Stops everything it started, also when a
# check fails.
#
# Usage: play_in_xvfb.sh path/to/irotsumi path/to/x_tool
set -euo pipefail
GAME=$1
X_TOOL=$2
source "$(dirname "$0")/x_session.sh"

game_output() { echo "--- the game's output:"; tail -n 40 "$WORK/game.log"; }

# The pixel at X Y of the client area, as "R G B".
pixel() { "$X_TOOL" pixel $(at "$1" "$2"); }

expect_pixel() { # x y "r g b" what
  local seen
  seen=$(pixel "$1" "$2")
  [[ $seen == "$3" ]] || fail "$4 at $1,$2: expected $3, saw $seen
$(game_output)"
}

wait_for_pixel() { # x y "r g b" what
  for _ in $(seq 100); do
    [[ $(pixel "$1" "$2") == "$3" ]] && return 0
    sleep 0.1
  done
  expect_pixel "$@"
}

start_xvfb
game_environment
"${GAME_ENV[@]}" "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for_window

# The caption exactly, with nothing appended by the toolkit.
caption=$(xdotool getwindowname "$WINDOW")
[[ $caption == "$CAPTION" ]] || fail "window caption: $caption"

# First frame: the top-left cell in light green, the frame in dark yellow
# one pixel inside the client area's 8,8, the background just outside it.
wait_for_pixel 18 18 "192 255 192" "cell 0 before set-up"
expect_pixel 8 8 "128 128 0" "the board's frame"
expect_pixel 7 7 "$(pixel 2 2)" "the window's background"

# 問題セット, then blue (palette box 1), then cell 0, whose answer is blue.
click_at $SET_UP
wait_for_pixel 18 18 "192 192 192" "cell 0 empty after set-up"
click_at $(palette_centre 1)
wait_for_pixel $SELECTION_BOX_PLACE "0 0 255" "the selection box after choosing blue"
click_at $(cell_centre 0)
wait_for_pixel 18 18 "0 0 255" "cell 0 after placing blue"

expect_pixel 66 36 "192 192 192" "cell 1, still empty"
expect_pixel 116 20 "0 255 255" "cell 2, a given cyan"
expect_pixel 36 396 "255 0 0" "the red palette box"
expect_pixel 16 16 "128 128 0" "the frame over cell 0's outer ring"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while playing
$(game_output)"
echo "PASS: set-up, colour choice and placement seen on screen"
