# A program drives the game through pipes, as a scripted player does: it writes one command,
# reads its answer, and only then writes the next. The commands come through a named pipe (a
# script file the program keeps writing), the answers go back on standard output. From a fresh save it taps through the
# opening story and the first café introduction, taps whatever `finger` names, and so reaches
# the end of the introduction. A runner that kept its answers back would stall this at the
# first read (the `timeout` ends it), and a name `finger` gave that `tap` could not take would
# stop the run.
set -euo pipefail
mkfifo "$WORK/commands"
coproc GAME { exec timeout 60 "$WHISK" --headless --save "$WORK/save.db" --settings /dev/null \
  --lang en-US --clock 2026-12-22T09:00:00 --seed 1 --script "$WORK/commands" 2> "$WORK/err"; }
out=${GAME[0]}
exec {in}> "$WORK/commands"

# ask COMMAND: writes it and reads its one line of answer into $answer.
ask() {
  echo "$1" >&"$in"
  if ! IFS= read -r -t 20 answer <&"$out"; then
    echo "no answer to [$1]: $(cat "$WORK/err")" >&2
    exit 1
  fi
}
# run COMMAND: a command that prints nothing (or a `try failed` line), followed by `scene` so that
# there is a line to wait for.
run() {
  echo "$1" >&"$in"
  echo scene >&"$in"
  while IFS= read -r -t 20 answer <&"$out"; do
    [[ "$answer" == "scene "* ]] && return
  done
  echo "no answer to [$1]: $(cat "$WORK/err")" >&2
  exit 1
}

run "wait 2.1"
run "tap BtnStart"
taps=()
for _ in $(seq 150); do
  ask "get MyHelp"
  [[ "$answer" == "MyHelp = 1,"* ]] && break
  ask finger
  if [ "$answer" = "finger none" ]; then
    run "try tap Bood"
    run "wait 0.4"
  else
    target=${answer#finger }
    taps+=("$target")
    run "tap $target"
    run "wait 0.5"
  fi
done
echo quit >&"$in"
wait "$GAME_PID" || { echo "the run failed: $(cat "$WORK/err")" >&2; exit 1; }
if [[ "$answer" != "MyHelp = 1,"* ]] || [ "${taps[*]}" != "Btn_Menu_Cafe Btn_Menu2" ]; then
  echo "ended at [$answer] after tapping [${taps[*]}]" >&2
  exit 1
fi
