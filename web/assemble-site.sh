#!/usr/bin/env bash
# Puts the site together from the native tools' output and the Emscripten
# build: the page, its style, the game's module, the subset of the face
# with its licence, the picture, the icons, the manifest and the service
# worker that keeps them all.
#   assemble-site.sh SITE-TOOLS.env WASM-BUILD-DIR SITE-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools_env=$1 wasm=$2 site=$3
# shellcheck disable=SC1090
source "$tools_env"  # write_page, write_icons, write_picture, app_id

rm -rf "$site"
mkdir -p "$site"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The native tools of a sanitized build need not check Qt's allocations.
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen

font_file=IPAPGothic.woff2
# The icons, each drawn at its own size: a launcher's 48 px at 1×, 1.5×,
# 2×, 3× and 4×, a home screen's 60 px at 3× (180), and 512 for a splash.
icon_sizes=(48 72 96 144 180 192 512)
"$write_page" "$site" "$font_file" icon "${icon_sizes[@]}"

"$write_icons" "$work/icons" icon "${icon_sizes[@]}"
cp "$work/icons/scalable/apps/icon.svg" "$site/icon.svg"
for size in "${icon_sizes[@]}"; do
  cp "$work/icons/${size}x${size}/apps/icon.png" "$site/icon-$size.png"
done

# The picture drawn for each density the page's srcset names: the browser
# takes the one for its devicePixelRatio.
"$write_picture" "$site/picture.png"
for scale in 2 3; do
  "$write_picture" --scale "$scale" "$site/picture-${scale}x.png"
done

# The game's face, cut down to what the page shows; typed text may fall
# back to the browser's fonts. Its licence goes beside it.
face=$(fc-match -f '%{file}' 'IPAPGothic:style=Regular')
[[ $(fc-match -f '%{family}' 'IPAPGothic') == *IPAPGothic* ]] ||
  { echo "IPAPGothic is not installed (fonts-ipafont-gothic)" >&2; exit 1; }
pyftsubset "$face" --text-file="$site/shown-text.txt" --flavor=woff2 \
  --output-file="$site/$font_file" --layout-features='*' --no-hinting
rm "$site/shown-text.txt"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$site/IPAPGothic-LICENSE.txt"

cp "$wasm/web/irotsumi.js" "$wasm/web/irotsumi.wasm" "$site/"

# The service worker keeps every file of the site, and the page's address.
"$here/write-service-worker.sh" "$here/page/service_worker.js" "$site"
