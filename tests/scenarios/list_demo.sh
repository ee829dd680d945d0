#!/usr/bin/env bash
# The demonstration list played as a finger would: a row opens the titled alert, which closes;
# the list is flung towards its end; the message box goes over it and keeps the list and the
# header from taking taps until its OK closes it; then the screenshot of the box over the list.
# With LIST_DEMO_PNG set, the screenshot is also copied there.
set -euo pipefail

cat > "$WORK/list_demo.txt" <<EOF2
frames 10
text Cell
tap Cell
text "Alert View/Panel/Title"
text "Alert View/Panel/Message"
text "Alert View/Panel/Buttons/CancelButton"
text "Alert View/Panel/Buttons/OKButton"
tap "Alert View/Panel/Buttons/CancelButton"
try text "Alert View/Panel/Title"
drag ShopList 360,1260
frames 60
text ShopList
call DemoList ShowMessage
frames 2
text "MasegeAlert View/Panel/Message"
text "MasegeAlert View/Panel/Buttons/CancelButton"
text "MasegeAlert View/Panel/Buttons/OKButton"
try tap ShopList
try tap Header
shot $WORK/list_demo.png
tap "MasegeAlert View/Panel/Buttons/OKButton"
try text "MasegeAlert View/Panel/Message"
tap ShopList
text "Alert View/Panel/Title"
EOF2

"$WHISK" --headless --demo DemoList --clock 2026-12-22T09:00:00 --save "$WORK/save.db" \
    --script "$WORK/list_demo.txt" > "$WORK/actual.out"
diff -u - "$WORK/actual.out" <<'EOF2'
text Cell = "WATER"
text Alert View/Panel/Title = "WATER"
text Alert View/Panel/Message = "100"
text Alert View/Panel/Buttons/CancelButton = "CANCEL"
text Alert View/Panel/Buttons/OKButton = "BUY"
try failed: no active object Alert View/Panel/Title
text ShopList = "MINI GUN"
text MasegeAlert View/Panel/Message = "動画広告を見ると料理がすぐに完成します。\n料理を完成させますか？"
text MasegeAlert View/Panel/Buttons/CancelButton = "いいえ"
text MasegeAlert View/Panel/Buttons/OKButton = "はい"
try failed: ShopList is covered by Panel
try failed: Header is covered by Blocker
try failed: no active object MasegeAlert View/Panel/Message
text Alert View/Panel/Title = "REVOLVER"
EOF2

# A PNG picture of the whole 720 x 1280 screen.
header=$(od -An -tx1 -N24 "$WORK/list_demo.png" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "the shot is not a PNG" >&2; exit 1; }
[ "${header:32:16}" = "000002d000000500" ] || { echo "the shot is not 720 x 1280" >&2; exit 1; }
if [ -n "${LIST_DEMO_PNG:-}" ]; then cp "$WORK/list_demo.png" "$LIST_DEMO_PNG"; fi
