#!/usr/bin/env bash
# The part-timer through a real run: hired at café level 8 through the simulated advert network
# (the assistant explains her the first time, then asks), she serves on the floor; the game quits,
# and starts again five minutes later, when what she sold meanwhile is in the pools and on the
# reward pop-ups; a suspended app's time is settled at its resume the same way. Screenshots, in
# English: her panel and her figure serving, the pop-up of the money earned away, the kitchen's
# advert button. With BAITO_SHOTS set to a folder, the pictures are also copied there.
set -euo pipefail

run() {
  "$WHISK" --headless --settings /dev/null --lang en-US --seed 3 --save "$WORK/save.db" "$@"
}

cat > "$WORK/hire.txt" <<EOF
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
set MyHelp 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1,1,1
set CafeLevel 10
set CafeLevel_Mae 10
set ReviewCnt 1
set My_Chair 0,0,0,0
set My_Desk 0,0,0,0
set Kaihatu_Ryouri[14] 1
set Ryouri_Cnt[0] 20
set Ryouri_Cnt[14] 20
set Neko_Level[4] 1
set N_Seki 4,-1,-1,-1
set CafeOpen 1
call RootManager ScreenChange 2
wait 1
get Baito_Ugoki
text Text_Cnt
# The first press: the assistant explains, five lines, then asks.
tap Btn_Baito
wait 5
tap Bood
wait 5
tap Bood
wait 5
tap Bood
wait 5
tap Bood
wait 5
tap Bood
wait 1
dialogues
text "MasegeAlert View/Panel/Message"
ads
tap "MasegeAlert View/Panel/Buttons/OKButton"
wait 16
ads
get Baito_Ugoki
text Text_Cnt
# Her panel out and her figure at a table she serves.
wait 0.9
tap Btn_Baito
wait 1
shot $WORK/baito_serving.png
wait 20
get Pool_Money
get MoneyPoint
quit
EOF
run --clock 2026-12-22T09:00:00 --script "$WORK/hire.txt" > "$WORK/hire.out"
diff -u - "$WORK/hire.out" <<'EOF'
Baito_Ugoki = 2
text Text_Cnt = "I'm gonna need a part-time job."
dialogue 127
text MasegeAlert View/Panel/Message = "You can help us with our video ads. Would you like some help? (If you hand out food while helping out, you get more cafe points.)"
ad initialise
ad configure child-directed unspecified, 1 test devices
ad interstitial load
ad banner load
ad banner hide
ad rewarded load
ad interstitial loaded
ad banner loaded
ad rewarded loaded
ad rewarded load
ad banner show
ad rewarded loaded
ad rewarded show
ad rewarded opening
ad rewarded earned
ad notify Ad_Move_End to KoukokuBaitoMangaer
ad rewarded closed
ad rewarded load
ad notify Ad_Move_Close to KoukokuBaitoMangaer
Baito_Ugoki = 1
text Text_Cnt = "0:06:59"
Pool_Money = 0
MoneyPoint = 1300
EOF

# The moment the quit saved, read back from the store: the next start comes five minutes after.
echo "store baito_Time" > "$WORK/peek.txt"
quit_ticks=$(run --script "$WORK/peek.txt" | sed -n 's/^store baito_Time = "\([0-9]*\)"$/\1/p')
[ -n "$quit_ticks" ] || { echo "no quit moment in the store" >&2; exit 1; }
# Ticks count 100 ns from the year 1; the clock takes whole seconds of the same calendar.
quit_clock=$(date -u -d "@$((quit_ticks / 10000000 - 62135596800))" +%Y-%m-%dT%H:%M:%S)

cat > "$WORK/back.txt" <<EOF
clock +300
wait 2.1
tap BtnStart
wait 1
scene
# Still on her shift: the five minutes are settled into the pools, the money shows first.
get Baito_Ugoki
get KeikaTime
get Ryouri_Cnt[0]
get Ryouri_Cnt[14]
get Pool_Point
text CafeMainCanvas/GetMangaer/Get_Money/GetText
get MoneyPoint
shot $WORK/baito_away_popup.png
wait 3
text CafeMainCanvas/GetMangaer/Get_Cafe/GetText
get Pool_Money
get Pool_Point
wait 3
# A minute with the app suspended is settled when it resumes, and shown at once.
pause
clock +60
resume
frames 1
get Pool_Point
text CafeMainCanvas/GetMangaer/Get_Money/GetText
wait 6
# The kitchen's advert button, at level 8, comes with an advert ready.
call CafeManager Main_Close
call CookManager Main_Open
wait 3
get Cook_Ugoki
shot $WORK/baito_kitchen_button.png
EOF
run --clock "$quit_clock" --script "$WORK/back.txt" > "$WORK/back.out"
diff -u - "$WORK/back.out" <<'EOF'
scene Game
Baito_Ugoki = 1
KeikaTime = 2
Ryouri_Cnt[0] = 13
Ryouri_Cnt[14] = 10
Pool_Point = 36
text CafeMainCanvas/GetMangaer/Get_Money/GetText = "3,400$"
MoneyPoint = 4700
text CafeMainCanvas/GetMangaer/Get_Cafe/GetText = "36CafeP"
Pool_Money = 0
Pool_Point = 0
Pool_Point = 8
text CafeMainCanvas/GetMangaer/Get_Money/GetText = "600$"
Cook_Ugoki = 1
EOF

for shot in baito_serving baito_away_popup baito_kitchen_button; do
  header=$(od -An -tx1 -N24 "$WORK/$shot.png" | tr -d ' \n')
  [ "${header:32:16}" = "000002d000000500" ] || { echo "$shot is not a 720 x 1280 PNG" >&2; exit 1; }
  if [ -n "${BAITO_SHOTS:-}" ]; then cp "$WORK/$shot.png" "$BAITO_SHOTS/"; fi
done
