#!/usr/bin/env bash
# The café reaches level 50: a customer at level 49, one point short, is served a waffle by a
# drag; its coin, touched, flies to the score display and the café levels up, the level's pop-up
# plays, and the ending's cover leads to the ending story. The first run is killed while the
# story plays: the store already holds level 50 (the whole state was saved when the cover
# started). The next run finds the ending still unseen, plays it again to its end and returns
# to the game, and is killed there: the run after it finds level 50 and the ending seen.
set -euo pipefail
flags=(--headless --settings /dev/null --lang en-US --clock 2026-12-22T09:00:00 --seed 2
       --save "$WORK/save.db")

# Every line of the ending read by taps on the board until the game is back.
read_story() {
  for _ in $(seq 1 90); do
    printf 'try tap Bood\nwait 0.3\n'
  done
}

cat > "$WORK/first.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
set MyHelp[10] 1
set MyHelp[11] 1
set ReviewCnt 2
set Neko_Map_Cnt 1
set CafeLevel 49
set CafeLevel_Mae 49
set CafePoint 539
set Kaihatu_Ryouri[14] 1
set Ryouri_Cnt[14] 3
set Neko_Level[4] 1
set N_Seki 4,-1,-1,-1
set CafeOpen 0
call RootManager ScreenChange 2
frames 2
# One customer waits for its waffle.
set K_Seki 0,-1,-1,-1
set K_Target 1,0,0,0
set K_Ugoki 4,0,0,0
set K_Menu0 14
set CafeTimeManger._kyaku_Cnt 14,0,0,0
frames 3
drag Ryouri_On0 Kyaku0
get CafePoint
get ScoreManager._cafePoint
wait 0.2
tap Cafe_Coin1
wait 1.1
get CafeLevel
get CafePoint
get ScoreManager._cafePoint
get GetMangaer._moveChk
wait 0.4
text CafeMainCanvas/GetMangaer/Get_Level/GetText
wait 2.2
get GetMangaer._moveChk
get Review_Ending
store cafeLevel
store cafeLevel_Mae
store story1
wait 1.2
scene
wait 2
SCRIPT
"$WHISK" "${flags[@]}" --script "$WORK/first.txt" > "$WORK/first.out"
diff -u - "$WORK/first.out" <<'OUT'
CafePoint = 540
ScoreManager._cafePoint = 539
CafeLevel = 50
CafePoint = 0
ScoreManager._cafePoint = 0
GetMangaer._moveChk = false,false,false,false,true,false
text CafeMainCanvas/GetMangaer/Get_Level/GetText = "49⇒50"
GetMangaer._moveChk = false,false,false,false,false,false
Review_Ending = true
store cafeLevel = 50
store cafeLevel_Mae = 50
store story1 = 0
scene Story
OUT

{
  printf 'store cafeLevel\nstore story1\nwait 2.1\ntap BtnStart\nwait 1.2\nscene\n'
  printf '# The ending, still unseen, comes as the café opens.\nwait 4\nscene\n'
  read_story
  printf 'scene\nget CafeLevel\nget Story\nstore story1\n'
} > "$WORK/second.txt"
"$WHISK" "${flags[@]}" --script "$WORK/second.txt" | grep -v '^try failed' > "$WORK/second.out"
diff -u - "$WORK/second.out" <<'OUT'
store cafeLevel = 50
store story1 = 0
scene Game
scene Story
scene Game
CafeLevel = 50
Story = 1,1
store story1 = 1
OUT

printf 'store cafeLevel\nstore story1\nwait 2.1\ntap BtnStart\nwait 1.2\nscene\nwait 4\nscene\n' \
  > "$WORK/third.txt"
"$WHISK" "${flags[@]}" --script "$WORK/third.txt" > "$WORK/third.out"
diff -u - "$WORK/third.out" <<'OUT'
store cafeLevel = 50
store story1 = 1
scene Game
scene Game
OUT
