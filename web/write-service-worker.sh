#!/usr/bin/env bash
# Writes the site's service worker, SITE/sw.js, from its template: the list
# of every file of the site (and the page's address) with each one's
# SHA-256 for the browser to check, and a version drawn from their
# contents, so that any change to the site makes a new worker.
#   write-service-worker.sh TEMPLATE SITE-DIR
set -euo pipefail
template=$(realpath "$1") site=$2

cd "$site"
rm -f sw.js
# shellcheck disable=SC2012  # the build's own names: letters, digits, "-", "."
files=$(ls | LC_ALL=C sort)
# Subresource integrity's form of a digest: "sha256-" and its base64.
integrity() {
  local hex
  hex=$(sha256sum "$1" | cut -c1-64)
  # shellcheck disable=SC2001  # each pair of hex digits as a \x escape
  printf 'sha256-%s' "$(printf '%b' "$(sed 's/../\\x&/g' <<<"$hex")" | base64 -w0)"
}
entry() { printf '{"url":"%s","integrity":"%s"}' "$1" "$(integrity "$2")"; }
list=$(entry ./ index.html; for file in $files; do printf ','; entry "$file" "$file"; done)
# shellcheck disable=SC2086  # one name a word: the site's names have no spaces
version=$(cat $files | sha256sum | cut -c1-16)
sed -e "s|__FILES__|[$list]|" -e "s|__VERSION__|$version|" "$template" >sw.js
