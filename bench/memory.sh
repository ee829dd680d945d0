#!/usr/bin/env bash
# Peak memory (the largest resident set, as GNU time reports it) of the game on a first start
# through the title, the opening story and the cafe (bench/routes/tour.txt up to the cafe), and
# along the whole tour (then the ending, the title's language panel and the cafe again).
# Headless and in a window (under Xvfb), each on an empty data folder (sheets drawn and sounds
# made as on a first start) and then on the one it left (a later start).
# Goals, for the first start's route: a window under 150 MB, headless under 120 MB.
#
# The window runs without a sound device, as on a machine without one: music plays through the
# General MIDI soundfont, which the music library loads whole once a piece plays (some 140 MB
# more). Needs GNU time (Debian package time) and, for the window, xvfb-run (package xvfb).
#
#   bench/memory.sh [WHISK]      (WHISK: build/release/whisk)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
whisk=${1:-$here/../build/release/whisk}
command -v /usr/bin/time >/dev/null || { echo "bench/memory.sh needs GNU time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data

sed '/first start has reached the cafe/q' "$here/routes/tour.txt" >"$work/cafe.txt"

peak() {  # MODE START ROUTE: prints the peak in MB
  local mode=$1 start=$2 route=$3 out=$work/time.txt
  [ "$start" = first ] && rm -rf "$XDG_DATA_HOME"
  rm -f "$work"/save.db*
  local run=("$whisk" --save "$work/save.db" --settings /dev/null --lang en-US --script "$route")
  if [ "$mode" = headless ]; then
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy /usr/bin/time -v -o "$out" "${run[0]}" --headless \
      "${run[@]:1}" >/dev/null
  else
    SDL_AUDIODRIVER=none xvfb-run -a -s "-screen 0 1080x1920x24" /usr/bin/time -v -o "$out" \
      "${run[@]}" >/dev/null 2>&1
  fi
  awk '/Maximum resident/ { printf "%.0f", $NF / 1024 }' "$out"
}

for mode in headless window; do
  if [ $mode = window ] && ! command -v xvfb-run >/dev/null; then
    echo "window: skipped (no xvfb-run; Debian package xvfb)"
    continue
  fi
  for route in "$work/cafe.txt" "$here/routes/tour.txt"; do
    first=$(peak $mode first "$route")
    later=$(peak $mode later "$route")
    name=$([ "$route" = "$work/cafe.txt" ] && echo "to the cafe" || echo "the tour")
    echo "$mode, $name: first start $first MB, later start $later MB"
  done
done
