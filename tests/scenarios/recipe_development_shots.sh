#!/usr/bin/env bash
# The development screen as the player sees it: three ingredients on the plates; a new matcha
# latte on its panel under falling confetti (in Japanese and in Korean); a failure; the kettle's
# recipe book open at a page of riddles (in Japanese and in English); and a recipe pinned as a
# memo. Screenshots go to $WORK, and to $KAIHATU_SHOTS as well when it is set.
set -euo pipefail

# A new game with the kettle and the refrigerator bought, six ingredients at hand and the
# kettle's book on the shelf, on the development screen.
prologue() {
    cat <<'SCRIPT'
wait 2.1
tap BtnStart
wait 0.8
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
call RootManager ScreenChange 2
frames 2
set CafeLevel 7
set Kigu_Level 1,-1,-1,1,-1,-1,-1,1
set Zairyou_Get 1,1,1,1,1,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1
set Recipe_Book[1] 1
set Kaihatu_Ryouri[6] 1
call CookManager Main_Open
frames 2
tap BtnKaihatu
frames 2
tap Btn_Zairyou
frames 1
SCRIPT
}

run() {
    local lang="$1" name="$2"
    { prologue; cat; } > "$WORK/$name.txt"
    "$WHISK" --headless --save "$WORK/$name.db" --settings /dev/null --lang "$lang" \
        --clock 2026-12-22T09:00:00 --seed 3 --script "$WORK/$name.txt" > "$WORK/$name.out"
}

# Matcha and milk on the kettle: a new dish; then the kettle's book and a memo from it.
success() {
    cat <<SCRIPT
row ZairyouItemTableViewController 3
row ZairyouItemTableViewController 1
tap Btn_ZairyouExit
tap Btn_Kigu_Right
wait 1
tap Btn_Kaihatu
wait 5.4
text Banner
text Recipi_Name
shot $WORK/${1}_success.png
SCRIPT
}

run ja-JP ja <<SCRIPT
$(success ja)
tap Bood
tap Bood
wait 0.6
tap Btn_Kaihatu_Ok
frames 2
tap Shelf_Book1
frames 2
text PageNam
shot $WORK/ja_book.png
tap Btn_Memo0
frames 2
tap Btn_Memo_Right
frames 2
text RecipeMemo
shot $WORK/ja_memo.png
SCRIPT
diff -u - "$WORK/ja.out" <<'OUT'
text Banner = "開発成功！"
text Recipi_Name = "抹茶ラテ"
text PageNam = "1/2"
text RecipeMemo = "ヤカンレシピ集"
OUT

# Matcha, milk and tea on the kettle make nothing.
run ja-JP ja_ng <<SCRIPT
row ZairyouItemTableViewController 3
row ZairyouItemTableViewController 1
row ZairyouItemTableViewController 5
tap Btn_ZairyouExit
frames 20
shot $WORK/ja_plates.png
tap Btn_Kigu_Right
wait 1
tap Btn_Kaihatu
wait 4.2
text Banner
shot $WORK/ja_failure.png
SCRIPT
diff -u - "$WORK/ja_ng.out" <<'OUT'
text Banner = "開発失敗…"
OUT

run ko-KR ko <<SCRIPT
$(success ko)
SCRIPT
diff -u - "$WORK/ko.out" <<'OUT'
text Banner = "개발 성공!"
text Recipi_Name = "말차 라테"
OUT

run en-US en <<SCRIPT
tap Btn_ZairyouExit
tap Shelf_Book1
frames 2
text RecipeBookSet0
shot $WORK/en_book.png
SCRIPT
diff -u - "$WORK/en.out" <<'OUT'
text RecipeBookSet0 = "No.004"
OUT

for shot in "$WORK"/*.png; do
    header=$(od -An -tx1 -N24 "$shot" | tr -d ' \n')
    [ "${header:32:16}" = "000002d000000500" ] || { echo "$shot is not 720 x 1280" >&2; exit 1; }
    if [ -n "${KAIHATU_SHOTS:-}" ]; then cp "$shot" "$KAIHATU_SHOTS/"; fi
done
