#!/usr/bin/env bash
# A short game played with a real screen reader, Orca, as a blind player
# plays it: the text boxes reached with Tab, the puzzle set up with the
# keyboard, a colour chosen and cells clicked through Orca's flat review
# (the keypad keys), the rest of the board filled with the mouse. What Orca
# says is read from its debug log; every outcome must be spoken.
#
# Orca will not start while another Orca of the same user runs anywhere on
# the machine, so the whole session runs apart from the user who runs the
# test (../own_session.sh): as `nobody` when that is root, and otherwise
# where it sees no process but its own.
#
# Usage: screen_reader_test.sh path/to/irotsumi path/to/x_tool
# With ORCA_LOG_COPY=FILE, Orca's whole debug log is kept in FILE.
set -uo pipefail

for tool in orca speech-dispatcher openbox dbus-daemon dbus-run-session gsettings xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed; tools/test installs it"
    exit 77
  fi
done

if [[ ${1-} != --in-session ]]; then
  HERE=$(cd "$(dirname "$0")" && pwd)
  # shellcheck source=../own_session.sh
  source "$HERE/../own_session.sh"
  status=0
  # 840 s: under ctest's 900, so that the session is ended in order.
  run_in_session --own-processes --seconds 840 "$0" "$1" "$2" "$HERE/../x_session.sh" \
    "$HERE/../control_places.sh" "$HERE/orca_session.sh" "$HERE/orca-customizations.py" ||
    status=$?
  if [[ -n ${ORCA_LOG_COPY:-} && -f "$WORK/home/orca.log" ]]; then
    cp "$WORK/home/orca.log" "$ORCA_LOG_COPY"
  fi
  exit "$status"
fi

# --- Inside the session: everything the test needs is in $BIN -------------
SESSION_WORK=$2
BIN=$SESSION_WORK/bin
GAME=$BIN/irotsumi
X_TOOL=$BIN/x_tool
SCREEN_READER_DIR=$BIN
# shellcheck source=../x_session.sh
source "$BIN/x_session.sh"
# shellcheck source=orca_session.sh
source "$BIN/orca_session.sh"
finish() {
  if [[ -s "$ORCA_LOG" ]]; then
    echo "--- what Orca said:"
    speech_since 0
    # The whole log, for the outside to keep where it is asked for.
    cp "$ORCA_LOG" "$SESSION_WORK/home/orca.log"
  fi
  stop_session
  cleanup
}
trap finish EXIT

failures=0
check() { # description, then a command that must succeed
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAIL: $description" >&2
    failures=$((failures + 1))
  fi
}

# Sends a key, then waits up to 10 s until Orca has said something that
# matches $2. The speech since the key is in SAID.
key_and_hear() {
  local key=$1 pattern=$2 from
  # Orca takes its time with each key; a key that comes before it has
  # answered for the last one goes to the game as well.
  sleep 0.3
  from=$(log_length)
  xdotool key "$key"
  wait_for_log 10 "SPEECH OUTPUT: '.*($pattern)" "$from"
  local heard=$?
  SAID=$(speech_since "$from")
  return $heard
}

# Moves the flat review to the item that starts with $1: from the top line
# down to the line that holds it, then along that line.
review_to() {
  local item=$1
  key_and_hear KP_Insert+KP_Home '.'
  for _ in $(seq 40); do
    grep -qE -- "(^| )$item" <<<"$SAID" && break
    key_and_hear KP_Page_Up '.' || return 1
  done
  key_and_hear KP_Begin '.'
  for _ in $(seq 20); do
    [[ "$SAID" == "$item"* ]] && return 0
    key_and_hear KP_Right '.' || return 1
  done
  return 1
}

# Clicks the current flat-review item and waits up to 20 s for Orca to
# say $1. The speech is in SAID.
click_and_hear() {
  local pattern=$1 from
  from=$(log_length)
  xdotool key KP_Divide
  wait_for_log 20 "SPEECH OUTPUT: '.*($pattern)" "$from"
  local heard=$?
  sleep 1
  SAID=$(speech_since "$from")
  return $heard
}

said() { grep -qF -- "$1" <<<"$SAID"; }
said_once() { [[ $(grep -cF -- "$1" <<<"$SAID") -eq 1 ]]; }

start_xvfb
start_screen_reader
start_game
WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name 'tesserin' | head -n1)
[[ -n "$WINDOW" ]] || fail "the game's window did not appear: $(cat "$WORK/game.log")"
wait_for_log 30 "SPEECH OUTPUT: 'tesserin" || fail "Orca did not read the window's caption"
sleep 1

# --- Tab over the text boxes: name and value together --------------------
key_and_hear Tab 'text'
check "Tab to the puzzle-number box says its caption and its value" \
  grep -qE '第|問題番号' <<<"$SAID"
check "... and its value 1" grep -qE '(^| )1( |$|\.)|^1' <<<"$SAID"
key_and_hear Tab 'text'
check "Tab to the wrong-touch box says its caption" grep -qE 'お手つき' <<<"$SAID"
key_and_hear Tab 'text'
check "Tab to the time box says its caption and the time" \
  bash -c 'grep -q 時間 <<<"$1" && grep -qF -- "-1:-1:-1" <<<"$1"' _ "$SAID"

