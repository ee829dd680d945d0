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

refuses "stdin:2: wait takes 0 to 86400: 1e18" "scene" "wait 1e18"
# Counted before the first try runs, so none of them catches it.
refuses "try goes at most 8 deep" "try try try try try try try try try scene"

# The same refusals, each as `try` reports it, in one run: numbers beyond what the runner takes,
# then arguments the game's own buttons never send (the title is up after 2.1 s, the state
# holder after the start). None of them reaches the game.
"$WHISK" "${flags[@]}" --script - > "$WORK/out" <<'SCRIPT'
try wait -1
try frames 99999999999
try clock +1e300
try clock -3e11
wait 2.1
try drag BtnStart 1e300,5
try call Language_Serect_Manager Btn_Serect 1e30
try call Language_Serect_Manager Btn_Serect 99
tap BtnStart
wait 1
try call RootManager ScreenChange
try call RootManager ScreenChange 99
scene
store My_Word
try try scene
frames 0
wait 0
clock +86400
clock -86400
SCRIPT
diff -u - "$WORK/out" <<'OUT'
try failed: wait takes 0 to 86400: -1
try failed: frames takes 0 to 5184000: 99999999999
try failed: the clock keeps within the years 1 to 9999
try failed: the clock keeps within the years 1 to 9999
try failed: the point 1e300,5 is off the screen
try failed: call takes numbers within the whole numbers' range: 1e30
try failed: Language_Serect_Manager: Btn_Serect takes 0 to 4, not 99
try failed: RootManager: ScreenChange takes a number from 1 to 4
try failed: RootManager: ScreenChange takes 1 to 4, not 99
scene Story
store My_Word = 1
scene Story
OUT

# What is not a script, or not a save.
status=0
"$WHISK" "${flags[@]}" --script "$WORK" 2> "$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q "is a folder" "$WORK/err"
status=0
"$WHISK" --headless --save "" --script - < /dev/null 2> "$WORK/err" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--save needs a path" "$WORK/err"
