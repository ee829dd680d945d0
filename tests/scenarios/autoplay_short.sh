#!/usr/bin/env bash
# The scripted player's short form: from a new game it follows the tutorial's finger and
# otherwise plays through the real controls alone (serving by drag, cooking, developing,
# shopping) until the café reaches level 8, within a game hour. Its log shows what it did; each
# of these must have happened on the way.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
python3 "$here/tools/autoplay" --whisk "$WHISK" --save "$WORK/save.db" --log "$WORK/log" \
  --until-level 8 --max-hours 1 > "$WORK/out" || { cat "$WORK/out" "$WORK/log" >&2; exit 1; }
for kind in finger cook collect develop buy goal; do
  grep -q " $kind " "$WORK/log" || { echo "no $kind in the player's log" >&2; cat "$WORK/log" >&2; exit 1; }
done
grep -q ' level level=8 ' "$WORK/log"
