#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, once: a 64-bit Windows with
# a Chinese font that Wine draws cleanly at 9 points (Droid Sans Fallback, all
# outlines, where WenQuanYi's embedded bitmaps come out with strokes
# missing), standing in for 宋体 and 黑体; and Wine's own Tahoma, in which
# Wine draws its dialogs and message boxes (this Wine does not find it in
# fonts-wine's folder by itself, and draws every Latin letter as a box).
#   wine-prefix.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "$1")
[ -e "$prefix/.ready" ] && exit 0

source "$(dirname "$0")/wine-env.sh" "$prefix"
rm -rf "$prefix"
"$WINE" wineboot -i
cp /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf /usr/share/wine/fonts/tahoma.ttf \
    /usr/share/wine/fonts/tahomabd.ttf "$prefix/drive_c/windows/Fonts/"
font="Droid Sans Fallback"
replacements=$(mktemp --suffix=.reg)
# regedit reads a .reg file as UTF-16 (with its byte-order mark), or else in
# the ANSI code page, which would garble the Chinese names.
iconv -f UTF-8 -t UTF-16 >"$replacements" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"="$font"
"SimSun"="$font"
"新宋体"="$font"
"NSimSun"="$font"
"黑体"="$font"
"SimHei"="$font"
"微软雅黑"="$font"
"Microsoft YaHei"="$font"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]
"Droid Sans Fallback (TrueType)"="DroidSansFallbackFull.ttf"
REG
"$WINE" regedit /S "$(winepath_of "$replacements")"
rm -f "$replacements"
"$WINESERVER" -w
touch "$prefix/.ready"
