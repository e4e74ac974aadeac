#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app against the stand-in content server.
# The arguments go to the app (see --help). With --server no server is started.
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
programs=$root/build/release/bin

needs_server=true
needs_display=true
for argument in "$@"; do
    case $argument in
    --server | --server=*) needs_server=false ;;
    --help | -h) needs_server=false needs_display=false ;;
    esac
done

if $needs_display && [[ $OSTYPE == linux* && -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "run.sh: there is no display to open a window on. Run it on a desktop, or as: xvfb-run -a $0" >&2
    exit 1
fi

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target zok zok-server
)

$needs_server || exec "$programs/zok" "$@"

trap 'kill ${server:-} ${app:-} 2>/dev/null || true' EXIT
exec {announcement}< <(exec "$programs/zok-server" --port 0)
server=$!
if ! read -r -t 30 -u "$announcement" line || [[ $line != "listening on "* ]]; then
    echo "run.sh: the content server did not start" >&2
    exit 1
fi
# Whatever else the server prints is passed on, so that it never waits on a full pipe.
cat <&"$announcement" &

# In the background, so that a signal to this script ends both programs at once.
"$programs/zok" --server "${line#listening on }" "$@" &
app=$!
wait "$app"
