# Shared by the end-to-end tests: a private Xvfb, the game in it, and the
# places of the window's controls. Source it; set GAME and X_TOOL first.
# Every process started here is ended by the EXIT trap.

WORK=$(mktemp -d /tmp/irotsumi-e2e.XXXXXX)
XVFB_PID=
GAME_PID=
WINDOW=
# The window's size and place (CLIENT_*), and its controls' places (*_PLACE).
# shellcheck source=control_places.sh
source "$(dirname "${BASH_SOURCE[0]}")/control_places.sh"

cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2>/dev/null
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A server of our own with no window manager: the window stands exactly
# where it places itself. -displayfd picks a free display number.
start_xvfb() {
  exec {display_fd}>"$WORK/display"
  Xvfb -displayfd "$display_fd" -screen 0 1024x800x24 -nolisten tcp \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec {display_fd}>&-
  for _ in $(seq 100); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.1
  done
  [[ -s "$WORK/display" ]] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

# The environment of a desktop session, with nothing in it: an empty home
# and runtime directory of the test's own, no session bus. Sets GAME_ENV,
# a command prefix.
game_environment() {
  mkdir -p "$WORK/home" "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  GAME_ENV=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$WORK/home"
    XDG_RUNTIME_DIR="$WORK/runtime" LANG=C.UTF-8
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
    LSAN_OPTIONS="${LSAN_OPTIONS:-}")
}

# Waits for the game's window; sets WINDOW and checks where it stands.
wait_for_window() {
  WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name 'tesserin' | head -n1)
  [[ -n "$WINDOW" ]] || fail "the game's window did not appear"
  check_window_place
}

# Fails unless WINDOW's client area stands at CLIENT_X, CLIENT_Y with
# CLIENT_WIDTH × CLIENT_HEIGHT pixels.
check_window_place() {
  local geometry size=${CLIENT_WIDTH}x$CLIENT_HEIGHT
  geometry=$(xdotool getwindowgeometry "$WINDOW")
  [[ "$geometry" == *"Position: $CLIENT_X,$CLIENT_Y "* && "$geometry" == *"Geometry: $size"* ]] ||
    fail "the window is not at $CLIENT_X,$CLIENT_Y with $size: $geometry"
}

# Waits up to $1 seconds for the game to end; sets GAME_STATUS to its exit
# status, or to "still running".
wait_for_exit() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  GAME_STATUS="still running"
  kill -0 "$GAME_PID" 2>/dev/null && return
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=
}

# Places on the screen: the controls' places in the client area, which
# starts at CLIENT_X, CLIENT_Y. The names below are fixed where this file is
# sourced; a test whose window manager moves the window uses `at` with the
# *_PLACE names.
at() { echo $((CLIENT_X + $1)) $((CLIENT_Y + $2)); }
# A rectangle LEFT TOP WIDTH HEIGHT of the client area, on the screen.
rect_at() { echo "$(at "$1" "$2") $3 $4"; }
cell_centre() { at $(cell_place "$1"); }
palette_centre() { at $(palette_place "$1"); }
SELECTION_BOX=$(at $SELECTION_BOX_PLACE)
TEXT1=$(at $TEXT1_PLACE)
TEXT2=$(at $TEXT2_PLACE)
TEXT3=$(at $TEXT3_PLACE)
STEP_UP=$(at $STEP_UP_PLACE)
STEP_DOWN=$(at $STEP_DOWN_PLACE)
SET_UP=$(at $SET_UP_PLACE)
SHOW_ANSWERS=$(at $SHOW_ANSWERS_PLACE)

click_at() { xdotool mousemove $1 $2 click 1; }

# Replaces the puzzle-number box's text with $1.
type_puzzle_number() {
  click_at $TEXT1
  xdotool key ctrl+a type --delay 20 "$1"
}

# Waits up to 30 s until the screen rectangle X Y W H no longer shows the
# fingerprint $5: the game has handled what came before.
wait_for_change() {
  for _ in $(seq 300); do
    [[ $("$X_TOOL" fingerprint "$1" "$2" "$3" "$4") != "$5" ]] && return 0
    sleep 0.1
  done
  fail "nothing changed on screen at $1,$2 ($3 x $4)"
}
