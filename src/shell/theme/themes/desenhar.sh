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
# Switching an action on (2, a play mark) or off (9, a stop mark).
liga_m=(-stroke none -fill '#FBF3E4' -draw 'polygon 25,18 25,46 47,32')
desliga_m=(-stroke none -fill '#FBF3E4' -draw 'rectangle 22,22 42,42')
selo img/ImgRaros_2.png '#3D6B1F' "${liga_m[@]}"
selo img/ImgRaros_9.png '#8E1B10' "${desliga_m[@]}"
linha img/OutRaros_2.png -stroke none -fill black -draw 'polygon 25,18 25,46 47,32'
linha img/OutRaros_9.png -stroke none -fill black -draw 'rectangle 22,22 42,42'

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

# Check box ticks, drawn on the box's light face (a filled box read as a black square).
c -size 28x28 xc:none -fill none -stroke '#5C2E0D' -strokewidth 5 -draw "stroke-linecap round" -draw "stroke-linejoin round" \
  -draw 'polyline 5,15 11,21 23,7' img/marca_m.png
c -size 28x28 xc:none -fill none -stroke black -strokewidth 5 -draw "stroke-linecap round" -draw "stroke-linejoin round" \
  -draw 'polyline 5,15 11,21 23,7' img/marca_o.png

# Character strip glyphs, both themes: light strokes on the Medieval buttons' brown,
# black on Outline's paper. COR stands for the theme's colour.
glifo() { # index, drawing arguments with COR...
  local n=$1; shift
  local m=("${@//COR/#FBF3E4}") o=("${@//COR/black}")
  c -size 64x64 xc:none -fill none -stroke '#FBF3E4' -strokewidth 5 -draw "stroke-linecap round" -draw "stroke-linejoin round" "${m[@]}" img/ImgIComuns_"$n".png
  c -size 64x64 xc:none -fill none -stroke black -strokewidth 5 -draw "stroke-linecap round" -draw "stroke-linejoin round" "${o[@]}" img/OutIComuns_"$n".png
}
glifo 0 -fill COR -stroke none -draw 'polygon 38,4 14,36 30,36 24,60 50,24 34,24 44,4'                 # actions
glifo 2 -draw 'polyline 14,16 30,32 14,48' -draw 'polyline 34,16 50,32 34,48'                            # expand
glifo 29 -draw 'polyline 30,16 14,32 30,48' -draw 'polyline 50,16 34,32 50,48'                           # reduce
glifo 4 -draw 'line 20,44 52,12' -draw 'line 12,34 30,52' -draw 'line 18,46 9,55'                         # attacks
glifo 5 -draw 'roundrectangle 14,8 50,56 4,4' -draw 'line 22,20 42,20' -draw 'line 22,31 42,31' \
  -draw 'line 22,42 35,42'                                                                                # campaign rules
glifo 13 -draw 'circle 32,13 32,7' -draw 'line 32,21 32,40' -draw 'line 15,28 49,28' \
  -draw 'polyline 20,58 32,40 44,58'                                                                      # body slots
glifo 16 -fill COR -stroke none -draw 'ellipse 32,44 12,10 0,360' -draw 'circle 14,28 14,22' \
  -draw 'circle 25,16 25,10' -draw 'circle 39,16 39,10' -draw 'circle 50,28 50,22'                        # allies
glifo 17 -draw 'polygon 14,6 40,6 50,16 50,58 14,58' -draw 'polyline 40,6 40,16 50,16' \
  -draw 'line 22,28 42,28' -draw 'line 22,38 42,38' -draw 'line 22,48 36,48'                               # sheet
glifo 18 -draw 'circle 24,32 24,12' -draw 'circle 40,32 40,12'                                           # shapes
glifo 19 -fill COR -stroke none -draw 'polygon 32,6 38,25 59,25 42,37 48,57 32,45 16,57 22,37 5,25 26,25' # spells
glifo 20 -draw 'circle 32,32 32,5' -draw 'line 32,29 32,47' -fill COR -stroke none -draw 'circle 32,18 32,14' # information
glifo 24 -draw 'line 32,50 32,10' -draw 'polyline 16,26 32,10 48,26' -draw 'line 14,57 50,57'                          # levels
glifo 25 -draw 'circle 32,22 32,9' -draw 'arc 10,38 54,78 180,360'                                       # identity
glifo 28 -draw 'polygon 18,26 46,26 54,56 10,56' -draw 'line 25,26 20,12' -draw 'line 39,26 44,12' \
  -draw 'line 21,17 43,17'                                                                                # items
glifo 32 -strokewidth 7 -draw 'line 16,16 48,48' -draw 'line 48,16 16,48'                                # close
glifo 33 -draw 'rectangle 8,8 56,56' -draw 'line 24,8 24,56' -draw 'line 40,8 40,56' \
  -draw 'line 8,24 56,24' -draw 'line 8,40 56,40'                                                         # tabletop
glifo 9 -draw 'polygon 32,6 55,19 55,45 32,58 9,45 9,19' -draw 'polygon 32,18 45,40 19,40'                 # dice
glifo 14 -draw 'line 16,8 48,8' -draw 'line 16,56 48,56' -draw 'polyline 20,8 20,16 44,48 44,56' \
  -draw 'polyline 44,8 44,16 20,48 20,56'                                                                 # end of turn
glifo 21 -draw 'bezier 6,20 18,12 30,28 42,20 50,14 58,20' -draw 'bezier 6,34 18,26 30,42 42,34 50,28 58,34' \
  -draw 'bezier 6,48 18,40 30,56 42,48 50,42 58,48'                                                        # fog
glifo 22 -draw 'polygon 32,6 58,54 6,54' -draw 'line 32,22 32,38' -fill COR -stroke none -draw 'circle 32,46 32,43' # events
glifo 26 -draw 'circle 32,32 32,20' -draw 'line 32,4 32,12' -draw 'line 32,52 32,60' -draw 'line 4,32 12,32' \
  -draw 'line 52,32 60,32' -draw 'line 12,12 18,18' -draw 'line 46,46 52,52' -draw 'line 52,12 46,18' \
  -draw 'line 12,52 18,46'                                                                                # light points
glifo 27 -draw 'rectangle 6,12 58,52' -draw 'line 6,25 58,25' -draw 'line 6,38 58,38' -draw 'line 24,12 24,25' \
  -draw 'line 44,12 44,25' -draw 'line 14,25 14,38' -draw 'line 34,25 34,38' -draw 'line 52,25 52,38' \
  -draw 'line 24,38 24,52' -draw 'line 44,38 44,52'                                                       # wall
glifo 30 -draw 'circle 32,32 32,8' -draw 'line 32,20 32,44' -draw 'line 20,32 44,32'                      # free token
glifo 31 -draw 'circle 20,22 20,12' -draw 'circle 44,22 44,12' -draw 'circle 32,44 32,34'                 # group
