#!/usr/bin/env bash
# An X11 session maps no Wayland code: the game's Wayland module, and with
# it libwayland-client and libffi, stay out of the process (read from
# /proc/PID/maps once the window is up). In a Wayland session with XWayland
# the game does load its module, from the place the build gave it, to look
# at the compositor; where no compositor answers, or where the module is
# missing, the game starts on X11 all the same. Installed with
# `cmake --install` into a prefix, the program finds the module installed
# with it.
#
# Usage: no_wayland_in_x11_test.sh path/to/irotsumi path/to/x_tool path/to/build
set -uo pipefail
GAME=$1
X_TOOL=$2
BUILD=$3
source "$(dirname "$0")/x_session.sh"

start_xvfb
game_environment

WAYLAND_LIBRARIES='/irotsumi-wayland\.so$|/libwayland-client\.so|/libffi\.so'

# The Wayland libraries mapped into the running game, one per line.
wayland_libraries_mapped() {
  awk '{ print $6 }' "/proc/$GAME_PID/maps" | grep -E "$WAYLAND_LIBRARIES" | sort -u
}

# Starts `game` with the environment given after it (NAME=VALUE...), waits
# for its window on the X server and leaves the libraries it mapped in
# MAPPED.
run_game() {
  local game=$1
  shift
  "${GAME_ENV[@]}" "$@" "$game" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for_window
  MAPPED=$(wayland_libraries_mapped)
  "$X_TOOL" close "$WINDOW" || fail "could not send the close request"
  wait_for_exit 10
  [[ "$GAME_STATUS" == 0 ]] || fail "closing the window gave status $GAME_STATUS:
$(tail -n 40 "$WORK/game.log")"
}

# An X11 desktop session.
run_game "$GAME" XDG_SESSION_TYPE=x11
[[ -z "$MAPPED" ]] || fail "the game in an X11 session mapped: $MAPPED"
echo "X11 session: no Wayland library mapped"

# A Wayland session whose compositor does not answer, with an X server:
# the module is loaded from beside the program, looks, and finds no bell.
wayland_session=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-nowhere)
run_game "$GAME" "${wayland_session[@]}"
# Fails unless MAPPED holds the module from the folder $1 and the libraries
# it links.
expect_module_mapped() {
  local module library
  module=$(grep '/irotsumi-wayland\.so$' <<<"$MAPPED")
  [[ $module == "$1"/* ]] ||
    fail "the game in a Wayland session did not map the module from $1; it mapped: $MAPPED"
  for library in /libwayland-client.so /libffi.so; do
    grep -qF "$library" <<<"$MAPPED" ||
      fail "the game in a Wayland session did not map $library; it mapped: $MAPPED"
  done
}
expect_module_mapped "$(realpath "$BUILD")"
echo "Wayland session, no compositor: on X11, with the module loaded:"
sed 's/^/  /' <<<"$MAPPED"

# As installed for a player.
cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 20 "$WORK/install.log")"
run_game "$WORK/prefix/bin/irotsumi" "${wayland_session[@]}"
expect_module_mapped "$WORK/prefix/lib"
echo "installed: the module loaded from $(grep -F "$WORK/prefix/" <<<"$MAPPED")"

# The same program without its module beside it.
mkdir -p "$WORK/alone"
cp "$GAME" "$WORK/alone/irotsumi"
run_game "$WORK/alone/irotsumi" "${wayland_session[@]}"
[[ -z "$MAPPED" ]] || fail "the game without its module mapped: $MAPPED"
echo "PASS: Wayland code only in a Wayland session; without the module the game runs on X11"
