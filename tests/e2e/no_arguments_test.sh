#!/usr/bin/env bash
# The game reads no arguments. Started with the options that Qt reads from
# a command line (a caption, a style sheet, right to left, a geometry,
# another platform, display, style and resource name), its window has the
# same caption, place, size and pixels as when it is started plainly. Qt's
# environment variables still choose the platform.
set -uo pipefail
GAME=$1
X_TOOL=$2
source "$(dirname "$0")/x_session.sh"

start_xvfb
game_environment

# A style sheet that would repaint every control, were it read.
printf '* { background: rgb(1, 2, 3); color: rgb(250, 0, 250); font-size: 40px; }\n' \
  >"$WORK/style.qss"
# Cell 0 before any set-up: light green, once the first frame is on screen.
first_frame_pixel="192 255 192"

# Starts the game with the given arguments and waits for its window, found
# by its process rather than by its caption, and for its first frame. Sets
# WINDOW.
start_game() {
  "${GAME_ENV[@]}" "$GAME" "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --pid "$GAME_PID" | head -n1)
  [[ -n "$WINDOW" ]] || fail "no window of the game with $*: $(tail -n 20 "$WORK/game.log")"
  for _ in $(seq 300); do
    [[ $("$X_TOOL" pixel $(at 18 18)) == "$first_frame_pixel" ]] && return 0
    sleep 0.1
  done
  fail "cell 0 is not light green with $*: $("$X_TOOL" pixel $(at 18 18))"
}

close_game() {
  "$X_TOOL" close "$WINDOW" || fail "could not send the close request"
  wait_for_exit 10
  [[ "$GAME_STATUS" == 0 ]] || fail "closing the window gave status $GAME_STATUS:
$(tail -n 40 "$WORK/game.log")"
}

client_area="$CLIENT_X $CLIENT_Y $CLIENT_WIDTH $CLIENT_HEIGHT"

start_game
plain=$("$X_TOOL" fingerprint $client_area)
close_game

start_game -qwindowtitle OTHER -title OTHER -stylesheet "$WORK/style.qss" \
  -stylesheet="$WORK/style.qss" -reverse -qwindowgeometry 300x200+0+0 -geometry 300x200+0+0 \
  -platform offscreen -display :65000 -style windows -name other -qwindowicon "$WORK/style.qss"
caption=$(xdotool getwindowname "$WINDOW")
[[ "$caption" == "$CAPTION" ]] || fail "the caption is $caption"
check_window_place
xdotool search --classname '^irotsumi$' | grep -qx "$WINDOW" ||
  fail "the window's resource name is not irotsumi"
[[ $("$X_TOOL" fingerprint $client_area) == "$plain" ]] ||
  fail "the window's pixels differ from those of a plain start"
close_game

# The platform is still Qt's environment variable's to choose: one that does
# not exist ends the game at once, whatever the arguments say.
"${GAME_ENV[@]}" QT_QPA_PLATFORM=no-such-platform "$GAME" -platform xcb >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for_exit 30
[[ "$GAME_STATUS" != 0 && "$GAME_STATUS" != "still running" ]] ||
  fail "the game ran on a platform that does not exist: $GAME_STATUS"
grep -q 'no-such-platform' "$WORK/game.log" ||
  fail "the game did not name the platform it was asked for: $(tail -n 20 "$WORK/game.log")"

echo "PASS: the arguments changed nothing; the environment chose the platform"
