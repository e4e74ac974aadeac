#!/usr/bin/env bash
# Whatever keeps a program from starting is told in one line, with a failing exit code and no crash.
source "$(dirname "$0")/robot.sh"

# refuses REASON COMMAND...
refuses() {
    local status=0
    timeout "$PATIENCE_SECONDS" "${@:2}" >/dev/null 2>"$log" || status=$?
    ((status == 1)) || fail "exit code $status"
    check test "$(wc -l <"$log")" = 1
    check grep -q "$1" "$log"
}

refuses "^zok: .*'colour'.*--help" "$programs/zok" --colour
refuses '^zok: there is no display' "$programs/zok"
refuses '^zok: the display cannot be opened' env DISPLAY="$work/none" "$programs/zok"

start_screen_and_server
refuses '^zok: the data folder cannot be made' "$programs/zok" --data-dir /dev/null/data
refuses '^zok-server: cannot listen on port' "$programs/zok-server" --port "${server##*:}"

mkdir "$work/bin"
cp "$programs"/{zok,zok-server} "$work/bin"
refuses '^zok: the application folder is missing' "$work/bin/zok"
refuses '^zok-server: cannot read the listing' "$work/bin/zok-server" --port 0
