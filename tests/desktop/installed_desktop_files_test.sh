#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install --prefix`
# does for a player, and checks what a desktop then reads: the menu entry
# starts the installed program by its full path, both desktop files pass
# their validators, the icon they name is in the hicolor theme at every
# size the build draws, and the manual page is there in English and
# Japanese. Both desktop files are named by the application id and give the
# game's display name.
#
# Usage: installed_desktop_files_test.sh BUILD_DIR APP_ID DISPLAY_NAME DESKTOP_FILE_VALIDATE
#          APPSTREAMCLI ICON_SIZE...
set -euo pipefail
build=$1 app_id=$2 display_name=$3 desktop_file_validate=$4 appstreamcli=$5
shift 5
icon_sizes=("$@")
[[ ${#icon_sizes[@]} -gt 0 ]] || { echo "no icon size given" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
"$desktop_file_validate" "$entry"
"$appstreamcli" validate --no-net "$metainfo"

for line in "Name=$display_name" "Name[ja]=$display_name"; do
  grep -qxF "$line" "$entry" || { echo "the menu entry lacks $line" >&2; exit 1; }
done
for name in "<name>$display_name</name>" "<name xml:lang=\"ja\">$display_name</name>"; do
  grep -qF "$name" "$metainfo" || { echo "the metainfo lacks $name" >&2; exit 1; }
done

exec_line=$(grep '^Exec=' "$entry")
if [[ "$exec_line" != "Exec=$prefix/bin/irotsumi" ]]; then
  echo "the menu entry says '$exec_line', not the installed program $prefix/bin/irotsumi" >&2
  exit 1
fi
[[ -x "$prefix/bin/irotsumi" ]] || { echo "no program at $prefix/bin/irotsumi" >&2; exit 1; }
for page in man/man6/irotsumi.6 man/ja/man6/irotsumi.6; do
  [[ -s "$prefix/share/$page" ]] || { echo "no manual page $page" >&2; exit 1; }
done
# The icon that the entry and the metainfo name: scalable, and a PNG whose
# header gives the size of the folder it stands in.
icon=$(sed -n 's/^Icon=//p' "$entry")
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" ||
  { echo "the metainfo does not name the entry's icon $icon" >&2; exit 1; }
theme="$prefix/share/icons/hicolor"
grep -q '<svg ' "$theme/scalable/apps/$icon.svg" || { echo "no scalable icon $icon" >&2; exit 1; }
png_side() { # the width and height from a PNG's IHDR chunk
  od -An -t u1 -j 16 -N 8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for size in "${icon_sizes[@]}"; do
  png="$theme/${size}x${size}/apps/$icon.png"
  [[ -s "$png" ]] || { echo "no ${size} px icon $icon" >&2; exit 1; }
  side=$(png_side "$png")
  [[ $side == "${size}x${size}" ]] || { echo "the ${size} px icon is $side" >&2; exit 1; }
done
echo "installed files check out under $prefix"
