# The banner for the maker's other games against a real HTTPS server on 127.0.0.1, with a
# certificate made for this run that the game trusts through its settings: nothing on the first
# visit, then the list, one random row, its picture, the tap that opens its link and the usage
# events; and every broken answer leaving the banner hidden.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
support="$here/../support"
export XDG_DATA_HOME="$WORK/data"

# ---- the server ----
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$WORK/key.pem" -out "$WORK/cert.pem" 2>/dev/null
www="$WORK/www"
list() { mkdir -p "$www/$1/41"; cat > "$www/$1/41/url_text.csv"; }
python3 "$support/make_png.py" banner "$WORK/banner0.png" 0
python3 "$support/make_png.py" banner "$WORK/banner1.png" 1
# Written with CRLF and a last line break, as a spreadsheet saves it: still three rows.
printf 'Kitten Bakery,https://games.example/bakery\r\nWhisker Farm,https://games.example/farm\r\nPaw Post,https://games.example/post\r\n' | list ok
for i in 0 1 2; do cp "$WORK/banner$((i % 2)).png" "$www/ok/41/banner_$i.png"; done
for n in 100 101; do
  for ((i = 0; i < n; i++)); do echo "Game $i,https://games.example/$i"; done | list "rows$n"
  for ((i = 0; i < n; i++)); do ln "$WORK/banner1.png" "$www/rows$n/41/banner_$i.png"; done
done
mkdir -p "$www/missing"
echo 'Big,https://games.example/big' | list big
python3 "$support/make_png.py" noise "$www/big/41/banner_0.png" 1024 768   # 3 MiB
echo 'Wide,https://games.example/wide' | list wide
python3 "$support/make_png.py" noise "$www/wide/41/banner_0.png" 4096 1
echo 'Broken,https://games.example/broken' | list damaged
python3 "$support/make_png.py" damaged "$www/damaged/41/banner_0.png"
printf 'A,javascript:alert(1)\nB,file:///etc/passwd\nC,http://games.example/plain\nD\n\n' | list badlinks

python3 "$support/https_server.py" --cert "$WORK/cert.pem" --key "$WORK/key.pem" --root "$www" \
  --port-file "$WORK/port" --request-log "$WORK/requests.log" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -f "$WORK/port" ] && break; sleep 0.05; done
port=$(cat "$WORK/port")
settings() {  # settings PATH [untrusted]
  echo "BannerAddress = https://127.0.0.1:$port/$1"
  [ "${2:-}" = untrusted ] || echo "TrustedCAFile = $WORK/cert.pem"
}

flags=(--headless --lang ja-JP)
game() {  # game SAVE SETTINGS SCRIPT [more flags]
  local save=$1 set=$2 script=$3
  shift 3
  "$WHISK" "${flags[@]}" --save "$save" --settings "$set" "$@" --script "$script"
}

# ---- the first visit fetches nothing ----
settings ok > "$WORK/ok.settings"
cat > "$WORK/first.txt" <<'SCRIPT'
wait 2.1
tap BtnStart
wait 1
set Story[0] 1
# Past the tutorial's guidance (its one-time hints as they were).
set MyHelp 1,1,1,1,1,1,1,1,0,1,0,0,0,0,0,1,1,0,1,0,1,0,0,0,0,0,0,0,0,0
call RootManager ScreenChange 2
wait 1
scene
downloads
store Ad_Jisya_Chk
try tap Ad_Jisya
quit
SCRIPT
game "$WORK/save.db" "$WORK/ok.settings" "$WORK/first.txt" > "$WORK/first.out"
diff -u - "$WORK/first.out" <<'OUT'
scene Game
store Ad_Jisya_Chk = 1
try failed: no active object Ad_Jisya
OUT
[ ! -s "$WORK/requests.log" ] || { echo "the first visit made a request" >&2; exit 1; }

# ---- the second visit: row 1 of three ----
cat > "$WORK/second.txt" <<SCRIPT
wait 2.1
tap BtnStart
wait 0.7
scene
downloads
log
events
get Ad_Jisya_Manager._ad_nam
get Ad_Jisya_Manager._ad_url
shot $WORK/banner.png
tap Ad_Jisya
log
events
tap Ad_Jisya_Exit
try tap Ad_Jisya
SCRIPT
cp "$WORK/save.db" "$WORK/second.db"
game "$WORK/second.db" "$WORK/ok.settings" "$WORK/second.txt" \
  --clock 2024-01-02T03:04:03 --seed 1 > "$WORK/second.out"
