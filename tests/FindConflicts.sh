#!/usr/bin/env bash
# The check of ./test.sh takes a whole conflict for a merge left unresolved, and nothing less.
#
#   tests/FindConflicts.sh scripts/find-conflicts
set -euo pipefail
finder=$(realpath "${1:?the path of find-conflicts}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf 'Title\n=======\n\n>>>>>>> A quote in a quote.\n' >heading.md
printf '> a quote\n>>>>>>> a quote in a quote\n' >quote.md
printf 'a\n<<<<<<< ours\nb\n=======\n' >begins.txt
printf 'c\n>>>>>>> theirs\n' >ends.txt
printf '=======\n<<<<<<< ours\n>>>>>>> theirs\n' >unordered.txt
printf 'a\n<<<<<<< ours\nb\n=======\nc\n>>>>>>> theirs\n' >conflict.txt
printf '<<<<<<< ours\r\nb\r\n=======\r\nc\r\n>>>>>>> theirs\r\n' >windows.txt
none=(heading.md quote.md begins.txt ends.txt unordered.txt)

status=0
found=$("$finder" "${none[@]}" conflict.txt windows.txt) || status=$?
expected=$'conflict.txt:2-6: a merge left unresolved\nwindows.txt:1-5: a merge left unresolved'
if [[ $status != 1 || $found != "$expected" ]]; then
    printf 'Found, with exit code %s:\n%s\n' "$status" "$found"
    exit 1
fi
if ! found=$("$finder" "${none[@]}"); then
    printf 'Took for a conflict what is none:\n%s\n' "$found"
    exit 1
fi
