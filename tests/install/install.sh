#!/usr/bin/env bash
# A staged install holds the program, its desktop entry, icons, metainfo,
# manual page, copyright and changelog, each valid for its checker, and the
# Debian package builds with its run-time dependencies declared and passes
# lintian.
#   install.sh BUILD-FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
share=usr/share
for file in usr/bin/quenvalle $share/applications/quenvalle.desktop \
            $share/metainfo/invalid.quenvalle.quenvalle.metainfo.xml \
            $share/icons/hicolor/scalable/apps/quenvalle.svg $share/man/man1/quenvalle.1.gz \
            $share/doc/quenvalle/copyright $share/doc/quenvalle/changelog.Debian.gz; do
    [ -f "$work/stage/$file" ] || fail "missing $file"
done
[ -x "$work/stage/usr/bin/quenvalle" ] || fail "the program is not executable"

desktop="$work/stage/$share/applications/quenvalle.desktop"
grep -qx 'Name=Quenvalle' "$desktop" || fail "desktop entry name"
grep -qx 'Categories=Utility;' "$desktop" || fail "desktop entry category"
grep -qx 'Keywords=番茄;计时;工作记录;pomodoro;timer;' "$desktop" || fail "desktop entry keywords"
grep -q '^Name\[zh_CN\]=.*番茄' "$desktop" || fail "no Chinese name in the desktop entry"
grep -q '^Comment\[zh_CN\]=番茄' "$desktop" || fail "no Chinese comment in the desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# What software centres read: valid without the network, both summaries.
metainfo="$work/stage/$share/metainfo/invalid.quenvalle.quenvalle.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<summary>Pomodoro' "$metainfo" && grep -q '<summary xml:lang="zh_CN">番茄' "$metainfo" ||
    fail "the metainfo lacks the English or the Chinese summary"

for size in 16 22 24 32 48 64 128; do
    icon="$work/stage/$share/icons/hicolor/${size}x$size/apps/quenvalle.png"
    [ "$(identify -format '%wx%h %[channels]' "$icon")" = "${size}x$size srgba" ] ||
        fail "the ${size}x$size icon is not ${size}x$size RGBA"
done

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/quenvalle_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libboost-regex libacl1 libattr1 fonts-noto-cjk qt6-qpa-plugins \
              qt6-translations-l10n; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
[[ "$contents" == *' ./usr/bin/quenvalle'* ]] || fail "the package lacks the program"
# Debian's own checks: no error and no warning (the overrides installed with
# the package say why each is overridden); the program comes stripped.
lint=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lint"
printf '%s\n' "$lint" | grep -v 'root privileges' || true
dpkg-deb -x "$deb" "$work/deb"
file "$work/deb/usr/bin/quenvalle" | grep -q ', stripped' || fail "the packaged program is not stripped"
# Every dependency resolves on this Debian: a simulated install.
simulation=$(apt-get install -s "$deb" 2>&1) || fail "apt-get cannot install the package: $simulation"
[[ "$simulation" == *'Inst quenvalle '* ]] || fail "apt-get would not install the package: $simulation"
echo "1 passed, 0 failed"
