#!/usr/bin/env bash
# The installed desktop entry and the running window agree. Installs the
# build into a scratch prefix, starts the program as the entry's Exec line
# says, in an Xvfb of its own, and reads the window's X11 properties: the
# entry's StartupWMClass names the window's resource name, by which docks
# and task switchers match X11 windows to entries; the class stays the
# program's display name; the window sets no icon of its own.
#
# Usage: entry_names_window_test.sh BUILD_DIR APP_ID DISPLAY_NAME
set -uo pipefail
build=$1 app_id=$2 display_name=$3
source "$(dirname "$0")/../e2e/x_session.sh"

cmake --install "$build" --prefix "$WORK/prefix" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install: $(tail -n 20 "$WORK/install.log")"
entry="$WORK/prefix/share/applications/$app_id.desktop"
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$startup_wm_class" ]] || fail "the installed entry has no StartupWMClass"
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"

start_xvfb
game_environment
"${GAME_ENV[@]}" "${command[@]}" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for_window

# WM_CLASS = "instance", "class", non-ASCII bytes as octal escapes.
class_hint=$(printf '%b' "$(xprop -id "$WINDOW" -notype WM_CLASS)")
[[ "$class_hint" == "WM_CLASS = \"$startup_wm_class\", \"$display_name\"" ]] ||
  fail "the entry's StartupWMClass is $startup_wm_class, the window's $class_hint"
[[ $(xprop -id "$WINDOW" _NET_WM_ICON) == *"not found"* ]] ||
  fail "the window sets an icon of its own"

echo "PASS: the entry's StartupWMClass $startup_wm_class is the window's resource name"
