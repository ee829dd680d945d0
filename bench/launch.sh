#!/usr/bin/env bash
# Launch to an interactive title, headless: the whole process of `whisk --headless` running
# bench/routes/to_title.txt (the logo, then the title taking taps) and ending there, timed over
# RUNS runs. By default a later start: the runs share a data folder, filled first with every
# sheet and sound a start makes (a short run draws in the background only what it has time for,
# so runs that are not counted go on until one adds nothing). With --first-start every run
# starts on an empty one. Prints the median, fastest and slowest in milliseconds.
# Goal: 150 ms or less for a later start. The per-user data folder is left alone.
#
#   bench/launch.sh [--first-start] [WHISK] [RUNS]     (WHISK: build/release/whisk, RUNS: 9)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
first=0
if [ "${1:-}" = --first-start ]; then
  first=1
  shift
fi
whisk=${1:-$here/../build/release/whisk}
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

launch() {
  [ $first -eq 1 ] && rm -rf "$XDG_DATA_HOME"
  rm -f "$work"/save.db*
  "$whisk" --headless --save "$work/save.db" --settings /dev/null --lang en-US \
    --script "$here/routes/to_title.txt" >/dev/null
}

kept() { { find "$XDG_DATA_HOME" -type f 2>/dev/null || true; } | wc -l; }
before=-1
for ((i = 0; i < 30 && $(kept) != before; i++)); do
  before=$(kept)
  launch
done
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  launch
  times+=($((($(date +%s%N) - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
kind=$([ $first -eq 1 ] && echo "first start" || echo "later start")
echo "launch to an interactive title, headless, $kind: median ${sorted[$((runs / 2))]} ms" \
  "(fastest ${sorted[0]}, slowest ${sorted[$((runs - 1))]}, $runs runs)"
