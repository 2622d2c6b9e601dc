#!/usr/bin/env bash
# scripts/web-test.sh [SITE] [PNG]: the browser build (scripts/web.sh's site, default build-web/site) in
# headless Chromium, served from this machine. The page is opened twice in one browser profile; each time the
# bot must win a level, and the second time the next one, which the page knows only from the save it kept in
# the browser. PNG, if given, is a picture of the page at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(realpath "${1:-build-web/site}")
shot=${2:+$(realpath -m "$2")}
[ -f "$site/tritile.html" ] || { echo "web-test: no tritile.html in $site (run scripts/web.sh)" >&2; exit 1; }
bash scripts/setup.sh chromium python3

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/tritile.html')" 2>/dev/null && break
  sleep 0.1
done
python3 scripts/web-play.py "http://127.0.0.1:$port/tritile.html?autoplay=1&seed=1&size=540x960" \
  --visits 2 ${shot:+--screenshot "$shot"}
