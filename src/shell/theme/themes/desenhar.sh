#!/usr/bin/env bash
# Draws the theme pictures into img/ with ImageMagick. The PNGs are committed; run this
# again only to change them.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p img
c() { convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }

# Backgrounds: parchment for Medieval, plain paper for Outline.
c -seed 11 -size 256x256 xc: +noise Random -virtual-pixel tile -blur 0x12 -colorspace gray -auto-level +level-colors '#D9BC8E','#F7EBD3' -colors 48 img/fundo_m.png
c -size 64x64 xc:'#ECE9E1' img/fundo_o.png

# Button faces.
c -size 260x60 gradient:'#753810'-'#4A2206' \
  \( -size 260x60 xc:black -fill white -draw 'roundrectangle 0,0 259,59 10,10' \) \
  -alpha off -compose copy_opacity -composite \
  -fill none -stroke '#3D1C05' -strokewidth 2 -draw 'roundrectangle 1,1 258,58 10,10' img/botao_m.png
c -size 260x60 xc:none -fill '#ECE9E1' -stroke black -strokewidth 2 \
  -draw 'roundrectangle 1,1 258,58 29,29' img/botao_o.png

# Logos: a twenty-sided die beside the name.
dado() { # $1 fill, $2 stroke, $3 text colour
  echo "-fill $1 -stroke $2 -strokewidth 4 -draw \"polygon 60,8 108,35 108,91 60,118 12,91 12,35\"
        -fill none -draw \"polygon 60,30 92,84 28,84\" -draw \"line 60,8 60,30\" -draw \"line 108,91 92,84\"
        -draw \"line 12,91 28,84\" -stroke none -fill $3 -font DejaVu-Serif-Bold -pointsize 22
        -draw \"text 47,72 '20'\""
}
eval c -size 340x128 xc:none $(dado "'#D99C6F'" "'#8B4513'" "'#5A2A08'") \
  -fill "'#8B4513'" -stroke "'#5A2A08'" -strokewidth 1 -font DejaVu-Serif-Bold -pointsize 64 \
  -draw "\"text 128,86 'Tavro'\"" img/logo_m.png
eval c -size 340x128 xc:none $(dado "'#ECE9E1'" black black) \
  -fill black -stroke none -font DejaVu-Sans -pointsize 64 -draw "\"text 128,86 'Tavro'\"" img/logo_o.png

# Wait pictures: the die alone.
eval c -size 120x128 xc:none $(dado "'#D99C6F'" "'#8B4513'" "'#5A2A08'") -resize 96x96 img/aguarde_m.png
eval c -size 120x128 xc:none $(dado "'#ECE9E1'" black black) -resize 96x96 img/aguarde_o.png

# Icons, 64 x 64. Medieval: filled seals; Outline: black line drawings.
selo() { # file, fill, symbol drawing arguments...
  local out=$1 cor=$2; shift 2
  c -size 64x64 xc:none -fill "$cor" -stroke '#5A2A08' -strokewidth 3 -draw 'circle 32,32 32,3' \
    -stroke '#FBF3E4' -strokewidth 6 -fill none "$@" "$out"
}
linha() { # file, symbol drawing arguments...
  local out=$1; shift
  c -size 64x64 xc:none -fill none -stroke black -strokewidth 3 -draw 'circle 32,32 32,4' \
    -strokewidth 5 "$@" "$out"
}
x=(-draw 'line 21,21 43,43' -draw 'line 43,21 21,43')
v=(-draw 'polyline 18,33 28,43 46,22')
sinal() { echo "-stroke none -fill $1 -font DejaVu-Sans-Bold -pointsize 42 -gravity center -annotate +0+1 $2"; }
read -ra excl_m <<<"$(sinal '#FBF3E4' '!')"; read -ra perg_m <<<"$(sinal '#FBF3E4' '?')"
read -ra excl_o <<<"$(sinal black '!')"; read -ra perg_o <<<"$(sinal black '?')"
selo img/ImgRaros_1.png '#8E1B10' "${x[@]}"
selo img/ImgRaros_12.png '#C27A12' "${excl_m[@]}"
selo img/ImgRaros_17.png '#6B4A2B' "${perg_m[@]}"
selo img/ImgRaros_32.png '#3D6B1F' "${v[@]}"
linha img/OutRaros_1.png "${x[@]}"
linha img/OutRaros_12.png "${excl_o[@]}"
linha img/OutRaros_17.png "${perg_o[@]}"
linha img/OutRaros_32.png "${v[@]}"

# Eyes of the password buttons: 31 closed, 34 open.
olho() { # file, colour, open (1) or closed (0)
  local extra=()
  if [[ $3 == 1 ]]; then extra=(-fill "$2" -draw 'circle 32,32 32,24'); else extra=(-draw 'line 12,52 52,12'); fi
  c -size 64x64 xc:none -fill none -stroke "$2" -strokewidth 4 \
    -draw 'bezier 6,32 32,6 58,32' -draw 'bezier 6,32 32,58 58,32' "${extra[@]}" "$1"
}
olho img/ImgRaros_31.png '#8B4513' 0
olho img/ImgRaros_34.png '#8B4513' 1
olho img/OutRaros_31.png black 0
olho img/OutRaros_34.png black 1

# Button glyphs: 8 confirm, 6 refuse.
c -size 64x64 xc:none -fill none -stroke '#FBF3E4' -strokewidth 8 -draw 'polyline 12,34 26,48 52,18' img/ImgIComuns_8.png
c -size 64x64 xc:none -fill none -stroke '#FBF3E4' -strokewidth 8 -draw 'line 16,16 48,48' -draw 'line 48,16 16,48' img/ImgIComuns_6.png
c -size 64x64 xc:none -fill none -stroke '#0000FF' -strokewidth 6 -draw 'polyline 12,34 26,48 52,18' img/OutIComuns_8.png
c -size 64x64 xc:none -fill none -stroke black -strokewidth 6 -draw 'line 16,16 48,48' -draw 'line 48,16 16,48' img/OutIComuns_6.png

# The drop-down arrow of the lists to choose from.
c -size 10x6 xc:none -fill '#8B4513' -stroke none -draw 'polygon 0,0 10,0 5,6' img/seta_m.png
c -size 10x6 xc:none -fill black -stroke none -draw 'polygon 0,0 10,0 5,6' img/seta_o.png
