#!/usr/bin/env bash
# The kitchen on the wall clock: a first run puts hot coffee on to cook and quits; a second run,
# an hour later, finds the batch done when it opens the kitchen (and not before), sweeps the
# portions into stock, and the serving tables then offer the coffee.
set -euo pipefail
flags=(--headless --save "$WORK/save.db" --settings /dev/null --lang en-US
       --clock 2026-12-22T09:00:00)

cat > "$WORK/first.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 0.8
set Story[0] 1
call RootManager ScreenChange 2
frames 2
scene
call CookManager Main_Open
frames 2
tap BtnCook
row RyouriItemTableViewController 0
text "RyouriAlert View/Panel/RyouriName"
tap "RyouriAlert View/Panel/Buttons/OKButton"
frames 1
get Kigu_Jyoutai[0]
get Kigu_Ryouri[0]
get Bar_Time[0]
quit
SCRIPT
"$WHISK" "${flags[@]}" --script "$WORK/first.txt" > "$WORK/first.out"
diff -u - "$WORK/first.out" <<'OUT'
scene Game
text RyouriAlert View/Panel/RyouriName = "Hot Coffee"
Kigu_Jyoutai[0] = 1
Kigu_Ryouri[0] = 0
Bar_Time[0] = "0:00:49"
OUT

# The sweep runs from the coffee maker across the counter where its portions lie.
cat > "$WORK/second.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 0.8
scene
clock +3600
frames 1
get Kigu_Jyoutai[0]
call CookManager Main_Open
frames 1
get Kigu_Jyoutai[0]
get Kigu_Ryouri_Cnt[0]
wait 2
drag Kigu0 340,930
wait 1.5
get Ryouri_Cnt[0]
get Kigu_Ryouri_Cnt[0]
get Kigu_Jyoutai[0]
tap BtnCook
row RyouriItemTableViewController 0
get Desk_Drink
SCRIPT
"$WHISK" "${flags[@]}" --script "$WORK/second.txt" > "$WORK/second.out"
diff -u - "$WORK/second.out" <<'OUT'
scene Game
Kigu_Jyoutai[0] = 1
Kigu_Jyoutai[0] = 2
Kigu_Ryouri_Cnt[0] = 5
Ryouri_Cnt[0] = 5
Kigu_Ryouri_Cnt[0] = 0
Kigu_Jyoutai[0] = 0
Desk_Drink = 0
OUT
