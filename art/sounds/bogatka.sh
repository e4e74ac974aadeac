# Great tit: two phrases of its see-saw song, a high note and a low one.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

glide high 0.09 5600 5000 fade h 0.015 -0 0.03 gain -3 pad 0 0.04
glide low 0.14 3700 3500 fade h 0.02 -0 0.05 pad 0 0.08
chain phrase "high low" repeat 4 pad 0 0.6
chain song phrase lowpass 7000 repeat 1
finish song 35
