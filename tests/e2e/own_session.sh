# Runs an end-to-end test script in a session of its own, away from the
# user who runs the tests: the script runs twice, first as itself (outside),
# which calls run_in_session, then again inside that session with
# --in-session WORK as its first two arguments.
#
# Inside, the script runs on a private session bus with an empty home
# ($WORK/home) and runtime folder ($WORK/runtime), and nothing of the
# caller's environment but the sanitizers' options, IROTSUMI_APP_ID, the
# application id that the build gives the tests, and IROTSUMI_BENCH_RUN, the
# mark by which bench/run finds what it started. Run as root, it runs as
# `nobody`: compositors refuse or misbehave as root, the mozc server will
# not run as root, and Orca will not start while another Orca of the same
# user runs anywhere on the machine.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Ends the test as skipped (ctest's 77) where one of the tools is missing.
skip_unless_installed() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed; tools/test installs it"
      exit 77
    fi
  done
}

# run_in_session [--own-processes] [--seconds N] SCRIPT FILE...
# Copies SCRIPT and the FILEs into $WORK/bin, where the session's user can
# read and run them wherever the clone lives, and runs SCRIPT there, for at
# most N seconds (600 unless told; keep it under the test's own limit, so
# that the script still ends what it started). Returns its status; $WORK is
# removed on exit unless KEEP_WORK is set.
#
# --module GAME MODULE: GAME (one of the FILEs) loads MODULE, its Wayland
# module, from a place relative to its own; the module is copied to that
# place beside GAME's copy.
#
# --own-processes: the script sees only its own processes (a process
# namespace of its own, and run as any other user than root a user namespace
# too, where the kernel allows them), so that a program that looks for other
# copies of itself of the same user finds none, not even another run's as
# `nobody`; when the script ends, the kernel ends whatever it left running.
run_in_session() {
  local own_processes='' seconds=600 game='' module=''
  while [[ $1 == --* ]]; do
    case $1 in
      --own-processes) own_processes=yes ;;
      --module) game=$2 module=$3; shift 2 ;;
      --seconds) seconds=$2; shift ;;
      *) fail "run_in_session: no option $1" ;;
    esac
    shift
  done
  local script=$1
  shift
  WORK=$(mktemp -d /tmp/irotsumi-session.XXXXXX) || fail "no work folder"
  [[ -n ${KEEP_WORK-} ]] || trap 'rm -rf "$WORK"' EXIT
  if ! { chmod 755 "$WORK" && mkdir -p "$WORK/bin" "$WORK/home" "$WORK/runtime" &&
    cp "$script" "$@" "$WORK/bin/" && chmod -R a+rX "$WORK/bin" && chmod 700 "$WORK/runtime"; }; then
    fail "could not prepare $WORK"
  fi
  if [[ -n $module ]]; then
    local module_place
    module_place=$(realpath -m "$WORK/bin/$(realpath -m --relative-to="$(dirname "$game")" "$module")")
    [[ $module_place == "$WORK"/* ]] || fail "the module's place $module_place is outside $WORK"
    mkdir -p "$(dirname "$module_place")" && cp "$module" "$module_place" &&
      chmod -R a+rX "$WORK" && chmod 700 "$WORK/runtime" || fail "could not copy $module"
  fi

  local as_user=() own_namespace=()
  if [[ -n $own_processes ]]; then
    own_namespace=(unshare --pid --fork --mount-proc --kill-child --)
    # Any other user than root needs a user namespace to own the others.
    [[ $(id -u) -eq 0 ]] || own_namespace=(unshare --user --map-current-user "${own_namespace[@]:1}")
    if ! "${own_namespace[@]}" true 2>/dev/null; then
      echo "note: no process namespace of its own here; the session sees the user's processes"
      own_namespace=()
    fi
  fi
  if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$WORK/home" "$WORK/runtime" || fail "could not give $WORK to nobody"
    # `nobody` is shared by every test run as root at the same time: in a
    # process namespace of its own, the session sees no other run's.
    as_user=("${own_namespace[@]}" setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  else
    as_user=("${own_namespace[@]}")
  fi
  # Xvfb and mutter's Xwayland put their sockets there, and stop where the
  # folder is missing or not writable by all.
  if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  [[ $(stat -c %a /tmp/.X11-unix) == 1777 ]] ||
    fail "/tmp/.X11-unix has mode $(stat -c %a /tmp/.X11-unix), not 1777"

  # LeakSanitizer's options as the test was given them, with the
  # suppressions file copied where the session's user can read it.
  local lsan_options=${LSAN_OPTIONS:-}
  if [[ $lsan_options =~ suppressions=([^:]+) ]]; then
    if ! { cp "${BASH_REMATCH[1]}" "$WORK/bin/lsan.supp" && chmod a+r "$WORK/bin/lsan.supp"; }; then
      fail "could not copy ${BASH_REMATCH[1]}"
    fi
    lsan_options=${lsan_options/"${BASH_REMATCH[1]}"/"$WORK/bin/lsan.supp"}
  fi

  timeout "$seconds" "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$WORK/home" \
    XDG_RUNTIME_DIR="$WORK/runtime" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    LSAN_OPTIONS="$lsan_options" IROTSUMI_APP_ID="${IROTSUMI_APP_ID:-}" \
    IROTSUMI_BENCH_RUN="${IROTSUMI_BENCH_RUN:-}" \
    dbus-run-session -- bash "$WORK/bin/$(basename "$script")" --in-session "$WORK"
}
