#!/usr/bin/env bash
# The game killed at random moments while it serves, cooks and buys, and started again: every
# restart finds one whole save the play made, loads it without a word about the save and plays on
# (tests/kill/kill_test.py). A short run here; scripts/kill-test runs a thousand kills.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python3 "$here/../kill/kill_test.py" "$WHISK" 16 --jobs 2 --work "$WORK/kill"
