#!/usr/bin/env bash
# The kitchen as the player sees it, in Japanese and in Simplified Chinese: three pieces of
# equipment (the coffee maker's batch done with its portions on the counter, the cutting board
# cooking with its countdown, the oven idle), the recipe list of the cutting board, and the cook
# dialog of the oven's cupcake with its four ingredients. Screenshots go to $WORK, and to $KITCHEN_SHOTS as well when it is set.
set -euo pipefail

shoot() {
    local lang="$1" name="$2"
    cat > "$WORK/$name.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.8
set Story[0] 1
# Past the tutorial: its guidance would cover the screens.
set MyHelp 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
call RootManager ScreenChange 2
frames 2
set Kigu_Level 1,2,3,-1,-1,-1,-1,-1
set Kigu_Jyoutai 0,0,0,-1,-1,-1,-1,-1
set Kaihatu_Ryouri[38] 1
set Ryouri_LevelUp_Cnt[38] 21
set Kaihatu_Ryouri[22] 1
set Desk_Food_Max 2
call CookManager Main_Open
frames 2
tap BtnCook
row RyouriItemTableViewController 0
tap "RyouriAlert View/Panel/Buttons/OKButton"
tap Kigu1
row RyouriItemTableViewController 0
tap "RyouriAlert View/Panel/Buttons/OKButton"
clock +60
wait 0.4
shot $WORK/${name}_popping.png
wait 2
get Kigu_Jyoutai
get Kigu_Ryouri_Cnt
text Bar1
shot $WORK/${name}_kitchen.png
tap Kigu1
text RyouriItemTableViewController
shot $WORK/${name}_list.png
tap BtnKigu2
row RyouriItemTableViewController 0
text "RyouriAlert View/Panel/Message"
shot $WORK/${name}_dialog.png
SCRIPT
    "$WHISK" --headless --save "$WORK/$name.db" --settings /dev/null --lang "$lang" \
        --clock 2026-12-22T09:00:00 --seed 3 --script "$WORK/$name.txt" > "$WORK/$name.out"
}

shoot ja-JP ja
diff -u - "$WORK/ja.out" <<'OUT'
Kigu_Jyoutai = 2,1,0,-1,-1,-1,-1,-1
Kigu_Ryouri_Cnt = 5,0,0,0,0,0,0,0
text Bar1 = "0:10:57"
text RyouriItemTableViewController = "No.039"
text RyouriAlert View/Panel/Message = "調理を開始しますか？"
OUT
shoot zh-CN zh
diff -u - "$WORK/zh.out" <<'OUT'
Kigu_Jyoutai = 2,1,0,-1,-1,-1,-1,-1
Kigu_Ryouri_Cnt = 5,0,0,0,0,0,0,0
text Bar1 = "0:10:57"
text RyouriItemTableViewController = "No.039"
text RyouriAlert View/Panel/Message = "要开始烹饪吗？"
OUT

for shot in "$WORK"/*.png; do
    header=$(od -An -tx1 -N24 "$shot" | tr -d ' \n')
    [ "${header:32:16}" = "000002d000000500" ] || { echo "$shot is not 720 x 1280" >&2; exit 1; }
    if [ -n "${KITCHEN_SHOTS:-}" ]; then cp "$shot" "$KITCHEN_SHOTS/"; fi
done
