# Cuckoo: two hollow notes, the second about a third lower.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

glide rise 0.05 600 720
glide fall 0.1 720 660
chain high "rise fall" fade h 0.03 -0 0.05 pad 0 0.17
glide low 0.3 560 540 fade h 0.04 -0 0.16 pad 0 0.55
chain song "high low" lowpass 1200 repeat 3
finish song 55
