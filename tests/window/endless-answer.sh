#!/usr/bin/env bash
# A server that answers the remote calls with chunks that never end costs the app no more than the largest
# answer a call can need: the app stops reading, stays small, and goes on with what it has stored.
source "$(dirname "$0")/robot.sh"
source "$(dirname "$0")/places.sh"

# What one call may read: the largest answer, and what the system's socket buffers hold beside it.
readonly LARGEST_ANSWER=$((64 * 1024)) SOCKET_BUFFERS=$((16 * 1024 * 1024))
# The home page and the welcome pages' inputs take memory of their own; the endless answers may add no more.
readonly MOST_GROWTH_KB=$((50 * 1024))

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$app/status"; }
calls_refused() { (($(grep -c 'larger than asked for' "$log") >= $1)); }

Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset -r 3>"$work/display" 2>/dev/null &
"$(dirname "$0")/endless-peer.py" >>"$server_log" &
wait_until grep -qs . "$work/display"
wait_until grep -q '^listening on ' "$server_log"
export DISPLAY=:$(<"$work/display")
server=$(sed -n 's/^listening on //p' "$server_log")

start_app Welcome_0
at_rest_kb=$(peak_kb)

tap $WELCOME_LOWER_BUTTON Welcome_Name
fill_in $WELCOME_NAME 'Anna Nowak'
tap $WELCOME_UPPER_BUTTON Welcome_Email
fill_in $WELCOME_CONTACT anowak@example.org
tap $WELCOME_CONSENT
tap $WELCOME_UPPER_BUTTON Welcome_Phone
fill_in $WELCOME_CONTACT 600100200
tap $WELCOME_CONSENT
tap $WELCOME_UPPER_BUTTON MainPage

# The person is sent, and the home page's counter asks for the count, each answered without end.
wait_until calls_refused 2
check is_running
# What shows is the count stored on the phone, as the server gave none.
wait_until has_colour $HOME_COUNTER_CELL $COUNTER_GREY
while read -r _ sent _; do
    ((sent <= LARGEST_ANSWER + SOCKET_BUFFERS)) || fail "the app read $sent bytes of one answer"
done < <(grep '^sent ' "$server_log")
growth_kb=$(($(peak_kb) - at_rest_kb))
((growth_kb <= MOST_GROWTH_KB)) || fail "the app grew by $growth_kb kB"
