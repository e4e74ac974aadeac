# Wolf: a howl that climbs, holds and sinks, joined by a second wolf further away.

source "$(dirname "${BASH_SOURCE[0]}")/lib/voice.sh"

glide climb 0.5 280 440
glide swell 0.5 440 480
glide hold 1.4 480 460
glide drop 0.2 460 390
glide sink 1.2 390 310
chain near "climb swell hold drop sink" tremolo 5 12 fade h 0.35 -0 0.9
chain far near speed 1.19 gain -11 pad 1.8 0
sox -m near.wav far.wav pack.wav
finish pack 75
