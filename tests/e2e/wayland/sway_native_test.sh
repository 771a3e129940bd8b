#!/usr/bin/env bash
# The native Wayland window looks exactly like the X11 one: under sway,
# headless, the game's client area (taken with grim) is compared pixel for
# pixel with the client area of the game on X11 (Xvfb), at output scale 1
# and 2 (on X11, QT_SCALE_FACTOR=2), at start and after a set-up (the
# game stopped while the time box reads " 0: 0: 0", so that no tick can
# overtake a slow capture on a busy machine). The game is driven through
# its accessible actions; sway has no input devices. Sway offers no bell:
# left to choose, the game takes X11 where an X server runs, and stays
# native where none answers.
#
# Usage: sway_native_test.sh path/to/irotsumi path/to/x_tool path/to/irotsumi-wayland.so
# with IROTSUMI_APP_ID set to the application id, the window's app id.
set -euo pipefail
source "$(dirname "$0")/compositor_session.sh"
enter_session "$0" "$@"
# The window's size, CLIENT_WIDTH × CLIENT_HEIGHT.
# shellcheck source=../control_places.sh
source "$BIN/control_places.sh"

# --- The X11 reference: Xvfb, no window manager ------------------------------
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$LOGS/xvfb-display" \
  2>"$LOGS/xvfb.log" &
PIDS+=($!)
wait_for_line "$LOGS/xvfb-display" '^[0-9]+$'
x_display=:$(head -n1 "$LOGS/xvfb-display")

# --- sway, headless, software rendering, no Xwayland ---------------------
start_sway "xwayland disable
output * resolution 2560x1600 position 0 0 bg #000000 solid_color"
sway_version=$(sway --version)
echo "$sway_version on $wayland_display; the X11 reference on Xvfb $x_display"

# The client area of the game's window in sway, in logical pixels: "X,Y WxH".
[[ -n ${IROTSUMI_APP_ID-} ]] || fail "IROTSUMI_APP_ID, the game's app id, is not set"
sway_client_area() {
  swaymsg -t get_tree | python3 -c '
import json, os, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("app_id") == os.environ["IROTSUMI_APP_ID"] and node.get("visible"):
        outer, inner = node["rect"], node["window_rect"]
        x, y = outer["x"] + inner["x"], outer["y"] + inner["y"]
        print("%d,%d %dx%d" % (x, y, inner["width"], inner["height"]))
        break'
}


# Runs the capture command "$@ FILE" (a command and its arguments, the
# file last) until two captures in a row agree: the
# window has painted and stands still.
capture_settled() {
  local file=$1
  shift
  local next=${file%.*}.next.${file##*.}
  for _ in $(seq 40); do
    "$@" "$next"
    if [[ -f $file ]] && compare -metric AE "$file" "$next" null: 2>/dev/null; then
      rm -f "$next"
      return 0
    fi
    mv "$next" "$file"
    sleep 0.3
  done
  fail "the window did not stand still for $file"
}

# Sets up puzzle 1 and captures the window, held still while the time box
# reads " 0: 0: 0", before the clock's first tick.
capture_after_set_up() {
  play capture-after-set-up "$@" || fail "no capture after a set-up"
}

differences() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The platform left to the game in this session: sway offers no bell, so
# the game takes the X server it is given; where none answers, it still
# runs natively.
GAME_LOG=chosen-by-game.log
start_game WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland DISPLAY="$x_display"
play wait
! is_native && [[ -n $(DISPLAY=$x_display xdotool search --name tesserin) ]] ||
  fail "under sway, with an X server, the game did not choose X11"
stop_game
absent=90
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do ((absent++)); done
GAME_LOG=no-x-server.log
start_game WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland DISPLAY=":$absent"
play wait
is_native || fail "under sway, with no X server answering, the game is not native"
stop_game
echo "platform left to the game: X11 where an X server runs, native where none answers"

summary=()
for scale in 1 2; do
  swaymsg output '*' scale "$scale" >/dev/null

  GAME_LOG=native-$scale.log
  start_game WAYLAND_DISPLAY="$wayland_display" QT_QPA_PLATFORM=wayland
  play wait
  is_native || fail "the game is not native under sway"
  # Where sway placed the window, once it shows it and keeps it there.
  area=
  for _ in $(seq 100); do
    previous=$area
    area=$(sway_client_area)
    [[ -n $area && $area == "$previous" ]] && break
    sleep 0.2
  done
  [[ $area == *" ${CLIENT_WIDTH}x$CLIENT_HEIGHT" ]] ||
    fail "the window's client area in sway is $area, not $CLIENT_WIDTH x $CLIENT_HEIGHT"
  grab_native=(env WAYLAND_DISPLAY="$wayland_display" grim -g "$area")
  capture_settled "$LOGS/native-$scale-start.png" "${grab_native[@]}"
  capture_after_set_up "$LOGS/native-$scale-set-up.png" "${grab_native[@]}"
  stop_game

  GAME_LOG=x11-$scale.log
  start_game DISPLAY="$x_display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
  play wait
  # With no window manager the window is its client area.
  window=$(DISPLAY=$x_display xdotool search --name tesserin | head -n1)
  grab_x11=(env DISPLAY="$x_display" xwd -silent -id "$window" -out)
  capture_settled "$LOGS/x11-$scale-start.xwd" "${grab_x11[@]}"
  capture_after_set_up "$LOGS/x11-$scale-set-up.xwd" "${grab_x11[@]}"
  stop_game
  for moment in start set-up; do
    convert "$LOGS/x11-$scale-$moment.xwd" "$LOGS/x11-$scale-$moment.png"
  done

  expected_size="$((CLIENT_WIDTH * scale))x$((CLIENT_HEIGHT * scale))"
  for moment in start set-up; do
    native=$LOGS/native-$scale-$moment.png
    x11=$LOGS/x11-$scale-$moment.png
    for picture in "$native" "$x11"; do
      size=$(identify -format '%wx%h' "$picture")
      [[ $size == "$expected_size" ]] || fail "$(basename "$picture") is $size, not $expected_size"
    done
    count=$(differences "$native" "$x11")
    summary+=("scale $scale, $moment: $count of $expected_size pixels differ")
    [[ $count == 0 ]] || fail "scale $scale, $moment: $count pixels differ between native and X11"
  done
done
printf '%s\n' "${summary[@]}"
echo "PASS: $sway_version, native client area identical to X11's at scales 1 and 2"
