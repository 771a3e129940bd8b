#!/usr/bin/env bash
# Starts the game in its own Xvfb, sets up puzzle 1, chooses blue, places
# it in the top-left cell and touches a given cell, all with real pointer
# clicks; then reads the screen's pixels. Stops everything it started,
# also when a check fails.
#
# Usage: play_in_xvfb.sh path/to/irotsumi
set -euo pipefail

game=$1
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

stop_all() {
  set +e
  for pid in $game_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $work/game.log ]] && { echo "--- the game's output:" >&2; cat "$work/game.log" >&2; }
  exit 1
}

# --- The X server, on a display number it picks itself ----------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

# --- Reading pixels from an xwd screenshot ----------------------------------
# The header is 25 big-endian 32-bit fields; the pixels follow the window
# name and the colour map.
header_field() { # index
  od -An -t u1 -j $(($1 * 4)) -N 4 "$work/shot.xwd" |
    awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }'
}

screenshot() {
  xwd -root -silent -out "$work/shot.xwd"
  header_size=$(header_field 0)
  byte_order=$(header_field 7)
  bytes_per_line=$(header_field 12)
  red_mask=$(header_field 14)
  colours=$(header_field 19)
  bytes_per_pixel=$(($(header_field 11) / 8))
  [[ ($bytes_per_pixel == 3 || $bytes_per_pixel == 4) && $red_mask == 16711680 ]] ||
    fail "unexpected screenshot format: $bytes_per_pixel bytes a pixel, red mask $red_mask"
}

pixel() { # x y -> "r g b" on the screen
  local offset=$((header_size + colours * 12 + $2 * bytes_per_line + $1 * bytes_per_pixel))
  od -An -t u1 -j "$offset" -N "$bytes_per_pixel" "$work/shot.xwd" |
    awk -v lsb="$byte_order" '{ if (lsb == 0) print $3, $2, $1; else print $(NF - 2), $(NF - 1), $NF }'
}

# The client area's top-left corner; with no window manager there is no
# frame, so it stands where the window asks to stand.
left=105
top=99

expect_pixel() { # x y "r g b" what (window coordinates)
  local seen
  seen=$(pixel $((left + $1)) $((top + $2)))
  [[ $seen == "$3" ]] || fail "$4 at $1,$2: expected $3, saw $seen"
}

wait_for_pixel() { # x y "r g b" what
  for _ in $(seq 100); do
    screenshot
    [[ $(pixel $((left + $1)) $((top + $2))) == "$3" ]] && return 0
    sleep 0.1
  done
  expect_pixel "$@"
}

click() { # x y (window coordinates)
  xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

# --- The game ----------------------------------------------------------------
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name 'tesserin' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
  sleep 0.1
done
[[ -n $window ]] || fail "no game window"
geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Position: $left,$top "* && $geometry == *"Geometry: 617x657"* ]] ||
  fail "window not at $left,$top in 617 x 657: $geometry"

# The caption exactly, with nothing appended by the toolkit.
caption=$(xdotool getwindowname "$window")
[[ $caption == "tesserinギャラリー　イロツミＫＲ45TV" ]] || fail "window caption: $caption"

# First frame: the top-left cell in light green, the frame in dark yellow
# one pixel inside the client area's 8,8, the background just outside it.
wait_for_pixel 18 18 "192 255 192" "cell 0 before set-up"
expect_pixel 8 8 "128 128 0" "the board's frame"
expect_pixel 7 7 "$(pixel $((left + 2)) $((top + 2)))" "the window's background"

# 問題セット (Command1), then blue (palette box 1), then cell 0, whose answer
# is blue, then cell 2, a given cell: a wrong touch.
click 572 60
wait_for_pixel 18 18 "192 192 192" "cell 0 empty after set-up"
click 68 396
wait_for_pixel 316 396 "0 0 255" "the selection box after choosing blue"
click 36 36
wait_for_pixel 18 18 "0 0 255" "cell 0 after placing blue"

expect_pixel 66 36 "192 192 192" "cell 1, still empty"
expect_pixel 116 20 "0 255 255" "cell 2, a given cyan"
expect_pixel 36 396 "255 0 0" "the red palette box"
expect_pixel 16 16 "128 128 0" "the frame over cell 0's outer ring"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended while playing"
echo "PASS: set-up, colour choice and placement seen on screen"
