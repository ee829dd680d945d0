# Screenshots of the cats' screens, in Japanese and in Korean: the town map with the visiting
# cat's icon and the next one's countdown, the card game in the middle of play with its heart
# gauge, the moment the cat is won and the advert after it, the cat room with several cats, a
# cat's details and the meal list. With CATS_SHOTS set to a folder, the pictures are copied there.
set -euo pipefail

shots() {
  local lang=$1 tag=$2
  cat > "$WORK/$tag.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
set MyHelp[9] 1
set Neko_Map_Cnt 2
set Neko_Map_Date 2,1,3
set Neko_Level 1,-1,-2,-2,2,-2,-2,-2,-2,1
set Neko_Hart_Cnt[1] 12
call RootManager ScreenChange 2
wait 2
call CafeManager Main_Close
call MapMangaer Main_Open
wait 0.5
shot $WORK/$tag-map.png
tap Btn_Cat
wait 1.5
tap Bood
tap Bood
tap Bood
tap Bood
wait 0.7
tap Card_0
tap Card_5
wait 2
tap Card_10
tap Card_15
wait 0.4
shot $WORK/$tag-cards.png
set Neko_Hart_Cnt[1] 31
wait 2
tap Card_3
tap Card_12
wait 3.6
shot $WORK/$tag-won.png
wait 3
tap Bood
tap Bood
wait 0.7
shot $WORK/$tag-advert.png
wait 5
tap Ad_Card_Close
wait 0.5
shot $WORK/$tag-wait.png
call MapMangaer Main_Close
set Neko_Level 3,1,2,1,5,1,1,4,1,2
set Neko_Tai_Cnt 20,5,15,0,20,10,20,3,20,8
set Neko_Level_Cnt 10,5,30,0,0,10,1,100,19,2
set N_Seki 1,6,-1,-1
set MoneyPoint 20000
call CatRoomManager cat_Open
wait 1
shot $WORK/$tag-room.png
tap Cat_2
wait 1
shot $WORK/$tag-details.png
tap Btn_Gohan
frames 10
shot $WORK/$tag-meals.png
SCRIPT
  "$WHISK" --headless --save "$WORK/$tag.db" --settings /dev/null --lang "$lang" \
      --clock 2026-12-22T09:00:00 --seed 2 --script "$WORK/$tag.txt" > "$WORK/$tag.out"
}

shots ja-JP ja
shots ko-KR ko

for f in "$WORK"/*.png; do
  header=$(od -An -tx1 -N24 "$f" | tr -d ' \n')
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "$f is not a PNG" >&2; exit 1; }
  [ "${header:32:16}" = "000002d000000500" ] || { echo "$f is not 720 x 1280" >&2; exit 1; }
done
[ "$(ls "$WORK"/*.png | wc -l)" -eq 16 ] || { echo "shots are missing" >&2; exit 1; }
if [ -n "${CATS_SHOTS:-}" ]; then cp "$WORK"/*.png "$CATS_SHOTS"/; fi