diff -u - "$WORK/second.out" <<'OUT'
scene Game
event {"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_Hyouji":1}}
Ad_Jisya_Manager._ad_nam = 1
Ad_Jisya_Manager._ad_url = "https://games.example/farm"
log open URL https://games.example/farm
event {"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_DL":1}}
try failed: no active object Ad_Jisya
OUT
diff -u - "$WORK/requests.log" <<'OUT'
/ok/41/url_text.csv?t=20240102030405
/ok/41/banner_1.png
OUT
# The events are kept on the device, in the per-user data folder, for this user only.
events="$XDG_DATA_HOME/WhiskerAndWhisk/whisk/analytics.jsonl"
[ "$(stat -c %a "$events")" = 600 ]
diff -u - "$events" <<'OUT'
{"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_Hyouji":1}}
{"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_DL":1}}
OUT
# WHISK_SHOTS=DIR keeps the screenshot for a look.
if [ -n "${WHISK_SHOTS:-}" ]; then cp "$WORK/banner.png" "$WHISK_SHOTS/"; fi

# ---- broken answers ----
# One run takes them in turn, the game scene started again for each with another server path;
# a server that never answers and an untrusted certificate run beside it.
case_steps() {  # case_steps PATH
  cat <<SCRIPT
set BannerAddress https://127.0.0.1:$port/$1
get BannerAddress
call RootManager ScreenChange 2
frames 2
downloads
log
try tap Ad_Jisya
try tap Ad_Jisya_Canvas
log
SCRIPT
}
start='wait 2.1
tap BtnStart
wait 0.7
downloads
log'
cases=(rows100 rows101 missing big wide damaged to-http badlinks)
{
  echo "$start"
  for c in "${cases[@]}"; do
    # The redirect is refused before it is followed, wherever it leads.
    if [ "$c" = to-http ]; then case_steps to-http/to-http; else case_steps "$c"; fi
  done
} > "$WORK/cases.txt"
{ echo "$start"; case_steps silent; } > "$WORK/silent.txt"
{ echo "$start"; case_steps untrusted; } > "$WORK/untrusted.txt"
settings ok untrusted > "$WORK/untrusted.settings"
for run in cases silent untrusted; do
  cp "$WORK/save.db" "$WORK/$run.db"
  set_file="$WORK/ok.settings"
  [ $run = untrusted ] && set_file="$WORK/untrusted.settings"
  game "$WORK/$run.db" "$set_file" "$WORK/$run.txt" --seed 3 > "$WORK/$run.run" &
done
wait_failed=0
for job in $(jobs -p); do [ "$job" = "$server" ] || wait "$job" || wait_failed=1; done
[ $wait_failed = 0 ]
# Each case's lines, from the line that names its address (its last part) to the next.
cat "$WORK/cases.run" "$WORK/silent.run" "$WORK/untrusted.run" |
  awk -v dir="$WORK" '/^BannerAddress = /{ n = split($3, p, "/"); name = p[n]; gsub(/"/, "", name);
       out = dir "/" name ".out"; next }
       out { print > out }'
cases+=(silent untrusted)
hidden='try failed: no active object Ad_Jisya
try failed: no active object Ad_Jisya_Canvas'
expect() {  # expect CASE LOG-LINE-PATTERN
  if ! grep -Eq "^log $2" "$WORK/$1.out" || [ "$(grep -v '^log ' "$WORK/$1.out")" != "$hidden" ]; then
    echo "case $1:" >&2
    cat "$WORK/$1.out" >&2
    exit 1
  fi
}
# A hundred rows are shown (the banner can be tapped), a hundred and one are not.
if ! grep -q '^log open URL https://games.example/' "$WORK/rows100.out"; then
  cat "$WORK/rows100.out" >&2
  exit 1
fi
expect rows101 'URLがない$'
expect missing 'banner list: HTTP status 404$'
expect silent 'banner list: .*[Tt]imed? ?out'
expect big 'banner picture: the answer is larger than 2097152 bytes$'
expect wide 'banner picture: the PNG picture is larger than allowed$'
expect damaged 'banner picture: the PNG picture is damaged$'
expect to-http 'banner list: .*(http|[Pp]rotocol)'
expect untrusted 'banner list: .*certificate'
# Links that are not plain https are never offered, so never opened.
expect badlinks 'URLがない$'
for c in "${cases[@]}"; do [ "$c" = rows100 ] || cat "$WORK/$c.out"; done > "$WORK/broken.out"
if grep -q "open URL" "$WORK/broken.out"; then echo "a link was opened" >&2; exit 1; fi
grep -q '^/to-http/' "$WORK/requests.log"
echo "own-title banner: all cases as expected"
