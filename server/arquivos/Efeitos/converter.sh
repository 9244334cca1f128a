#!/usr/bin/env bash
# The event sounds the server's file folder starts with: the freely licensed sound effects
# of Debian's freeciv-data (its stdsounds, GPL-2+), each under the name of the sound list it
# fits, converted to mono MP3 (the events layer asks for NAME.mp3). The MP3s are committed and
# built into tavro-server; run this again only to change them. Needs apt-get, oggdec
# (vorbis-tools) and lame.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && apt-get download freeciv-data >/dev/null && dpkg-deb -x freeciv-data_*.deb x)
src="$tmp/x/usr/share/games/freeciv/stdsounds"
# file of the sound list, freeciv's sound
while read -r arquivo origem; do
  oggdec -Q -o "$tmp/$origem.wav" "$src/$origem.ogg"
  lame --quiet -V 6 -m m --noreplaygain "$tmp/$origem.wav" "$arquivo"
done <<'LISTA'
explosao.mp3 LrgExpl
tirooucanhao.mp3 LrgCan
tirometralhadora.mp3 MgBar1
suspense-passos01.mp3 foot3
LISTA
