# A fresh save: the logo, the title, the start button, and the opening story on the first run;
# the same save started again goes from the title straight to the game.
set -euo pipefail
flags=(--headless --save "$WORK/save.db" --settings /dev/null --lang en-US
       --clock 2026-12-22T09:00:00)

cat > "$WORK/first.txt" <<'SCRIPT'
scene
wait 2.1
scene
log
store flg
text Text_Ver
tap BtnSnd
tap BtnSnd
store snd
tap BtnStart
wait 0.4
scene
wait 0.3
scene
get Story_Move
store flg
store kigu_Level0
store my_Chairt3
sounds
# The opening has been seen; the game scene writes it with the whole state at a pause.
set Story[0] 1
call RootManager ScreenChange 2
frames 1
scene
pause
SCRIPT
cat > "$WORK/first.expected" <<'OUT'
scene Logo
scene Title
log 初回言語設定
store flg absent
text Text_Ver = "Ver 1.3.5"
store snd = 1
scene Title
scene Story
Story_Move = 0
store flg = 1
store kigu_Level0 = 1
store my_Chairt3 = -1
sound play SE0
sound play BGM4 loop
scene Game
OUT

cat > "$WORK/second.txt" <<'SCRIPT'
wait 2.1
scene
tap BtnStart
wait 0.7
scene
get Story
get Story_Move
get Word
log
SCRIPT
cat > "$WORK/second.expected" <<'OUT'
scene Title
scene Game
Story = 1,0
Story_Move = -1
Word = 1
OUT

"$WHISK" "${flags[@]}" --script "$WORK/first.txt" > "$WORK/first.out"
diff -u "$WORK/first.expected" "$WORK/first.out"
"$WHISK" "${flags[@]}" --script "$WORK/second.txt" > "$WORK/second.out"
diff -u "$WORK/second.expected" "$WORK/second.out"
