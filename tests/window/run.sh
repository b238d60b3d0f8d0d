#!/usr/bin/env bash
# Starts the game in a window, lets it draw its title screen, saves a screenshot, checks it.
set -euo pipefail
game=$1 check=$2 out=$3
rm -rf "$out/user" && mkdir -p "$out/user"
"$game" --userdir "$out/user" --screenshot "$out/title.png" --screenshot-after 1.5
"$check" "$out/title.png"
