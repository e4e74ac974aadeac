#!/usr/bin/env bash
# A server whose every answer is framing without end, interim heads, trailer lines or chunk extensions, holds
# the start no longer than the listing's wait: each answer is read no further than the framing's allowance,
# and the first page opens with the stored listing.
source "$(dirname "$0")/robot.sh"

# What an answer of framing alone may read: the allowance, a piece past it, and the system's socket buffers.
readonly FRAMING_ALLOWANCE=$((64 * 1024 + 64 * 1024)) SOCKET_BUFFERS=$((16 * 1024 * 1024))
readonly MOST_GROWTH_KB=$((50 * 1024)) START_WAIT_SECONDS=15

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$app/status"; }

Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset -r 3>"$work/display" 2>/dev/null &
wait_until grep -qs . "$work/display"
export DISPLAY=:$(<"$work/display")

# Every module newer than the app's, so that the search's preloading asks for each.
sed 's|<lastUpdate>[0-9]*</lastUpdate>|<lastUpdate>2000000000</lastUpdate>|g' "$share/server/version.xml" \
    >"$work/newer.xml"
modules_answered() { (($(grep -c '^sent .*/pl/.' "$peer_log") >= 19)); }

for round in extensions interim trailers extensions-with-a-listing; do
    framing=${round%%-*}
    peer_log=$work/$round.log
    touch "$peer_log"
    listing=()
    [[ $round != *listing ]] || listing=(--listing "$work/newer.xml")
    "$(dirname "$0")/endless-peer.py" --all --framing "$framing" "${listing[@]}" >"$peer_log" &
    peer=$!
    wait_until grep -q '^listening on ' "$peer_log"
    server=$(sed -n 's/^listening on //p' "$peer_log")
    rm -rf "$data"
    launched=$SECONDS
    start_app Welcome_0
    ((SECONDS - launched <= START_WAIT_SECONDS + 2)) || fail "$framing: the start took $((SECONDS - launched)) s"
    # The listing, or the modules that the search brings into the cache while the welcome page shows.
    if ((${#listing[@]})); then wait_until modules_answered; else wait_until grep -q '^sent .* /pl/$' "$peer_log"; fi
    check is_running
    while read -r _ sent path; do
        ((sent <= FRAMING_ALLOWANCE + SOCKET_BUFFERS)) || fail "$framing: the app read $sent bytes of $path"
    done < <(grep '^sent ' "$peer_log")
    kill "$app" "$peer"
    wait "$app" "$peer" 2>/dev/null || true
    app=
done
