# The credits screen: opened and closed as the screen switcher will, its page buttons opening the
# configured pages (and an unconfigured one doing nothing), the review button showing the prompt,
# and the share button keeping the finished frame as a PNG in a private folder with a short
# confirmation. Then the screen in all five languages (WHISK_SHOTS=DIR keeps the pictures).
set -euo pipefail
export XDG_DATA_HOME="$WORK/data"
cat > "$WORK/settings.txt" <<'SET'
ReviewAndroid = https://store.example/whisk
VorlindeHP = https://maker.example/games
VorlindePrivacy = https://maker.example/privacy
SET
flags=(--headless --settings "$WORK/settings.txt" --clock 2026-12-22T09:00:00)

# A returning player: the first run goes through the opening once.
cat > "$WORK/first.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
call RootManager ScreenChange 2
wait 1
quit
SCRIPT
"$WHISK" "${flags[@]}" --save "$WORK/save.db" --lang en-US --script "$WORK/first.txt"

cat > "$WORK/credits.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.7
scene
call CreditMangaer credit_Open
frames 1
text Title
get VorlindeSupport
get CreditMangaer._creditMainManagerPre
tap BtnVorlinde
tap BtnSupport
tap BtnPrivacy
log
tap BtnReview
shot $WORK/review.png
tap Review_BtnNg
try tap Review_BtnNg
sounds
tap BtnTweet
frames 1
text Share_Message
get BtnTweet._payload
log
wait 2.1
try tap Share_Message
call CreditMangaer Main_Close
frames 1
try tap BtnTweet
call CreditMangaer credit_Open
frames 1
tap BtnTweet
SCRIPT
cp "$WORK/save.db" "$WORK/credits.db"
"$WHISK" "${flags[@]}" --save "$WORK/credits.db" --lang en-US --script "$WORK/credits.txt" \
  > "$WORK/credits.out"
folder="$XDG_DATA_HOME/WhiskerAndWhisk/whisk/shares"
# The picture's name is made at random: it is read back from the run and then put in words.
shots=("$folder"/whisk-*.png)
[ ${#shots[@]} = 2 ] || { echo "expected two pictures in $folder" >&2; exit 1; }
first=$(grep -o 'whisk-[0-9a-f]*\.png' "$WORK/credits.out" | head -1)
sed "s|$first|NAME|g; s|$folder|SHARES|g" "$WORK/credits.out" > "$WORK/credits.seen"
diff -u - "$WORK/credits.seen" <<'OUT'
scene Game
text Title = "Credit"
VorlindeSupport = ""
CreditMangaer._creditMainManagerPre = "CreditMain"
log open URL https://maker.example/games
log open URL https://maker.example/privacy
try failed: no active object Review_BtnNg
sound play SE0
sound play BGM2 loop
sound play SE0
sound play SE0
sound play SE0
sound play SE0
sound play SE0
text Share_Message = "Screenshot saved"
BtnTweet._payload = "SHARES/NAME"
log screenshot kept as SHARES/NAME
try failed: no active object Share_Message
try failed: no active object BtnTweet
OUT
[ "$(stat -c %a "$folder")" = 700 ]
for f in "${shots[@]}"; do
  [ "$(stat -c %a "$f")" = 600 ]
  # A whole 720 x 1280 PNG.
  python3 - "$f" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (720, 1280), struct.unpack(">II", data[16:24])
assert data[-8:-4] == b"IEND", "cut short"
PY
done

# The screen in each language: the language is chosen on a save's first start, so each has its own.
cat > "$WORK/shot.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.7
call CreditMangaer credit_Open
frames 2
SCRIPT
for lang in ja-JP en-US zh-CN zh-TW ko-KR; do
  (
    "$WHISK" "${flags[@]}" --save "$WORK/$lang.db" --lang "$lang" --script "$WORK/first.txt"
    { cat "$WORK/shot.txt"; echo "shot $WORK/credits-$lang.png"; } > "$WORK/shot-$lang.txt"
    "$WHISK" "${flags[@]}" --save "$WORK/$lang.db" --lang "$lang" --script "$WORK/shot-$lang.txt"
  ) &
done
wait
for lang in ja-JP en-US zh-CN zh-TW ko-KR; do [ -s "$WORK/credits-$lang.png" ]; done
if [ -n "${WHISK_SHOTS:-}" ]; then cp "$WORK"/credits-*.png "$WORK/review.png" "$WHISK_SHOTS/"; fi
echo "credits screen: as expected"
