# Screenshots of the tutorial's pointing overlay, in Japanese and in English, on three screens:
# the café at the end of the first introduction (the finger on the menu button), the kitchen's
# first cooking (the cook button), and the cat room (a cat in the room). Each run checks that
# the finger names the control it shows. With TUTORIAL_SHOTS set to a folder, the pictures are
# copied there.
set -euo pipefail

# taps N: N tries at the dialogue box, a little apart, to read whatever it shows.
taps() {
  for _ in $(seq "$1"); do printf 'try tap Bood\nwait 0.4\n'; done
}

shots() {
  local lang=$1 tag=$2
  {
    cat <<SCRIPT
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
call RootManager ScreenChange 2
wait 2
SCRIPT
    taps 40
    cat <<SCRIPT
finger
shot $WORK/$tag-cafe.png
tap Btn_Menu_Cafe
wait 0.5
tap Btn_Menu2
wait 1
SCRIPT
    taps 12
    cat <<SCRIPT
finger
shot $WORK/$tag-kitchen.png
# The cat room, as the first befriending leaves it: a new friend to be tapped.
set Neko_Level[9] 1
set MyHelp 1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0
call MenuManager Btn_Menu 4
wait 2
call HelpMangaer Help_Start 28
wait 0.5
finger
shot $WORK/$tag-catroom.png
SCRIPT
  } > "$WORK/$tag.txt"
  "$WHISK" --headless --save "$WORK/$tag.db" --settings /dev/null --lang "$lang" \
    --clock 2026-12-22T09:00:00 --seed 1 --script "$WORK/$tag.txt" > "$WORK/$tag.out"
  grep '^finger' "$WORK/$tag.out" > "$WORK/$tag.fingers"
  printf 'finger %s\n' Btn_Menu_Cafe BtnCook Cat_9 | diff -u - "$WORK/$tag.fingers"
  for screen in cafe kitchen catroom; do
    [ -s "$WORK/$tag-$screen.png" ] || { echo "no $tag-$screen.png" >&2; exit 1; }
  done
}

shots ja-JP ja
shots en-US en
if [ -n "${TUTORIAL_SHOTS:-}" ]; then
  mkdir -p "$TUTORIAL_SHOTS"
  cp "$WORK"/*.png "$TUTORIAL_SHOTS"/
fi
