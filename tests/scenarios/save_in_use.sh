# Two runs of the game on one save: while the first plays, a second one (headless, then in a
# window) finds the save in use, says so and ends with exit code 3, and neither writes its keys
# into the first one's state nor moves its save aside.
set -euo pipefail
flags=(--save "$WORK/save.db" --settings /dev/null --lang en-US)

mkfifo "$WORK/in"
"$WHISK" --headless "${flags[@]}" --script - < "$WORK/in" > "$WORK/first.out" 2>/dev/null &
first=$!
exec 3> "$WORK/in"
trap 'exec 3>&-; kill "$first" 2>/dev/null || true' EXIT

# The first run has its state once it prints it.
printf 'wait 2.1\ntap BtnStart\nwait 1\nset MoneyPoint 5000\nget MoneyPoint\n' >&3
for _ in $(seq 100); do
  grep -q 'MoneyPoint = 5000' "$WORK/first.out" && break
  sleep 0.1
done
grep -qx 'MoneyPoint = 5000' "$WORK/first.out"

status=0
printf 'wait 2.1\ntap BtnStart\nwait 1\nset MoneyPoint 1\ncall RootManager ScreenChange 2\nquit\n' |
  "$WHISK" --headless "${flags[@]}" --script - > "$WORK/second.out" 2> "$WORK/second.err" ||
  status=$?
[ "$status" -eq 3 ]
[ ! -s "$WORK/second.out" ]
grep -q 'already running: its save .*save.db is in use' "$WORK/second.err"

status=0
SDL_VIDEODRIVER=dummy timeout 20 "$WHISK" "${flags[@]}" 2> "$WORK/window.err" || status=$?
[ "$status" -eq 3 ]
grep -q 'already running' "$WORK/window.err"

# The first run saves and ends as usual; its state is the one in the save.
printf 'call RootManager ScreenChange 2\nframes 1\nquit\n' >&3
exec 3>&-
wait "$first"
trap - EXIT
printf 'store moneyPoint\nstore flg\n' |
  "$WHISK" --headless "${flags[@]}" --demo Title --script - > "$WORK/after.out" 2>/dev/null
diff -u <(printf 'store moneyPoint = 5000\nstore flg = 1\n') "$WORK/after.out"
! ls "$WORK" | grep -q damaged
