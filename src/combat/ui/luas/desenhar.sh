#!/usr/bin/env bash
# Draws the thirty moon pictures lua_00.png .. lua_29.png with ImageMagick, one per phase
# day: 0 the full moon, about 15 the new moon, the waning days lit on the left and the
# waxing ones on the right. The PNGs are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"
C=/usr/bin/convert
[ -x "$C" ] || C=convert
c() { "$C" "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }

for f in $(seq 0 29); do
  # The lit part: the limb on the lit side and the terminator back across, as one polygon.
  pontos=$(awk -v f="$f" 'BEGIN {
    pi = atan2(0, -1); cx = 48; cy = 48; r = 42
    a = 2 * pi * f / 29.5; k = cos(a); s = (sin(a) > 0) ? -1 : 1
    for (i = 0; i <= 36; i++) { t = -pi / 2 + pi * i / 36; printf "%.2f,%.2f ", cx + s * r * cos(t), cy + r * sin(t) }
    for (i = 36; i >= 0; i--) { t = -pi / 2 + pi * i / 36; printf "%.2f,%.2f ", cx - s * k * r * cos(t), cy + r * sin(t) }
  }')
  c -size 96x96 xc:none \
    -fill '#272B36' -stroke '#5C6270' -strokewidth 2 -draw 'circle 48,48 48,6' \
    \( -size 96x96 xc:none -stroke none -fill '#F2E6B8' -draw 'circle 48,48 48,6' \
       -fill '#D8CB9A' -draw 'circle 36,34 36,41' -draw 'circle 58,60 58,64' -draw 'circle 62,30 62,33' \
       \( -size 96x96 xc:black -fill white -draw "polygon $pontos" \) \
       -alpha off -compose copy_opacity -composite \) \
    -compose over -composite \
    -fill none -stroke '#5C6270' -strokewidth 2 -draw 'circle 48,48 48,6' \
    "$(printf 'lua_%02d.png' "$f")"
done
