# Screenshots of the simulated advert network over the game: the banner along the bottom of the
# café, a rewarded advert playing and the same advert once its reward is given, an interstitial
# waiting for its close mark and the next rewarded advert, each of the three products at least
# once, in four of the languages. With ADVERT_SHOTS set to a
# folder, the pictures are copied there.
set -euo pipefail

shots() {
  local lang=$1 tag=$2
  cat > "$WORK/$tag.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.7
set Story[0] 1
# Past the tutorial: its guidance would cover the screens.
set MyHelp 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
call RootManager ScreenChange 2
wait 1
shot $WORK/$tag-cafe.png
call AdMobManager Reword_Move_Start Ad_Move_End
wait 4
shot $WORK/$tag-rewarded.png
wait 11.5
shot $WORK/$tag-earned.png
wait 1.5
call AdMobManager RequestAndLoadInterstitialAd
wait 1.5
call AdMobManager Interstitial_Show 0
wait 2
shot $WORK/$tag-interstitial.png
wait 3.5
tap Ad_Card_Close
frames 2
call AdMobManager Reword_Move_Start Ad_Move_End
wait 6
shot $WORK/$tag-rewarded2.png
SCRIPT
  "$WHISK" --headless --save "$WORK/$tag.db" --settings /dev/null --lang "$lang" \
      --clock 2026-12-22T09:00:00 --script "$WORK/$tag.txt" > "$WORK/$tag.out"
}

shots ja-JP ja
shots en-US en
shots zh-CN zh-Hans
shots ko-KR ko

for f in "$WORK"/*.png; do
  header=$(od -An -tx1 -N24 "$f" | tr -d ' \n')
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "$f is not a PNG" >&2; exit 1; }
  [ "${header:32:16}" = "000002d000000500" ] || { echo "$f is not 720 x 1280" >&2; exit 1; }
done
[ "$(ls "$WORK"/*.png | wc -l)" -eq 20 ] || { echo "shots are missing" >&2; exit 1; }
if [ -n "${ADVERT_SHOTS:-}" ]; then cp "$WORK"/*.png "$ADVERT_SHOTS"/; fi
