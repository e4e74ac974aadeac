# Edible frog: a rattle and two drawn-out croaks, both buzzes that ring in the vocal sacs.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

SACS=(highpass 350 equalizer 700 3q 10 equalizer 1900 3q 18 lowpass 3000)

clip tick synth 0.1 sawtooth 75:95 gain -24 "${SACS[@]}" fade h 0.015 -0 0.04 pad 0 0.05
clip croak synth 0.36 sawtooth 60:125 gain -24 "${SACS[@]}" fade h 0.06 -0 0.08 pad 0 0.22
chain rattle tick repeat 5 pad 0 0.2
chain song "rattle croak croak" gain -n -3 overdrive 12 0 lowpass 3500 repeat 1
finish song 25