# --- Set-up from the keyboard --------------------------------------------
for _ in 1 2 3; do key_and_hear Tab 'button'; done
check "the focus is on the set-up button" said "問題セット"
key_and_hear space '第1問をセットしました'
sleep 1
SAID=$(speech_since 0)
check "the set-up is announced once: which puzzle, the clock, the rule" \
  said_once "第1問をセットしました。時間を計り始めます。お手つきは１０回までです。"
# The flat review follows the focus: it stays in the wrong-touch box, where
# a keypad key that reaches the game too moves the cursor and no focus.
# The time box, with the clock running, is read when it gets the focus and
# then keeps quiet.
from=$(log_length)
for _ in 1 2 3; do key_and_hear shift+Tab '.'; done
sleep 1
SAID=$(speech_since "$from")
check "the time box says its caption and the time" \
  bash -c 'grep -q 時間 <<<"$1" && grep -qE "[0-9]+: *[0-9]+: *[0-9]+" <<<"$1"' _ "$SAID"
from=$(log_length)
sleep 3.5
SAID=$(speech_since "$from")
check "the clock's seconds are not read while the time box has the focus" \
  bash -c '! grep -qE "[0-9]+: *[0-9]+: *[0-9]+" <<<"$1"' _ "$SAID"
from=$(log_length)
key_and_hear shift+Tab '.'
sleep 1
SAID=$(speech_since "$from")
check "the focus is back in the wrong-touch box, which says 0" \
  bash -c 'grep -q お手つき <<<"$1" && grep -qE "(^|[^0-9])0([^0-9]|$)" <<<"$1"' _ "$SAID"

# --- A colour chosen and cells clicked through the flat review ------------
check "the flat review finds the blue palette box" review_to "青"
check "clicking it announces the colour in hand" click_and_hear "選択色は青"
check "flat review finds the given cell 1行3列" review_to "1行3列のマス（水色）"
# Orca 43 sometimes clicks elsewhere than at the reviewed cell (at the
# text box with the focus); then the cell gets a click of the mouse.
if click_and_hear "お手つき、[0-9]+回"; then
  echo "ok: clicking it announces a wrong touch with its count"
else
  echo "note: Orca's click missed the cell; clicking it with the mouse"
  read -r CLIENT_X CLIENT_Y < <(xwininfo -id "$WINDOW" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  from=$(log_length)
  click_at $(cell_centre 2)
  check "a click on a given cell announces a wrong touch with its count" \
    wait_for_log 20 "SPEECH OUTPUT: '.*お手つき、[0-9]+回" "$from"
fi
# Orca 43 may click a cell two more times (see the README); each click is
# heard.
check "flat review finds the empty cell 1行1列" review_to "1行1列のマス（空き）"
check "clicking it announces the placed colour" click_and_hear "1行1列に青"
check "flat review reads the middle region in a cell's name" review_to "3行3列、中央のエの部分のマス（空き）"

# --- The rest of the board with the mouse ----------------------------------
# The window manager's frame moves the client area; xwininfo says where.
read -r CLIENT_X CLIENT_Y < <(xwininfo -id "$WINDOW" |
  awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
slot_of_rgb() {
  case "$1" in
    "255 0 0") echo 0 ;; "0 0 255") echo 1 ;; "255 255 0") echo 2 ;;
    "255 128 0") echo 3 ;; "0 255 255") echo 4 ;; "192 0 192") echo 5 ;;
    "0 255 0") echo 6 ;; *) echo none ;;
  esac
}
# The answers are read from the swatches while the answer layer shows.
click_at $(at $SHOW_ANSWERS_PLACE)
wait_for_log 20 "SPEECH OUTPUT: '.*解答を表示しました" || fail "showing the answers was not announced"
sleep 0.5
declare -a empty_cells=() answer_slots=()
for cell in $(seq 0 48); do
  read -r x y < <(cell_centre "$cell")
  ring=$("$X_TOOL" pixel "$x" $((y + 16)))
  [[ "$ring" == "192 192 192" ]] || continue
  empty_cells+=("$cell")
  answer_slots+=("$(slot_of_rgb "$("$X_TOOL" pixel "$x" "$y")")")
done
click_at $(at $SHOW_ANSWERS_PLACE)
wait_for_log 20 "SPEECH OUTPUT: '.*解答を隠しました" || fail "hiding the answers was not announced"
[[ ${#empty_cells[@]} -gt 1 ]] || fail "no empty cells found on the screen"
last=${#empty_cells[@]}
last=$((last - 1))
for slot in 0 1 2 3 4 5 6; do
  click_at $(palette_centre "$slot")
  sleep 0.2
  for index in $(seq 0 $((last - 1))); do
    [[ ${answer_slots[$index]} == "$slot" ]] && { click_at $(cell_centre "${empty_cells[$index]}"); sleep 0.2; }
  done
done
last_cell=${empty_cells[$last]}
last_name="$((last_cell / 7 + 1))行$((last_cell % 7 + 1))列"
colour_names=(赤 青 黄 橙 水色 紫 緑)
click_at $(palette_centre "${answer_slots[$last]}")
sleep 1
from=$(log_length)
click_at $(cell_centre "$last_cell")
wait_for_log 20 "SPEECH OUTPUT: '.*正解です。時間は" "$from"
sleep 2
SAID=$(speech_since "$from")
check "the last cell announces the placed colour and the solved message, once" \
  said_once "${last_name}に${colour_names[${answer_slots[$last]}]}。正解です。時間は"

[[ $failures -eq 0 ]] || fail "$failures checks failed"
echo "PASS"
