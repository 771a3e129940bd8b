#!/usr/bin/env bash
# A short game played with a real screen reader, Orca, as a blind player
# plays it: the text boxes reached with Tab, the puzzle set up with the
# keyboard, a colour chosen and cells clicked through Orca's flat review
# (the keypad keys), the rest of the board filled with the mouse. What Orca
# says is read from its debug log; every outcome must be spoken.
#
# Orca will not start while another Orca of the same user runs anywhere on
# the machine, so the whole session runs apart from the user who runs the
# test (../own_session.sh): where it sees no process but its own, as
# `nobody` when that is root.
#
# On a busy machine Orca may answer late, so each step waits for what it
# caused: a key for Orca's answer, which a late announcement of an earlier
# step never stands for, and a click for the announcement of every click
# that Orca made (Orca 43 may click an item three times, see docs/screen-readers.md).
# A key that Orca answers late reaches the game too; the flat review is
# done with the focus in an emptied text box, where a keypad key finds
# nothing to move (a moved cursor would end Orca's flat review).
#
# Usage: screen_reader_test.sh path/to/irotsumi path/to/x_tool
# With ORCA_LOG_COPY=FILE, Orca's whole debug log is kept in FILE.
set -uo pipefail

if [[ ${1-} != --in-session ]]; then
  HERE=$(cd "$(dirname "$0")" && pwd)
  # shellcheck source=../own_session.sh
  source "$HERE/../own_session.sh"
  skip_unless_installed orca speech-dispatcher openbox dbus-daemon dbus-run-session gsettings xwininfo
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
trap finish_with_orca_log EXIT

# What the game announces after an action, as against what Orca reads of
# the window when asked: the answer to a key is never one of these.
ANNOUNCEMENT='選択色は|[0-9]行[0-9]列に|お手つき、[0-9]+回|をセットしました|解答を(表示|隠)しました|正解です'

# Moves the flat review to the item that starts with $1: from the top line
# down to the line that holds it, then along that line. An event that ended
# the flat review on the way sends it back to the focus; then it starts
# again from the top.
review_to() {
  local item=$1
  for _ in 1 2 3; do
    review_from_top "$item" && return 0
  done
  return 1
}

review_from_top() {
  local item=$1 line=
  key_and_hear KP_Insert+KP_Home '.'
  for _ in $(seq 40); do
    grep -qE -- "(^| )$item" <<<"$SAID" && break
    # The same line again: the bottom.
    [[ $SAID == "$line" ]] && return 1
    line=$SAID
    key_and_hear KP_Page_Up '.' || return 1
  done
  key_and_hear KP_Begin '.'
  for _ in $(seq 20); do
    [[ "$SAID" == "$item"* ]] && return 0
    key_and_hear KP_Right '.' || return 1
  done
  return 1
}

# Where the window manager's frame puts the client area: CLIENT_X, CLIENT_Y,
# which `at` (x_session.sh) reads.
# shellcheck disable=SC2034
find_client_area() {
  read -r CLIENT_X CLIENT_Y < <(xwininfo -id "$WINDOW" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
}

# Clicks the current flat-review item and waits up to 20 s for the game to
# announce $1, then for an announcement matching $2 of every click that
# Orca made (its log says "Generating b1c mouse event" for each mouse click
# and "press on … result: True" for the press action). The speech since
# the click is in SAID.
click_and_hear() {
  local pattern=$1 each=$2 from clicks until
  from=$(log_length)
  xdotool key KP_Divide
  wait_for_log 20 "SPEECH OUTPUT: '.*($pattern)" "$from" || { SAID=$(speech_since "$from"); return 1; }
  # Orca speaks the first announcement once its click command has ended.
  clicks=$(tail -n +"$((from + 1))" "$ORCA_LOG" |
    grep -cE "EVENT SYNTHESIZER: (Generating b1c mouse event|press on .* result: True)")
  until=$((SECONDS + 20))
  while (($(speech_since "$from" | grep -cE -- "$each") < clicks && SECONDS < until)); do
    sleep 0.1
  done
  SAID=$(speech_since "$from")
  # A keypad slash that reached the game too was typed into the focused box.
  xdotool key ctrl+a BackSpace
}

# Tabs until the focus, as Orca last told it, is on the control named $1.
# After each Tab Orca is let finish (a second with nothing more said), so
# that a late answer to an earlier key is not taken for this one's. A
# focused control is told with its role: "text", or "push button" (Orca 43)
# or "button" (Orca 48).
tab_to() {
  local name=$1 from focused
  for _ in $(seq 10); do
    from=$(log_length)
    xdotool key Tab
    wait_for_log 10 "SPEECH OUTPUT: '.*(button|text)" "$from" || continue
    until_orca_is_quiet "$from"
    focused=$(speech_since "$from" | grep -E 'button|text' | tail -n1)
    [[ $focused == *"$name"* ]] && return 0
  done
  return 1
}

until_orca_is_quiet() { # from line $1 of the log; up to 20 s
  local spoken count
  spoken=$(speech_since "$1" | wc -l)
  for _ in $(seq 20); do
    sleep 1
    count=$(speech_since "$1" | wc -l)
    ((count == spoken)) && return 0
    spoken=$count
  done
}

said() { grep -qF -- "$1" <<<"$SAID"; }
said_once() { [[ $(grep -cF -- "$1" <<<"$SAID") -eq 1 ]]; }

start_xvfb
start_screen_reader
start_game
WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name 'tesserin' | head -n1)
[[ -n "$WINDOW" ]] || fail "the game's window did not appear: $(cat "$WORK/game.log")"
wait_for_log 30 "SPEECH OUTPUT: 'tesserin" || fail "Orca did not read the window's caption"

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
from=$(log_length)
xdotool key space
wait_for_log 20 "SPEECH OUTPUT: '.*第1問をセットしました" "$from"
sleep 1
SAID=$(speech_since 0)
check "the set-up is announced once: which puzzle, the clock, the rule" \
  said_once "第1問をセットしました。時間を計り始めます。お手つきは１０回までです。"
