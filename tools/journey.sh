#!/usr/bin/env bash
# Writes the whole journey as one replay: from the title's play button through every chapter's
# walkthrough to the end screen and back to the title. The same file plays headless (a test) and
# in a window at real speed:
#   tools/journey.sh > /tmp/journey.txt
#   build/travelume --userdir /tmp/fresh --replay /tmp/journey.txt            # a window
#   build/travelume --userdir /tmp/fresh --replay /tmp/journey.txt --headless
set -euo pipefail
rooms="$(cd "$(dirname "$0")/../rooms" && pwd)"
cat <<'HEAD'
# The journey from a fresh record: the title, the carousel's first card, then chapter by chapter.
wait 0.5
tap playBtn
wait 0.8
expect screen ChapterMenu
tap 480,300
wait 0.2
HEAD
for n in $(seq 1 20); do
  echo "# --- chapter $n"
  cat "$rooms/room$n/walkthrough.txt"
  echo
  # The exit zooms out; the next chapter begins once it is over.
  [ "$n" -lt 20 ] && echo "wait 0.4" && echo "expect chapter $((n + 1))"
done
cat <<'TAIL'
# --- the end of the journey
expect screen EndScreen
expect record curChapter 20
tap EndScreen/proceed
wait 0.3
expect screen MoreMenu
TAIL
