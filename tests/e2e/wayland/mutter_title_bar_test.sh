#!/usr/bin/env bash
# The window keeps its size under a title bar that Qt draws. Mutter draws
# none for Wayland clients, so Qt draws its own: with XDG_CURRENT_DESKTOP
# GNOME, the adwaita bar where Qt has it (Qt 6.8), else bradient; then
# bradient by choice. Headless mutter gets real pointer input through its
# remote desktop service (mutter_input.py), and the game, native, is given:
# - a double click in the middle of the bar, which adwaita's bar answers
#   by asking the compositor to maximize the window;
# - a click where bradient draws its maximize button, which Qt draws
#   whatever the window's flags say (on adwaita's bar, a plain click).
# After each, once the window stands still, its window geometry is the one
# it had at the start, it made no buffer larger than its first, and
# mutter's last configure gives it the size of the start. At least one of
# the two must ask mutter to maximize the window, or the test tried
# nothing; mutter 43 and 48 grant it, and the game hands the size back.
#
# Usage: mutter_title_bar_test.sh path/to/irotsumi path/to/x_tool
set -euo pipefail
source "$(dirname "$0")/compositor_session.sh"
enter_session "$0" "$@"
trap 'echo "FAIL: line $LINENO failed: $BASH_COMMAND" >&2' ERR

start_mutter
echo "$mutter_version on $wayland_display"

# What the game asked for and was given, from its WAYLAND_DEBUG output.
game_lines() { grep -cE . "$LOGS/$GAME_LOG" || true; }
log_after_line() { tail -n "+$(($1 + 1))" "$LOGS/$GAME_LOG"; }
window_geometry() {
  sed -nE 's/.*-> xdg_surface[@#][0-9]+\.set_window_geometry\(([^)]*)\).*/\1/p' "$LOGS/$GAME_LOG" | tail -n1
}
maximize_requests() { grep -cE 'xdg_toplevel[@#][0-9]+\.set_maximized\(' "$LOGS/$GAME_LOG" || true; }
# From a piece of the log, one "WIDTH HEIGHT" a line: the buffers that the
# game made, and the sizes that mutter configured.
buffer_sizes() {
  sed -nE 's/.*-> wl_shm_pool[@#][0-9]+\.create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, ([0-9]+), ([0-9]+),.*/\1 \2/p'
}
configured_sizes() {
  sed -nE '/-> /!s/.*xdg_toplevel[@#][0-9]+\.configure\(([0-9]+), ([0-9]+), .*/\1 \2/p'
}
# Those of the sizes read that exceed WIDTH HEIGHT, as "WxH WxH".
exceeding() { awk -v w="$1" -v h="$2" '$1 > w || $2 > h { print $1 "x" $2 }' | sort -u | xargs; }

# Waits until the game's log has stood still for a second: the compositor
# and the game have said what they had to say.
settle() {
  local lines=-1
  for _ in $(seq 50); do
    sleep 1
    [[ $(game_lines) == "$lines" ]] && return 0
    lines=$(game_lines)
  done
}

summary=()
for choice in "" QT_WAYLAND_DECORATION=bradient; do
  GAME_LOG=game-${choice:-default}.log
  start_game WAYLAND_DISPLAY="$wayland_display" XDG_SESSION_TYPE=wayland \
    QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=GNOME $choice
  play wait
  is_native || fail "the game is not native under mutter"
  settle
  # The title bar that Qt loaded, as its plugin's name.
  decoration=$(sed -nE 's|.*/wayland-decoration-client/lib([a-z]+)\.so$|\1|p' "/proc/$GAME_PID/maps" |
    sort -u | xargs)
  [[ -n $decoration ]] || fail "the game loaded no title bar of Qt's:
$(grep -E 'wayland|decoration' "/proc/$GAME_PID/maps" | sed -E 's/.* //' | sort -u)"
  # Where Qt has bradient alone (Qt 6.4), the first round had it already.
  if [[ -n $choice && $decoration == "${drawn_by-}" ]]; then
    stop_game
    break
  fi
  drawn_by=$decoration
  start_geometry=$(window_geometry)
  read -r buffer_width buffer_height < <(buffer_sizes <"$LOGS/$GAME_LOG" | sort -n -k1,1 -k2,2 | tail -n1)
  read -r configured_width configured_height < <(configured_sizes <"$LOGS/$GAME_LOG" | tail -n1)
  echo "Qt's $decoration bar: window geometry $start_geometry, buffer ${buffer_width}x$buffer_height," \
    "configured ${configured_width}x$configured_height"

  for action in "title-bar double-click" "title-bar-end 40 click"; do
    before=$(game_lines)
    asked_before=$(maximize_requests)
    python3 "$BIN/mutter_input.py" "$LOGS/$GAME_LOG" $action
    settle
    kill -0 "$GAME_PID" 2>/dev/null || fail "$decoration, $action: the game ended"
    asked=$(($(maximize_requests) - asked_before))
    granted=$(log_after_line "$before" | configured_sizes | exceeding "$configured_width" "$configured_height")
    geometry=$(window_geometry)
    larger_frames=$(log_after_line "$before" | buffer_sizes | exceeding "$buffer_width" "$buffer_height")
    last_configure=$(configured_sizes <"$LOGS/$GAME_LOG" | tail -n1)
    summary+=("$decoration, $action: asked to maximize $asked time(s), mutter gave ${granted:-no larger size};"
      "  then window geometry $geometry, last configure ${last_configure/ /x}, larger frames: ${larger_frames:-none}")
    [[ $geometry == "$start_geometry" ]] ||
      fail "$decoration, $action: window geometry $geometry, not $start_geometry"
    [[ -z $larger_frames ]] ||
      fail "$decoration, $action: the game drew frames of $larger_frames, larger than its own"
    [[ -z $(exceeding "$configured_width" "$configured_height" <<<"$last_configure") ]] ||
      fail "$decoration, $action: mutter holds the window at ${last_configure/ /x}"
  done
  stop_game
done

printf '%s\n' "${summary[@]}"
grep -q 'asked to maximize [1-9]' <<<"${summary[*]}" ||
  fail "no click on the title bar asked to maximize the window: nothing was tried"
echo "PASS: $mutter_version, title bars: the window kept its size"
