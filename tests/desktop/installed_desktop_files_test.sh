#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install --prefix`
# does for a player, and checks what a desktop then reads: the menu entry
# starts the installed program by its full path, both desktop files pass
# their validators, and the manual page is there in English and Japanese.
set -euo pipefail
build=$1 desktop_file_validate=$2 appstreamcli=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/jp.tesserin.irotsumi.desktop"
"$desktop_file_validate" "$entry"
"$appstreamcli" validate --no-net "$prefix/share/metainfo/jp.tesserin.irotsumi.metainfo.xml"

exec_line=$(grep '^Exec=' "$entry")
if [[ "$exec_line" != "Exec=$prefix/bin/irotsumi" ]]; then
  echo "the menu entry says '$exec_line', not the installed program $prefix/bin/irotsumi" >&2
  exit 1
fi
[[ -x "$prefix/bin/irotsumi" ]] || { echo "no program at $prefix/bin/irotsumi" >&2; exit 1; }
for page in man/man6/irotsumi.6 man/ja/man6/irotsumi.6; do
  [[ -s "$prefix/share/$page" ]] || { echo "no manual page $page" >&2; exit 1; }
done
echo "installed files check out under $prefix"
