#!/usr/bin/env bash
# Screenshots of the café in Japanese and in English: a full café (two customers waiting with
# their order bubbles of two dishes and of one, two playing with the two cats, one of them just
# done and its coin dropped, the dish board with a dish cooking under its hourglass), then the
# customer who waited too long saying so, the closed café with its sign, and the assistant's word
# when the sign is tapped without a cat.
# With CAFE_SHOTS set to a folder, the pictures are also copied there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

shots() {
  local lang=$1 tag=$2
  cat > "$WORK/cafe_$tag.txt" <<EOF2
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
set MyHelp[10] 1
# A café level that the points earned here do not raise, so no level-up pop-up covers the floor.
set CafeLevel 5
set CafeLevel_Mae 5
set My_Chair 0,0,0,0
set My_Desk 0,0,0,0
set Kaihatu_Ryouri[1] 1
set Kaihatu_Ryouri[14] 1
set Ryouri_Cnt[1] 8
set Ryouri_Cnt[14] 12
set Kigu_Jyoutai[0] 1
set Kigu_Ryouri[0] 0
set Neko_Level[4] 1
set Neko_Level[8] 3
set N_Seki 4,8,-1,-1
set CafeOpen 1
call RootManager ScreenChange 2
frames 2
$(cat "$here/parts/busy_floor.txt")
get K_Ugoki
shot $WORK/cafe_full_$tag.png
# The customer at seat 1 has waited too long (coming back to the café gave it 7.5 seconds).
wait 7
get K_Ugoki[1]
shot $WORK/cafe_slow_$tag.png
# Closed and empty: the sign hangs; tapped without a cat, the assistant says what is missing.
set N_Seki -1,-1,-1,-1
set CafeOpen 0
set K_Seki -1,-1,-1,-1
call CafeManager Main_Close
call CafeManager Main_Open
wait 0.5
shot $WORK/cafe_closed_$tag.png
tap Btn_Close
wait 2.5
dialogues
shot $WORK/cafe_closed_said_$tag.png
EOF2
  "$WHISK" --headless --lang "$lang" --clock 2026-12-22T09:00:00 --seed 3 --settings /dev/null \
    --save "$WORK/save_$tag.db" --script "$WORK/cafe_$tag.txt" > "$WORK/cafe_$tag.out"
  diff -u - "$WORK/cafe_$tag.out" <<'EOF2'
K_Ugoki = 4,4,12,13
K_Ugoki[1] = 16
dialogue 84
EOF2
  for shot in full slow closed closed_said; do
    header=$(od -An -tx1 -N24 "$WORK/cafe_${shot}_$tag.png" | tr -d ' \n')
    [ "${header:32:16}" = "000002d000000500" ] || { echo "$shot is not a 720 x 1280 PNG" >&2; exit 1; }
    if [ -n "${CAFE_SHOTS:-}" ]; then cp "$WORK/cafe_${shot}_$tag.png" "$CAFE_SHOTS/"; fi
  done
}

shots ja-JP ja
shots en-US en
