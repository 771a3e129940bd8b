#!/usr/bin/env bash
# The beep in GNOME's compositor, headless, driven through the game's
# accessible actions (the compositor has no input devices).
#
# With QT_QPA_PLATFORM=wayland the game is native whatever the compositor
# offers: a wrong touch rings the compositor's bell once where it lists
# xdg_system_bell_v1 (mutter 48), and sends nothing, without a crash,
# where it does not (mutter 43).
# With the platform left to the game in a Wayland session: where the
# compositor has the bell, the game is native and rings it once for a wrong
# touch, once more for the click that solves a puzzle and never for an
# accepted placement (the `ring` requests in its WAYLAND_DEBUG output);
# where it has none, the game runs on X11 through mutter's Xwayland and
# the same game rings that X server's bell twice (counted on the server).
#
# Both ways the game has loaded its Wayland module: for the bell, and for
# the look at the compositor before it chose the platform.
#
# Usage: mutter_bell_test.sh path/to/irotsumi path/to/x_tool path/to/irotsumi-wayland.so
set -euo pipefail
source "$(dirname "$0")/compositor_session.sh"
enter_session "$0" "$@"

# --- GNOME's compositor, headless, with Xwayland ---------------------------
start_mutter --x11
echo "$mutter_version: Wayland display $wayland_display, Xwayland on $x_display"
session=(WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland DISPLAY="$x_display"
  XAUTHORITY="$x_authority")

# The bells of mutter's X server, counted as the server reports them.
DISPLAY=$x_display XAUTHORITY=$x_authority "$BIN/x_tool" watch-bells >"$LOGS/x-bells" &
PIDS+=($!)
wait_for_line "$LOGS/x-bells" '^watching$'
x_bells() { grep -c '^bell$' "$LOGS/x-bells" || true; }

on_x11() {
  [[ -n $(DISPLAY=$x_display XAUTHORITY=$x_authority xdotool search --name tesserin 2>/dev/null) ]]
}

# --- The player's choice: native, with or without a bell -------------------
GAME_LOG=chosen-wayland.log
start_game "${session[@]}" QT_QPA_PLATFORM=wayland
play wait
is_native || fail "with QT_QPA_PLATFORM=wayland the game is not native"
module_loaded || fail "with QT_QPA_PLATFORM=wayland the game did not load its Wayland module"
! on_x11 || fail "with QT_QPA_PLATFORM=wayland the game has a window on X11"
has_bell=no
compositor_has_bell && has_bell=yes
bells_before=$(x_bells)
play wrong-touch
sleep 1
rings=$(ring_lines | wc -l)
stop_game
echo "QT_QPA_PLATFORM=wayland: native; the compositor lists the bell: $has_bell;" \
  "a wrong touch sent $rings ring(s)"
ring_lines | sed 's/^/  /'
if [[ $has_bell == yes ]]; then
  ((rings == 1)) || fail "one wrong touch sent $rings rings, not 1"
  check_rings_name_the_window
else
  ((rings == 0)) || fail "rings sent to a compositor without the bell"
fi
(($(x_bells) == bells_before)) || fail "the native game rang the X server's bell"

# --- The platform left to the game ---------------------------------------------
GAME_LOG=chosen-by-game.log
start_game "${session[@]}"
play wait
module_loaded || fail "the game chose its platform without loading its Wayland module"
if [[ $has_bell == yes ]]; then
  is_native || fail "the compositor has the bell, and the game is not native"
  ! on_x11 || fail "the compositor has the bell, and the game has a window on X11"
  echo "platform left to the game: native Wayland (the compositor has the bell)"
  play play-puzzle-1 "grep -cE '$RING_REQUEST' '$LOGS/$GAME_LOG'"
  echo "the ring requests:"
  ring_lines | sed 's/^/  /'
  check_rings_name_the_window
  (($(x_bells) == bells_before)) || fail "the native game rang the X server's bell"
else
  on_x11 || fail "the compositor has no bell, and the game is not on X11"
  ! is_native || fail "the compositor has no bell, and the game made a Wayland window"
  echo "platform left to the game: X11 through Xwayland $x_display (the compositor has no bell)"
  x_bells_before=$(x_bells)
  play play-puzzle-1 "echo \$((\$(grep -c '^bell\$' '$LOGS/x-bells') - $x_bells_before))"
  echo "the X server counted $(($(x_bells) - x_bells_before)) bells"
  [[ -z $(ring_lines) ]] || fail "a ring was sent to a compositor without the bell"
fi
stop_game
echo "PASS: $mutter_version, bell $has_bell"
