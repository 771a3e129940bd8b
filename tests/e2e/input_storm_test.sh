#!/usr/bin/env bash
# An input storm in a real X server: thousands of random clicks with every
# button, double clicks, drags, typed ASCII, Japanese and control
# characters and a 100 kB paste, over every part of the window. Afterwards
# the game still runs and answers, a set-up of puzzle 1 lays the board out
# exactly on screen, and closing the window ends it with status 0 and no
# sanitizer report. The seed is fixed, so every run sends the same storm.
set -uo pipefail
GAME=$1
X_TOOL=$2
source "$(dirname "$0")/x_session.sh"

RANDOM=4045
MOUSE_ACTIONS=${STORM_MOUSE_ACTIONS:-2400}
BATCH=60

start_xvfb
game_environment
"${GAME_ENV[@]}" "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for_window

alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game died: $(tail -n 40 "$WORK/game.log")"; }

# Points on every control, and anywhere in the client area. The helpers
# set variables rather than print, so that every draw comes from the one
# seeded RANDOM (a subshell would seed its own).
controls=("$TEXT1" "$TEXT2" "$TEXT3" "$STEP_UP" "$STEP_DOWN" "$SET_UP" "$SHOW_ANSWERS"
  "$SELECTION_BOX")
for slot in 0 1 2 3 4 5 6; do controls+=("$(palette_centre $slot)"); done
for cell in $(seq 0 48); do controls+=("$(cell_centre $cell)"); done
buttons=(1 1 1 1 1 1 2 3 4 5)
some_point() {
  if ((RANDOM % 2)); then
    POINT=${controls[RANDOM % ${#controls[@]}]}
  else
    POINT="$((CLIENT_X + RANDOM % CLIENT_WIDTH)) $((CLIENT_Y + RANDOM % CLIENT_HEIGHT))"
  fi
}
some_button() { BUTTON=${buttons[RANDOM % ${#buttons[@]}]}; }

# Sets LINE to a click, a double click or a drag, with any button.
mouse_action() {
  local kind=$((RANDOM % 10)) from
  some_point
  some_button
  if ((kind < 6)); then
    LINE="mousemove $POINT click --delay 0 $BUTTON"
  elif ((kind < 8)); then
    LINE="mousemove $POINT click --repeat 2 --delay 40 $BUTTON"
  else
    from=$POINT
    some_point
    LINE="mousemove $from mousedown $BUTTON mousemove $POINT mouseup $BUTTON"
  fi
}

ascii_words=("1" "2" "10" "11" "0" "-1" "2.5" "1e1" " 7 " "abc" "Hello, World!" "+3" "0x10"
  "999999999999999999999" "1.0000000000000001" "nan" "inf" "#@%&*()[]{}<>" "~|;:?/" "9.99e307")
japanese_words=("イロツミ" "問題セット" "１" "１０" "第三問" "あいうえお" "漢字かな交じり文"
  "ｲﾛﾂﾐ" "お手つき" "　" "〜・「」。、")
control_keys=(ctrl+a ctrl+z ctrl+y ctrl+x ctrl+c ctrl+v BackSpace Delete Return KP_Enter Tab
  shift+Tab Escape Home End Left Right Up Down Page_Up Page_Down Insert F1 F10 alt+F4 ctrl+w
  ctrl+q Menu space shift+Home ctrl+shift+z ctrl+Left alt+Down)
control_characters=($'\t' $'\n' $'\r' $'\b' $'\x7f' $'\x1b' $'\x01' $'\x07')

# Typing goes to whatever has the focus, which the clicks keep moving. Sets
# LINE to one line of an xdotool script; TYPED counts the characters. The words hold no
# quote and no dollar sign, which the script reader would take apart.
TYPED=0
typing_action() {
  local word
  case $((RANDOM % 3)) in
    0) word=${ascii_words[RANDOM % ${#ascii_words[@]}]} ;;
    1) word=${japanese_words[RANDOM % ${#japanese_words[@]}]} ;;
    2) TYPED=$((TYPED + 2))
       LINE="key --delay 2 ${control_keys[RANDOM % ${#control_keys[@]}]}"
       LINE+=" ${control_keys[RANDOM % ${#control_keys[@]}]}"
       return ;;
  esac
  TYPED=$((TYPED + ${#word}))
  LINE="type --delay 2 -- '$word'"
}

# Control characters cannot stand in a script line: typed on their own.
type_control_character() {
  xdotool type --delay 2 -- "${control_characters[RANDOM % ${#control_characters[@]}]}"
  TYPED=$((TYPED + 1))
}

# 100 kB of text for the paste: digits, ASCII, Japanese, a few tabs.
make_paste() {
  local piece="12345 イロツミＫＲ45TV abc\tDEF 問題 "
  for _ in $(seq 4000); do printf '%b' "$piece"; done | head -c 100000 >"$WORK/paste.txt"
  [[ $(stat -c %s "$WORK/paste.txt") == 100000 ]] || fail "paste text is not 100 kB"
}

paste_into() {
  local box=$1
  "$X_TOOL" offer-clipboard "$WORK/paste.txt" >"$WORK/clipboard.log" 2>&1 &
  local helper=$!
  for _ in $(seq 50); do grep -q ready "$WORK/clipboard.log" && break; sleep 0.1; done
  click_at $box
  xdotool key ctrl+v
  wait "$helper" || fail "the game did not take the paste: $(cat "$WORK/clipboard.log")"
  grep -q 'pasted 100000 bytes' "$WORK/clipboard.log" || fail "paste incomplete"
}

make_paste
sent=0
pasted=0
started=$SECONDS
while ((sent < MOUSE_ACTIONS)); do
  # A batch of mouse actions with typing among them in one xdotool.
  script=""
  for _ in $(seq $BATCH); do
    mouse_action
    script+="$LINE sleep 0.005"$'\n'
    sent=$((sent + 1))
    if ((RANDOM % 3 == 0)); then
      typing_action
      script+="$LINE"$'\n'
    fi
  done
  xdotool - <<<"$script" || fail "xdotool failed on: $script"
  type_control_character
  if ((sent % 1200 == 0)); then
    paste_into "$( ((pasted == 0)) && echo "$TEXT1" || echo "$TEXT3")"
    pasted=$((pasted + 1))
  fi
  alive
  ((sent % 600 == 0)) && echo "$sent mouse actions, $TYPED characters after $((SECONDS - started)) s"
done
echo "storm: $sent mouse actions, $TYPED characters typed, $pasted pastes of 100 kB in $((SECONDS - started)) s"

# Close any menu the storm opened, release the keyboard's modifiers, and
# end any drag of a box's text with a click on the rule label.
xdotool key Escape Escape Escape keyup ctrl keyup shift keyup alt
click_at $(at 300 500)
sleep 1
alive

# Still answers: ▲ changes what the puzzle-number box shows.
type_puzzle_number 1
sleep 1
box=$(rect_at $TEXT1_RECT)
before=$("$X_TOOL" fingerprint $box)
click_at $STEP_UP
wait_for_change $box "$before"
click_at $STEP_DOWN

# A set-up of puzzle 1 lays the board out exactly, once the game has caught
# up with the clicks.
type_puzzle_number 1
click_at $SET_UP
laid_out=no
for _ in $(seq 60); do
  if "$X_TOOL" check-board $CLIENT_X $CLIENT_Y 1 >"$WORK/board.txt" 2>&1; then
    laid_out=yes
    break
  fi
  sleep 0.5
done
[[ $laid_out == yes ]] || fail "puzzle 1 is not on the board as it should be:
$(cat "$WORK/board.txt")"

"$X_TOOL" close "$WINDOW" || fail "could not send the close request"
wait_for_exit 30
[[ "$GAME_STATUS" == 0 ]] || fail "closing the window did not end the game with status 0: $GAME_STATUS
$(tail -n 60 "$WORK/game.log")"
if grep -qE 'Sanitizer|runtime error' "$WORK/game.log"; then
  fail "sanitizer report: $(head -n 80 "$WORK/game.log")"
fi
echo "PASS: the game survived the storm, answers, lays out puzzle 1 and closes cleanly"
