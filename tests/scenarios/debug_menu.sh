# The debug menu of a debug build, driven by taps: opened from its tab at the screen's edge, an
# entry refused and one taken, the speed, an equipment switch, a full stock of coffee, a third
# food table, four cats seated (the café opens with them), the panel closed over the café that
# now serves; then the save reset, which leaves a new game's store and builds the game screen
# again, and the way out to the title. Screenshots of every page in Japanese, and of the
# equipment page in English, whose names follow the game's language while the menu's own words
# stay Japanese (WHISK_SHOTS=DIR keeps the pictures).
set -euo pipefail
export XDG_DATA_HOME="$WORK/data"
flags=(--headless --settings /dev/null --clock 2026-12-22T09:00:00)

# A returning player: the first run goes through the opening once.
cat > "$WORK/first.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
call RootManager ScreenChange 2
wait 1
quit
SCRIPT

cat > "$WORK/menu.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 1
sounds
tap Btn_Debug
frames 1
sounds
shot $WORK/page0.png
tap moneyPoint_text
type 12x
tap Btn_Okane
get MoneyPoint
tap moneyPoint_text
type 12345
tap Btn_Okane
get MoneyPoint
text moneyPoint_text
tap Btn_Saisei_10
get My_timeScale
tap Btn_Saisei_1
tap Btn_Page1
tap Btn_Kigu_OnOff1
get Kigu_Level[1]
get Kigu_Jyoutai[1]
text Btn_Kigu_OnOff1
tap Btn_Recipe_On3
text book_nam
shot $WORK/page1.png
tap Btn_Page2
tap Btn_Drink99
get Ryouri_Cnt[0]
get Desk_Drink
shot $WORK/page2.png
tap Btn_Page3
tap Btn2_Dai_Food3
get Desk_Food_Max
text dai_food_text
shot $WORK/page3.png
tap Btn_Page4
tap screen4BtnCat
get N_Seki
get CafeOpen
wait 1
shot $WORK/page4.png
tap Btn_Debug_Exit
wait 3
shot $WORK/cafe.png
tap Btn_Debug
tap Btn_Clear
frames 2
scene
get MoneyPoint
get N_Seki
store moneyPoint
store My_Word
try tap Btn_Page0
tap Btn_Debug
tap Btn_Title
frames 1
scene
SCRIPT

"$WHISK" "${flags[@]}" --save "$WORK/ja.db" --lang ja-JP --script "$WORK/first.txt"
"$WHISK" "${flags[@]}" --save "$WORK/ja.db" --lang ja-JP --script "$WORK/menu.txt" > "$WORK/menu.out"
diff -u - "$WORK/menu.out" <<'OUT'
sound play SE0
sound play BGM2 loop
sound play SE0
MoneyPoint = 0
MoneyPoint = 12345
text moneyPoint_text = ""
My_timeScale = 10.0
Kigu_Level[1] = 1
Kigu_Jyoutai[1] = 0
text Btn_Kigu_OnOff1 = "1:まな板セット オン"
text book_nam = "0:1\n1:-1\n2:-1\n3:1\n4:-1\n5:-1\n6:-1\n7:-1\n8:-1\n9:-1\n10:-1"
Ryouri_Cnt[0] = 99
Desk_Drink = 0
Desk_Food_Max = 3
text dai_food_text = "料理の台：3"
N_Seki = 4,1,2,3
CafeOpen = 1
scene Game
MoneyPoint = 0
N_Seki = -1,-1,-1,-1
store moneyPoint = 0
store My_Word absent
try failed: no active object Btn_Page0
scene Title
OUT

# The equipment page of a game in English.
cat > "$WORK/english.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 1
tap Btn_Debug
tap Btn_Page1
shot $WORK/page1-en.png
SCRIPT
"$WHISK" "${flags[@]}" --save "$WORK/en.db" --lang en-US --script "$WORK/first.txt"
"$WHISK" "${flags[@]}" --save "$WORK/en.db" --lang en-US --script "$WORK/english.txt"
for f in page0 page1 page2 page3 page4 cafe page1-en; do [ -s "$WORK/$f.png" ]; done
if [ -n "${WHISK_SHOTS:-}" ]; then
  for f in page0 page1 page2 page3 page4 cafe page1-en; do cp "$WORK/$f.png" "$WHISK_SHOTS/debug-$f.png"; done
fi
echo "debug menu: as expected"
