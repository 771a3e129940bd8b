#!/usr/bin/env bash
# The game touches nothing outside its window: run under strace through
# start-up, a set-up, some play and a close, it opens no file for writing,
# changes no file, starts no process, connects to nothing but the display,
# and reads nothing but system libraries, fonts, locale data, Qt's own
# files and plugins, and its own process's records. Closing the window ends
# it at once with status 0.
set -uo pipefail
GAME=$1
X_TOOL=$2
source "$(dirname "$0")/x_session.sh"

start_xvfb
display_number=${DISPLAY#:}

# LeakSanitizer cannot work under a tracer; the storm test checks leaks.
ASAN_OPTIONS=detect_leaks=0 game_environment
"${GAME_ENV[@]}" \
  strace -f -qq -e signal=none -o "$WORK/trace" \
  -e trace=%file,%process,socket,socketpair,connect,bind,listen,accept,accept4 \
  "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for_window

# Some play: a set-up, a colour, cells right and wrong, the stepper, the
# answers, typing.
click_at $SET_UP
click_at $(palette_centre 1)
for cell in 0 1 2 3 9 17 24 48; do click_at $(cell_centre $cell); done
click_at $STEP_UP
click_at $STEP_DOWN
click_at $SHOW_ANSWERS
click_at $SHOW_ANSWERS
type_puzzle_number 3
click_at $SET_UP
# The last edit shows on screen before the close: the game is idle.
text2=$(rect_at $TEXT2_RECT)
before=$("$X_TOOL" fingerprint $text2)
click_at $TEXT2
xdotool key ctrl+a type --delay 20 'abc'
wait_for_change $text2 "$before"
sleep 0.5

"$X_TOOL" close "$WINDOW" || fail "could not send the close request"
wait_for_exit 10
[[ "$GAME_STATUS" == 0 ]] || fail "closing the window did not end the game with status 0: $GAME_STATUS
$(cat "$WORK/game.log")"

trace="$WORK/trace"
problems=()
report() { problems+=("$1"); }

# Writes: any open for writing or any change to the file system, tried or
# done. Qt makes sure its runtime directory exists with a mkdir that finds
# it there; that changes nothing.
while IFS= read -r line; do report "write: $line"; done < <(
  grep -E '(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' "$trace"
  grep -E '^[0-9]+ +(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|chmod|fchmodat|chown|lchown|fchownat|truncate|utime|utimes|utimensat|mknod|mknodat)\(' "$trace" |
    grep -vF "mkdir(\"$WORK/runtime\", 0700) = -1 EEXIST")

# Processes: threads are fine, a child process is not.
while IFS= read -r line; do report "process: $line"; done < <(
  grep -E '^[0-9]+ +(fork|vfork)\(' "$trace"
  grep -E '^[0-9]+ +clone3?\(' "$trace" | grep -v 'CLONE_THREAD'
  grep -E '^[0-9]+ +execve' "$trace" | tail -n +2)

# Sockets: only the connection to our own display.
display_socket="/tmp/.X11-unix/X$display_number\""
while IFS= read -r line; do report "socket: $line"; done < <(
  grep -E '^[0-9]+ +(bind|listen|accept|accept4|socketpair)\(' "$trace"
  grep -E '^[0-9]+ +socket\(' "$trace" | grep -v 'socket(AF_UNIX,'
  grep -E '^[0-9]+ +connect\(' "$trace" | grep -vF "$display_socket")

# Reads: every file opened with success must be one of these.
allowed='^/(usr/)?lib(64|x32)?/|^/etc/ld\.so\.cache$|^/usr/share/fonts(/|$)|^/usr/local/share/fonts(/|$)'
allowed+='|^/var/cache/fontconfig/|^/etc/fonts/|^/usr/share/fontconfig/'
allowed+='|^/usr/share/X11/locale/|^/usr/share/locale/|^/usr/lib/locale/|^/etc/localtime$|^/usr/share/zoneinfo/'
allowed+='|^/usr/share/icons/[^/]+/(index\.theme$|cursors/)|^/usr/share/qt6/'
allowed+='|^/proc/self/|^/sys/devices/system/cpu/|^/dev/null$'
while IFS= read -r path; do
  [[ "$path" =~ $allowed ]] || report "read: $path"
done < <(grep -E '^[0-9]+ +(open|openat|openat2)\(' "$trace" | grep -v '= -1 ' |
  sed -E 's/^[0-9]+ +open(at2?)?\((AT_FDCWD, )?"([^"]*)".*/\3/' | sort -u)

# Nothing was left in the home or runtime directory.
leftovers=$(find "$WORK/home" "$WORK/runtime" -mindepth 1 | head)
[[ -z "$leftovers" ]] && true || report "left behind: $leftovers"

if ((${#problems[@]})); then
  printf '%s\n' "${problems[@]}" | head -n 60 >&2
  fail "${#problems[@]} things done outside the window"
fi
echo "PASS: $(wc -l <"$trace") traced calls, nothing outside the window"
