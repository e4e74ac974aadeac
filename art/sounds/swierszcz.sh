# Field cricket: chirps of four pulses, one for each stroke of the wings.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

glide stroke 0.022 4800 4500 fade h 0.005 -0 0.01 pad 0 0.013
chain chirp stroke repeat 3 fade t 0.04 pad 0 0.17
chain phrase chirp repeat 5 pad 0 0.35
chain song phrase lowpass 7000 repeat 1
finish song 15
