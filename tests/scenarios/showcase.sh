#!/usr/bin/env bash
# The toolkit's showcase played as a finger would: taps on buttons and toggles, a drag through
# the scroll list, typing a name, a covered and an unknown target, then the screenshot.
# With SHOWCASE_PNG set, the screenshot is also copied there.
set -euo pipefail

cat > "$WORK/showcase.txt" <<EOF
frames 30
tap BtnTap
tap BtnTap
text TapCount
tap SizeL
tap ToggleSound
tap NameField
type "Mika"
tap Paragraphs
text Greeting
text Kinsoku
drag List 175,1200
frames 20
tap Row21
text TapCount
try tap Title
try tap Row12
try tap Nobody
shot $WORK/showcase.png
EOF

"$WHISK" --headless --demo --clock 2026-12-22T09:00:00 --save "$WORK/save.db" \
    --script "$WORK/showcase.txt" > "$WORK/actual.out"
diff -u - "$WORK/actual.out" <<'EOF'
text TapCount = "Tapped 2 times"
text Greeting = "Hello, Mika!"
text Kinsoku = "「いらっしゃいませ！」店長はにっこり笑った。今日のおすすめは、ふわふわのパンケーキ（季節のフルーツ添え）です。猫たちも、ちょっとだけ待っていてね……。"
text TapCount = "Dish 22 picked"
try failed: Title takes no pointer hits
try failed: Row12 takes no pointer hits
try failed: no active object Nobody
EOF

# A PNG picture of the whole 720 x 1280 screen.
header=$(od -An -tx1 -N24 "$WORK/showcase.png" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "the shot is not a PNG" >&2; exit 1; }
[ "${header:32:16}" = "000002d000000500" ] || { echo "the shot is not 720 x 1280" >&2; exit 1; }
if [ -n "${SHOWCASE_PNG:-}" ]; then cp "$WORK/showcase.png" "$SHOWCASE_PNG"; fi
