# A game scene opened without a loaded state (a developer's --demo Game) never writes its empty
# fields over the player's save.
set -euo pipefail
flags=(--headless --save "$WORK/save.db" --settings /dev/null --lang en-US)

"$WHISK" "${flags[@]}" --script - > "$WORK/first.out" 2>/dev/null <<'SCRIPT'
wait 2.1
tap BtnStart
wait 1
set MoneyPoint 5000
set Story[0] 1
call RootManager ScreenChange 2
frames 1
pause
store moneyPoint
SCRIPT
grep -qx 'store moneyPoint = 5000' "$WORK/first.out"

"$WHISK" "${flags[@]}" --demo Game --script - > "$WORK/second.out" 2>/dev/null <<'SCRIPT'
frames 2
pause
resume
quit
SCRIPT

printf 'store moneyPoint\nstore flg\n' |
  "$WHISK" "${flags[@]}" --demo Title --script - > "$WORK/third.out" 2>/dev/null
diff -u <(printf 'store moneyPoint = 5000\nstore flg = 1\n') "$WORK/third.out"
