#!/usr/bin/env bash
# Draws the pictures the server's file folder starts with: a few tokens and scene objects
# (200 px) and their thumbnails (80 px), one coloured disc or tile with an initial each.
# The PNGs are committed and built into tavro-server; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"
C=/usr/bin/convert
[ -x "$C" ] || C=convert
c() { "$C" "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }

# kind (Tokens/Assets), path inside the store, colour, letter
desenha() {
  local tipo=$1 url=$2 cor=$3 letra=$4 mini
  [[ $tipo == Tokens ]] && mini=TTumbs || mini=ATumbs
  mkdir -p "$tipo$(dirname "$url")" "$mini$(dirname "$url")"
  if [[ $tipo == Tokens ]]; then
    c -size 200x200 xc:none -fill "$cor" -stroke '#222222' -strokewidth 6 -draw 'circle 100,100 100,8' \
      -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 96 -gravity center -annotate +0+0 "$letra" \
      "$tipo$url"
  else
    c -size 200x200 xc:none -fill "$cor" -stroke '#222222' -strokewidth 6 -draw 'roundrectangle 10,10 190,190 24,24' \
      -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 96 -gravity center -annotate +0+0 "$letra" \
      "$tipo$url"
  fi
  c "$tipo$url" -resize 80x80 "$mini$url"
}

desenha Tokens /Humanoides/Elfos/elfa-arqueira.png '#2E7D32' E
desenha Tokens /Humanoides/Elfos/elfo-mago.png '#1565C0' M
desenha Tokens /Humanoides/Anoes/anao-guerreiro.png '#8D6E63' A
desenha Tokens /HumanoideMonstruoso/minotauro.png '#6D4C41' H
desenha Tokens /Dragoes/dragao-vermelho.png '#C62828' D
desenha Tokens /Mortos-Vivos/Esqueletos/esqueleto.png '#9E9E9E' S
desenha Assets /Moveis/mesa.png '#795548' T
desenha Assets /Tesouros/bau.png '#F9A825' B
