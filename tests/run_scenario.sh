#!/usr/bin/env bash
# Runs one scenario. A NAME.txt script's first lines may hold the game's flags as "#! FLAGS";
# its output must equal NAME.out. A NAME.sh scenario runs with $WHISK and a scratch $WORK.
set -euo pipefail
export WHISK="$1"
scenario="$2"
export WORK
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

case "$scenario" in
  *.sh)
    exec bash "$scenario"
    ;;
  *.txt)
    flags=$(sed -n 's/^#! //p' "$scenario" | tr '\n' ' ')
    expected="${scenario%.txt}.out"
    # shellcheck disable=SC2086
    "$WHISK" --headless --save "$WORK/save.db" $flags --script "$scenario" > "$WORK/actual.out"
    if ! diff -u "$expected" "$WORK/actual.out"; then
      echo "scenario output differs from $expected" >&2
      exit 1
    fi
    ;;
esac
