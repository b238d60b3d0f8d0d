#!/usr/bin/env bash
# Starts the game in a window, lets it draw its title screen, saves a screenshot, checks it.
set -euo pipefail
game=$1 check=$2 out=$3
rm -rf "$out/user" && mkdir -p "$out/user"
# The system's GL driver keeps memory of its own until exit; the leak checker's verdict on the
# game's own memory comes from every other test.
export SDL_VIDEODRIVER=x11 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
"$game" --userdir "$out/user" --screenshot "$out/title.png" --screenshot-after 1.5
"$check" "$out/title.png"
