# Tawny owl: a long hoot, a pause, a short note and a quavering hoot.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

glide rise 0.1 640 860
glide hold 0.4 860 840
glide fall 0.25 840 680
chain hoot "rise hold fall" fade h 0.08 -0 0.2 pad 0 1.2
glide short 0.11 700 780 fade h 0.03 -0 0.06 gain -4 pad 0 0.35
glide quaver 0.6 720 860 tremolo 15 90
glide tail 0.6 860 840 tremolo 10 25
chain long "quaver tail fall" fade h 0.06 -0 0.3
chain song "hoot short long" lowpass 1400
finish song 60
