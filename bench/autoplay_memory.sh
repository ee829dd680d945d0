#!/usr/bin/env bash
# Peak memory of a whole run to the ending: the scripted player (tools/autoplay) plays a new game
# to the ending at café level 50, with the app closed and started again now and then; each start
# of the game runs under GNU time, and the largest
# resident set of any start is the figure. Headless, on an empty data folder (the first start
# draws the sprite sheets and makes the sounds). Goal: under 150 MB.
#
#   bench/autoplay_memory.sh [WHISK]      (WHISK: build/release/whisk)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
whisk=$(realpath "${1:-$here/../build/release/whisk}")
command -v /usr/bin/time >/dev/null || { echo "bench/autoplay_memory.sh needs GNU time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# The player starts the game through this, so every start is weighed.
cat > "$work/whisk" <<SCRIPT
#!/usr/bin/env bash
exec /usr/bin/time -f %M -a -o "$work/peaks.txt" "$whisk" "\$@"
SCRIPT
chmod +x "$work/whisk"
python3 "$here/../tools/autoplay" --whisk "$work/whisk" --save "$work/save.db" --log "$work/log"
grep -E "^[0-9]+$" "$work/peaks.txt" | sort -n | awk '{ kb = $1 } END { printf "peak memory of a run to the ending: %.0f MB (%d starts)\n", kb / 1024, NR }'
