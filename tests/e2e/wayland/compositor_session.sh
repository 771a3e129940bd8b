# Shared by the tests under real Wayland compositors. Source it from a test
# script that is run twice: first as itself (outside), which prepares a
# work folder and starts the script again inside a session of its own;
# then with --in-session as the first argument, inside that session.
#
# Outside: run_in_session FILE... copies the script and FILEs into the work
# folder and runs the script as an unprivileged user (compositors refuse or
# misbehave as root: when the test runs as root it takes `nobody`) on a
# private session bus, with a home and runtime folder of its own.
# Inside: the helpers below start compositors and games, and every process
# started is ended by the EXIT trap.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- Outside -----------------------------------------------------------------

run_in_session() {
  local script=$1
  shift
  WORK=$(mktemp -d /tmp/irotsumi-wayland.XXXXXX)
  [[ -n ${KEEP_WORK-} ]] || trap 'rm -rf "$WORK"' EXIT
  chmod 755 "$WORK"
  mkdir -p "$WORK/bin" "$WORK/home" "$WORK/runtime"
  cp "$script" "${BASH_SOURCE[0]}" "$@" "$WORK/bin/"
  chmod -R a+rX "$WORK/bin"
  chmod 700 "$WORK/runtime"

  local as_user=()
  if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$WORK/home" "$WORK/runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  # mutter's Xwayland puts its sockets there, and stops where the folder
  # is missing or not writable by all.
  if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  [[ $(stat -c %a /tmp/.X11-unix) == 1777 ]] ||
    fail "/tmp/.X11-unix has mode $(stat -c %a /tmp/.X11-unix), not 1777"

  # LeakSanitizer's options as the test was given them, with the
  # suppressions file copied where the session's user can read it.
  local lsan_options=${LSAN_OPTIONS:-}
  if [[ $lsan_options =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$WORK/bin/lsan.supp"
    chmod a+r "$WORK/bin/lsan.supp"
    lsan_options=${lsan_options/"${BASH_REMATCH[1]}"/"$WORK/bin/lsan.supp"}
  fi

  local status=0
  timeout 600 "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$WORK/home" \
    XDG_RUNTIME_DIR="$WORK/runtime" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    LSAN_OPTIONS="$lsan_options" \
    dbus-run-session -- bash "$WORK/bin/$(basename "$script")" --in-session "$WORK" || status=$?
  exit "$status"
}

# Both steps, from the top of a test script run with the game and x_tool:
# enter_session "$0" "$@". Outside, it starts the script again in a session
# and ends with its status; inside, it sets the session up and returns.
enter_session() {
  local script=$1 here
  here=$(dirname "${BASH_SOURCE[0]}")
  if [[ "${2-}" != --in-session ]]; then
    run_in_session "$script" "$2" "$3" "$here/accessible_game.py" "$here/mutter_input.py"
  fi
  in_session "$3"
}

# --- Inside ------------------------------------------------------------------

PIDS=()
end_session() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

in_session() {
  WORK=$1
  BIN=$WORK/bin
  LOGS=$WORK/home
  trap end_session EXIT
}

# Waits up to 60 s for the file $1 to hold a line matching $2.
wait_for_line() {
  for _ in $(seq 600); do
    grep -qE "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no line matching '$2' in $1:
$(tail -n 20 "$1" 2>/dev/null)"
}

# Starts the game with the environment given as arguments (NAME=VALUE...);
# its output, with WAYLAND_DEBUG's, goes to $LOGS/$GAME_LOG. Sets GAME_PID.
start_game() {
  env "$@" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=1 "$BIN/irotsumi" \
    >"$LOGS/$GAME_LOG" 2>&1 &
  GAME_PID=$!
  PIDS+=("$GAME_PID")
}

# Ends the game started last, which must still be running.
stop_game() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself:
$(grep -v '^\[' "$LOGS/$GAME_LOG" | tail -n 30)"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
}

# The game's accessible window, driven through AT-SPI.
play() {
  python3 "$BIN/accessible_game.py" --pid "$GAME_PID" "$@"
}

# The game runs natively on Wayland: its toolkit made a Wayland toplevel.
is_native() {
  grep -qE 'xdg_wm_base[@#][0-9]+\.get_xdg_surface|xdg_surface[@#][0-9]+\.get_toplevel' "$LOGS/$GAME_LOG"
}

# The `ring` requests that the game sent to the compositor. libwayland
# writes "interface@id" up to 1.22, "interface#id" from 1.23.
RING_REQUEST='xdg_system_bell_v1[@#][0-9]+\.ring\('
ring_lines() {
  grep -E "$RING_REQUEST" "$LOGS/$GAME_LOG" || true
}

# Whether the compositor lists the bell among its globals, as seen in the
# game's own log of a native run.
compositor_has_bell() {
  grep -qE 'wl_registry[@#][0-9]+\.global\([0-9]+, "xdg_system_bell_v1"' "$LOGS/$GAME_LOG"
}

# Fails unless every `ring` names the surface of the game's window (the
# surface that became its xdg_surface).
check_rings_name_the_window() {
  local windows rung
  windows=$(sed -nE 's/.*get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#]([0-9]+)\).*/\1/p' \
    "$LOGS/$GAME_LOG" | sort -u)
  rung=$(ring_lines | sed -nE 's/.*\.ring\(wl_surface[@#]([0-9]+)\).*/\1/p' | sort -u)
  [[ -n $rung && $rung == "$windows" ]] ||
    fail "the rings name surface(s) '$rung', the window is surface '$windows'"
}
