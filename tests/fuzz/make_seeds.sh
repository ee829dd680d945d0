#!/usr/bin/env bash
# make_seeds.sh WHISK OUT: the fuzz targets' seeds, made by real runs of the game so that they
# follow it as it changes. OUT/save_file and OUT/save_values: the save of a first run that reads
# the opening by taps, goes past the tutorial, opens the café, cooks and serves, and saves at a
# pause (the file, and its store listed as `dump store` lists it), and the same save after a
# second run that was killed, with its write-ahead log. OUT/banner_list: banner lists as a server
# sends them. OUT/png: the game's own smallest pictures (`whisk --gallery`) and a banner picture.
set -euo pipefail
whisk=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"/{save_file,save_values,banner_list,png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
flags=(--headless --save "$work/save.db" --settings /dev/null --lang en-US
       --clock 2026-12-22T09:00:00 --seed 3)

{
  echo "wait 2.1"
  echo "tap BtnStart"
  for _ in $(seq 90); do echo "wait 0.3"; echo "try tap Bood"; done
  # What the tutorial opens up as it leads on, its steps marked done: the tabs, a cat in the
  # café, and the café open once there is coffee to sell.
  cat <<'SCRIPT'
scene
set MyHelp 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
set Menu_Btn 1,1,1,1,1
set Neko_Level[4] 1
set N_Seki 4,-1,-1,-1
call RootManager ScreenChange 2
wait 1.5
tap Btn_Menu_Cafe
wait 0.6
tap Btn_Menu2
wait 1.1
tap BtnCook
row RyouriItemTableViewController 0
tap "RyouriAlert View/Panel/Buttons/OKButton"
clock +60
wait 2
drag Kigu0 340,930
wait 1.5
set CafeOpen 1
tap Btn_Menu1
wait 9
try drag Ryouri_On0 Kyaku0
wait 4
pause
resume
quit
SCRIPT
} > "$work/first.txt"
"$whisk" "${flags[@]}" --script "$work/first.txt" | grep -qx "scene Game" ||
  { echo "make_seeds: the first run did not reach the game" >&2; exit 1; }
cp "$work/save.db" "$out/save_file/first_run"
printf 'dump store\n' | "$whisk" "${flags[@]}" --script - > "$out/save_values/first_run"

# The second run is killed once its save is in the write-ahead log, and leaves the log behind.
cat > "$work/second.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 10
try drag Ryouri_On0 Kyaku0
wait 3
pause
resume
wait 86400
SCRIPT
"$whisk" "${flags[@]}" --script "$work/second.txt" > /dev/null &
second=$!
for _ in $(seq 300); do [ -s "$work/save.db-wal" ] && break; sleep 0.1; done
sleep 0.5
kill -KILL "$second"
wait "$second" 2>/dev/null || true
[ -s "$work/save.db-wal" ] || { echo "make_seeds: the second run left no log" >&2; exit 1; }
{
  cat "$work/save.db"
  printf '\n==save.db-wal==\n'
  cat "$work/save.db-wal"
} > "$out/save_file/killed"
printf 'dump store\n' | "$whisk" "${flags[@]}" --script - > "$out/save_values/killed"

# Written with CRLF, as a spreadsheet saves it, and one with the lines a list must not give.
printf 'Kitten Bakery,https://games.example/bakery\r\nWhisker Farm,https://games.example/farm\r\nPaw Post,https://games.example/post\r\n' \
  > "$out/banner_list/three_games.csv"
printf 'A,javascript:alert(1)\nB,file:///etc/passwd\nC,http://games.example/plain\nD\n\nE , https://games.example/e ,x\n' \
  > "$out/banner_list/bad_links.csv"

"$whisk" --gallery "$work/gallery" > /dev/null
ls -S "$work/gallery"/*.png | tail -n 6 | while read -r f; do cp "$f" "$out/png/"; done
python3 "$here/../support/make_png.py" banner "$out/png/banner.png" 0
