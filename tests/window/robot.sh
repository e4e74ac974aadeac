# What the window tests share: the programs on a virtual screen, and a user who is played by xdotool.
#
# A test takes the folder of the programs as its argument. It never waits for a time, only for a line in
# a log or for a file. A failed test prints the logs and leaves a screenshot in the current folder.
set -euo pipefail

programs=$(realpath "${1:?the folder of zok and zok-server}")
share=$programs/../share/zok
work=$(mktemp -d)
data=$work/data
log=$work/app.log
server_log=$work/server.log
touch "$log" "$server_log"

# Places are given on a stage of this size, wherever and however large it lies in the window.
readonly STAGE_WIDTH=640 STAGE_HEIGHT=1136
readonly PATIENCE_SECONDS=90
left=0 top=0 percent=100

# The lines of the app's log that have been waited past.
lines_read=0

# Nothing of the user's desktop is used or changed.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS "${!QT_@}" "${!XDG_@}"
export HOME=$work XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8

finish() {
    if (($? != 0)); then
        tail -n 60 "$log" "$server_log"
        [[ -z ${DISPLAY:-} ]] || import -window root "$(basename "$0" .sh)-failed.png" || true
    fi
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED at line ${BASH_LINENO[-2]} of $(basename "$0"): $*"
    exit 1
}

check() {
    "$@" || fail "$*"
}

wait_until() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "$@"; do
        [[ -z ${app:-} ]] || is_running || fail "the app ended before: $*"
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

is_running() { kill -0 "$app" 2>/dev/null; }

# Moves past the next line of the app's log that matches, if there is one yet.
read_past() {
    local found
    found=$(awk -v read="$lines_read" -v pattern="$1" 'NR > read && $0 ~ pattern { print NR; exit }' "$log")
    [[ -n $found ]] && lines_read=$found
}

await_log() { wait_until read_past "$1"; }
await_rest() { await_log '^stage at rest$'; }
await_call() { wait_until grep -q "^call .*$1" "$server_log"; }

await_page() {
    await_log "^page in place: $1\$"
    await_rest
}

start_screen_and_server() {
    # -r: a key that a busy machine releases late must not repeat.
    Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset -r 3>"$work/display" 2>/dev/null &
    "$programs/zok-server" --port 0 >>"$server_log" &
    wait_until grep -qs . "$work/display"
    wait_until grep -q '^listening on ' "$server_log"
    export DISPLAY=:$(<"$work/display")
    server=$(sed -n 's/^listening on //p' "$server_log")
}

# start_app FIRST_PAGE [OPTION...]
start_app() {
    "$programs/zok" --server "$server" --data-dir "$data" --size "${STAGE_WIDTH}x$STAGE_HEIGHT" --verbose \
        "${@:2}" 2>>"$log" &
    app=$!
    await_page "$1"
    window=$(xdotool search --sync --onlyvisible --name '^ZOK$')
    # There is no window manager to do this.
    xdotool windowmove "$window" 0 0 windowfocus --sync "$window"
}

on_screen() { echo $((left + ${1%,*} * percent / 100)) $((top + ${1#*,} * percent / 100)); }

colour_at() {
    import -silent -window root -crop "$(printf '1x1+%d+%d' $(on_screen "$1"))" -depth 8 -format '%[hex:p]' info:
}
has_colour() { [[ $(colour_at "$1") == "$2" ]]; }

# tap X,Y [PAGE] also waits for the page, if the tap opens one.
tap() {
    xdotool mousemove $(on_screen "$1") click 1
    [[ -z ${2:-} ]] || await_page "$2"
}

fill_in() {
    tap "$1"
    xdotool type "$2"
}

go_back_to() {
    xdotool key Escape
    await_page "$1"
}

# A busy machine may hand the app the two presses too far apart.
quit_by_double_back() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    while is_running; do
        ((SECONDS < deadline)) || fail "the app does not quit"
        xdotool key --delay 100 Escape Escape
    done
    wait "$app" || fail "exit code $?"
    app=
}

check_logs_lack() {
    for pattern; do
        ! grep -- "$pattern" "$log" "$server_log" || fail "a log holds $pattern"
    done
}
