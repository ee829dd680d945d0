# Translators' listing: every language lists the same entries in the same order, one a line,
# and the runner's lookup shows the same text as the listing.
set -euo pipefail
for lang in ja en zh-Hans zh-Hant ko; do
  "$WHISK" --texts "$lang" > "$WORK/$lang.txt"
  cut -f1 "$WORK/$lang.txt" > "$WORK/$lang.keys"
done
for lang in en zh-Hans zh-Hant ko; do
  cmp "$WORK/ja.keys" "$WORK/$lang.keys"
done
grep -q $'^Ryouri_Name 47\t' "$WORK/ja.txt"
grep -q $'^Language2 3\t' "$WORK/ja.txt"
if "$WHISK" --texts fr > /dev/null 2>&1; then
  echo "an unknown language was accepted" >&2
  exit 1
fi
expected=$(grep $'^Ryouri_Name 47\t' "$WORK/ja.txt" | cut -f2)
got=$(printf 'lookup Ryouri_Name 47\n' | "$WHISK" --headless --save "$WORK/s.db" --demo --script - 2>/dev/null)
[ "$got" = "lookup Ryouri_Name 47 = \"$expected\"" ] || { echo "lookup gave: $got" >&2; exit 1; }
# The game's own texts are listed and looked up by key.
expected=$(grep $'^GameText Title_Tagline\t' "$WORK/ja.txt" | cut -f2)
[ -n "$expected" ] || { echo "the listing lacks GameText Title_Tagline" >&2; exit 1; }
got=$(printf 'lookup GameText Title_Tagline\n' | "$WHISK" --headless --save "$WORK/s.db" --demo --script - 2>/dev/null)
[ "$got" = "lookup GameText Title_Tagline = \"$expected\"" ] || { echo "lookup gave: $got" >&2; exit 1; }