# The time box, with the clock running, is read when it gets the focus and
# then keeps quiet.
TIME_SPOKEN='[0-9]+: *[0-9]+: *[0-9]+'
focus_on_time=$(log_length)
for role in button button text; do key_and_hear shift+Tab "$role"; done
# After the box's name Orca reads the text that the focus selected.
named=$(grep -an "SPEECH OUTPUT: '時間 text" "$ORCA_LOG" | tail -n1 | cut -d: -f1)
wait_for_log 10 "SPEECH OUTPUT" "${named:-$focus_on_time}"
from=$(log_length)
sleep 3.5
SAID=$(speech_since "$from")
check "the clock's seconds are not read while the time box has the focus" \
  bash -c '! grep -qE "$2" <<<"$1"' _ "$SAID" "$TIME_SPOKEN"
key_and_hear shift+Tab 'text'
check "the focus is back in the wrong-touch box, which says 0" \
  bash -c 'grep -q お手つき <<<"$1" && grep -qE "(^|[^0-9])0([^0-9]|$)" <<<"$1"' _ "$SAID"
# What Orca said while the time box had the focus. Orca 43 may read the
# box's text in two parts, the text before the selection and then, as late
# as the next key, the selected rest (" 0: 0: ", then "0").
SAID=$(speech_since "$focus_on_time" | sed '/お手つき/,$d' | tr '\n' ' ')
check "the time box says its caption and the time" \
  bash -c 'grep -q 時間 <<<"$1" && grep -qE "$2" <<<"$1"' _ "$SAID" "$TIME_SPOKEN"
# The flat review is done with the focus in the puzzle-number box, which
# nothing changes any more once emptied.
key_and_hear shift+Tab 'text'
xdotool key ctrl+a BackSpace

# --- A colour chosen and cells clicked through the flat review ------------
check "the flat review finds the blue palette box" review_to "青"
check "clicking it announces the colour in hand" click_and_hear "選択色は青" "選択色は"
check "flat review finds the given cell 1行3列" review_to "1行3列のマス（水色）"
# Orca 43 sometimes clicks elsewhere than at the reviewed cell (at the
# text box with the focus); then the cell gets a click of the mouse.
CELL_CLICKED='[0-9]行[0-9]列に|お手つき、[0-9]+回'
if click_and_hear "お手つき、[0-9]+回" "$CELL_CLICKED"; then
  echo "ok: clicking it announces a wrong touch with its count"
else
  echo "note: Orca's click missed the cell; clicking it with the mouse"
  find_client_area
  from=$(log_length)
  click_at $(cell_centre 2)
  check "a click on a given cell announces a wrong touch with its count" \
    wait_for_log 20 "SPEECH OUTPUT: '.*お手つき、[0-9]+回" "$from"
fi
check "flat review finds the empty cell 1行1列" review_to "1行1列のマス（空き）"
check "clicking it announces the placed colour" click_and_hear "1行1列に青" "$CELL_CLICKED"
check "flat review reads the middle region in a cell's name" review_to "3行3列、中央のエの部分のマス（空き）"

# --- The rest of the board with the mouse ----------------------------------
# The window manager's frame moves the client area; xwininfo says where.
find_client_area
slot_of_rgb() {
  case "$1" in
    "255 0 0") echo 0 ;; "0 0 255") echo 1 ;; "255 255 0") echo 2 ;;
    "255 128 0") echo 3 ;; "0 255 255") echo 4 ;; "192 0 192") echo 5 ;;
    "0 255 0") echo 6 ;; *) echo none ;;
  esac
}
# The answers are read from the swatches while the answer layer shows. The
# button gets the focus from the keyboard first, as a player who reaches it
# with Tab gives it: under load, Orca 43 throws away the name changes and
# the announcement queued behind a focus change when more than 50 events
# wait (the click's focus change, 49 renamed cells, the announcement).
tab_to "解答を見る" || fail "Tab did not reach the button 解答を見る"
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
