# Screenshots of the town map and its shops, in Japanese and in Traditional Chinese: the map
# with its "new" marks, each shop's list with its keeper behind the counter, and the confirm
# dialog over a list. The Chinese run has the equipment shop selling upgrades. With TOWN_SHOTS
# set to a folder, the pictures are copied there.
set -euo pipefail

shots() {
  local lang=$1 tag=$2 upgrades=$3
  cat > "$WORK/$tag.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.7
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
call RootManager ScreenChange 2
frames 2
set MoneyPoint 150000
set Recipe_Book "1,0,0,-1,-1,2,-1,-1,0,-1,-1"
set New_Recipe_Book[8] 1
set Kigu_Level "1,1,0,0,2,-1,-1,4"
set New_Kigu[2] 1
set MyHelp[17] $upgrades
call MapMangaer Main_Open
frames 30
shot $WORK/$tag-map.png
tap Btn_Book_In
wait 0.7
tap Bood
tap Bood
wait 0.7
shot $WORK/$tag-books.png
tap Btn_Book_Out
wait 0.7
tap Bood
tap Bood
wait 0.7
tap Btn_Interior_In
wait 0.7
tap Bood
tap Bood
wait 0.7
shot $WORK/$tag-interior.png
tap FoodTable
frames 2
shot $WORK/$tag-confirm.png
tap "MasegeAlert View/Panel/Buttons/CancelButton"
frames 2
tap Btn_Interior_Out
wait 0.7
tap Bood
tap Bood
wait 0.7
tap Btn_Kigu_In
wait 0.7
tap Bood
tap Bood
wait 0.7
shot $WORK/$tag-kigu.png
SCRIPT
  "$WHISK" --headless --save "$WORK/$tag.db" --settings /dev/null --lang "$lang" \
      --clock 2026-12-22T09:00:00 --script "$WORK/$tag.txt" > "$WORK/$tag.out"
}

shots ja-JP ja 0
shots zh-TW zh-Hant 1

for f in "$WORK"/*.png; do
  header=$(od -An -tx1 -N24 "$f" | tr -d ' \n')
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "$f is not a PNG" >&2; exit 1; }
  [ "${header:32:16}" = "000002d000000500" ] || { echo "$f is not 720 x 1280" >&2; exit 1; }
done
[ "$(ls "$WORK"/*.png | wc -l)" -eq 10 ] || { echo "shots are missing" >&2; exit 1; }
if [ -n "${TOWN_SHOTS:-}" ]; then cp "$WORK"/*.png "$TOWN_SHOTS"/; fi
