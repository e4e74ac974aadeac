# Shared by the ringtone recipes, each of which is run as `bash recipe.sh OUT.mp3`.
# A recipe makes named clips in a scratch folder and hands the last one to `finish`.

set -euo pipefail
export LC_ALL=C

OUT=$(realpath -m -- "${1:?usage: bash $0 OUT.mp3}")
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
cd "$SCRATCH"

# Fixes the seed of noise and dither, so that every build gives the same bytes.
export SOX_OPTS=-R

# clip NAME EFFECT...: a new clip, made from nothing by sox effects.
clip() {
  sox -r 44100 -c 1 -n -b 32 "$1.wav" "${@:2}"
}

# chain NAME "CLIP CLIP..." EFFECT...: the clips one after another, then the effects.
chain() {
  local parts
  read -ra parts <<<"$2"
  sox "${parts[@]/%/.wav}" "$1.wav" "${@:3}"
}

# glide NAME SECONDS FROM_HZ TO_HZ EFFECT...: a sliding tone with two soft overtones.
# Glides chain without a click when each lasts a whole number of cycles, SECONDS * (FROM + TO) / 2.
glide() {
  local name=$1 seconds=$2 from=$3 to=$4
  sox -r 44100 -c 3 -n -b 32 "$name.wav" \
    synth "$seconds" sine "$from:$to" sine "$((2 * from)):$((2 * to))" sine "$((3 * from)):$((3 * to))" \
    remix 1v0.5,2v0.08,3v0.03 "${@:5}"
}

# finish CLIP REVERBERANCE: puts the call in the open air, levels it and writes the MP3.
finish() {
  sox "$1.wav" outdoors.wav gain -n -12 pad 0.1 0.4 reverb "$2" 60 90
  sox outdoors.wav -C 96 "$OUT" fade h 0 -0 0.4 gain -n -2
}
