#!/usr/bin/env bash
# Screenshots of the game screen: the café's level-up pop-up and the new ingredient's that follows
# it, in each of the five languages; the café with every desk set and serving table bought and a
# customer on each chair; the menu panel out; and every tab's screen as the tabs bring it up.
# With SCREENS_SHOTS set to a folder, the pictures are copied there.
set -euo pipefail
flags=(--headless --settings /dev/null --clock 2026-12-22T09:00:00 --seed 6)

# Level 7 one point short, then the point: 7 => 8 and the ingredient that level 8 unlocks.
popups() {
  local lang=$1 tag=$2
  cat > "$WORK/popups_$tag.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
set ReviewCnt 2
set Neko_Map_Cnt 1
set CafeLevel 7
set CafeLevel_Mae 7
set CafePoint 29
call RootManager ScreenChange 2
wait 1.5
set CafePoint 30
call ScoreManager Gen_Date
wait 0.6
text CafeMainCanvas/GetMangaer/Get_Level/GetText
shot $WORK/popup_level_$tag.png
wait 2.3
text CafeMainCanvas/GetMangaer/Get_Zairyou/GetText
shot $WORK/popup_zairyou_$tag.png
SCRIPT
  "$WHISK" "${flags[@]}" --lang "$lang" --save "$WORK/popups_$tag.db" \
    --script "$WORK/popups_$tag.txt" > "$WORK/popups_$tag.out"
  grep -q '"7⇒8"' "$WORK/popups_$tag.out" || { cat "$WORK/popups_$tag.out" >&2; exit 1; }
}

popups ja-JP ja
popups en-US en
popups zh-CN zh-Hans
popups zh-TW zh-Hant
popups ko-KR ko
grep -q '"Strawberry Acquired!"' "$WORK/popups_en.out"
grep -q '"イチゴを獲得！"' "$WORK/popups_ja.out"

cat > "$WORK/screens.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
set MyHelp[10] 1
set ReviewCnt 2
set Neko_Map_Cnt 1
set CafeLevel 12
set CafeLevel_Mae 12
set MoneyPoint 123456
set CafePoint 87
set Menu_Btn 1,1,1,1,1
set My_Chair 0,0,0,0
set My_Desk 0,0,0,0
set Interior_deskSet 1,1,1
set New_Interior_deskSet 0,0,0
set Desk_Food_Max 5
set Desk_Drink_Max 5
set Kaihatu_Ryouri[1] 1
set Kaihatu_Ryouri[14] 1
set Kaihatu_Ryouri[18] 1
set Ryouri_Cnt[0] 4
set Ryouri_Cnt[1] 6
set Ryouri_Cnt[14] 9
set Ryouri_Cnt[18] 2
set Neko_Level[4] 2
set N_Seki 4,-1,-1,-1
set CafeOpen 1
call RootManager ScreenChange 2
frames 2
# A customer seated on every chair, each waiting for its order.
call CafeManager Main_Close
set K_Seki 0,1,2,3
set K_Ugoki 4,4,4,4
set K_Target 1,2,3,4
set K_Menu0 1,14
set K_Menu1 18
set K_Menu2 0
set K_Menu3 14
set CafeTimeManger._kyaku_Cnt 14,12,10,8
call CafeManager Main_Open
wait 0.5
shot $WORK/cafe_furnished.png
tap Btn_Menu_Cafe
wait 0.6
shot $WORK/menu_panel.png
tap Btn_Menu2
wait 1.1
shot $WORK/tab_kitchen.png
tap Btn_Menu3
wait 1.1
shot $WORK/tab_map.png
tap Btn_Menu4
wait 1.1
shot $WORK/tab_catroom.png
tap Btn_Menu5
wait 1.1
shot $WORK/tab_credits.png
tap Btn_Menu_Cafe
wait 1.1
shot $WORK/tab_cafe.png
get MenuManager._befor_Menu
SCRIPT
"$WHISK" "${flags[@]}" --lang ja-JP --save "$WORK/screens.db" --script "$WORK/screens.txt" \
  > "$WORK/screens.out"
diff -u - "$WORK/screens.out" <<'OUT'
MenuManager._befor_Menu = 1
OUT

for f in "$WORK"/*.png; do
  header=$(od -An -tx1 -N24 "$f" | tr -d ' \n')
  [ "${header:32:16}" = "000002d000000500" ] || { echo "$f is not a 720 x 1280 PNG" >&2; exit 1; }
done
[ "$(ls "$WORK"/*.png | wc -l)" -eq 17 ] || { echo "shots are missing" >&2; exit 1; }
if [ -n "${SCREENS_SHOTS:-}" ]; then cp "$WORK"/*.png "$SCREENS_SHOTS"/; fi
