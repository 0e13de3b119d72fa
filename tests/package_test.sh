#!/usr/bin/env bash
# Makes the Debian package from the build folder given, unpacks it somewhere else and starts the game in it.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cpack --config "$1/CPackConfig.cmake" -B . -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd >/dev/null
dpkg-deb --extract quillabo_*.deb root
test -s root/usr/share/applications/quillabo.desktop
test -s root/usr/share/icons/hicolor/256x256/apps/quillabo.png
test -s root/usr/share/quillabo/subsets/fallback.ttf

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 120 root/usr/bin/quillabo --data data --debug 2>log &
game=$!
while kill -0 $game 2>/dev/null && ! grep -q 'Scene: HomePage' log; do sleep 0.2; done
kill $game
cat log
grep -q 'Scene: HomePage' log
if grep -qE '^(Warning|Error)' log; then exit 1; fi
