# What the runner cannot do it refuses, with a message on standard error and exit code 2, rather
# than running on with a number it cannot hold, calling the game with an argument the game would
# never send, or reporting a script it could not read as a success.
set -euo pipefail
flags=(--headless --save "$WORK/save.db" --settings /dev/null --lang en-US
       --clock 2026-12-22T09:00:00)

# refuses MESSAGE LINE...: the script of those lines stops with exit code 2 and the message.
refuses() {
  local want="$1" status=0
  shift
  printf '%s\n' "$@" | "$WHISK" "${flags[@]}" --script - > "$WORK/out" 2> "$WORK/err" || status=$?
  if [ "$status" -ne 2 ] || ! grep -qF -- "$want" "$WORK/err"; then
    echo "for [$*] expected exit 2 and \"$want\"; got $status: $(cat "$WORK/err")" >&2
    exit 1
  fi
}

refuses "wait takes 0 to 86400: 1e18" "wait 1e18"
refuses "wait takes 0 to 86400: -1" "wait -1"
refuses "frames takes 0 to 5184000: 99999999999" "frames 99999999999"
refuses "the clock keeps within the years 1 to 9999" "clock +1e300"
refuses "the clock keeps within the years 1 to 9999" "clock -3e11"
refuses "try goes at most 8 deep" "try try try try try try try try try scene"
refuses "the point 1e300,5 is off the screen" "wait 2.1" "drag BtnStart 1e300,5"

# Arguments the game's own buttons never send: the title is up after 2.1 s, the state holder
# after the start.
refuses "call takes numbers within the whole numbers' range: 1e30" \
  "wait 2.1" "call Language_Serect_Manager Btn_Serect 1e30"
refuses "Language_Serect_Manager: Btn_Serect takes 0 to 4, not 99" \
  "wait 2.1" "call Language_Serect_Manager Btn_Serect 99"
refuses "RootManager: ScreenChange takes a number from 1 to 4" \
  "wait 2.1" "tap BtnStart" "wait 1" "call RootManager ScreenChange"
refuses "RootManager: ScreenChange takes 1 to 4, not 99" \
  "wait 2.1" "tap BtnStart" "wait 1" "call RootManager ScreenChange 99"
# None of them reached the store.
printf 'store My_Word\n' | "$WHISK" "${flags[@]}" --script - > "$WORK/out"
diff -u <(printf 'store My_Word = 1\n') "$WORK/out"

# What is not a script, or not a save.
status=0
"$WHISK" "${flags[@]}" --script "$WORK" 2> "$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q "is a folder" "$WORK/err"
status=0
"$WHISK" --headless --save "" --script - < /dev/null 2> "$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--save needs a path" "$WORK/err"

# The same commands within their ranges run.
printf 'try try scene\nframes 0\nwait 0\nclock +86400\nclock -86400\n' |
  "$WHISK" "${flags[@]}" --script - > "$WORK/out"
diff -u <(printf 'scene Logo\n') "$WORK/out"
