# The instruments that the recipes share. Each takes its start in seconds and its peak in dB first.
# Frequencies are whole hertz; a pair such as 400/1800 glides from the one to the other.

# Sox effects for a struck envelope of that many seconds.
decay() { echo fade t 0 "$1" "$1" fade t 0 "$1" "$1" fade t 0 "$1" "$1" fade h 0.001; }
# Sox effects for an envelope of $1 seconds that is loudest after about $2.
swell() { echo fade t 0 "$1" "$1" fade t 0 "$1" "$1" fade h "$2" fade t "$2"; }

# thump START DB SECONDS HERTZ: the weight of a blow. The overdrive's overtones carry it on a phone's speaker.
thump() { layer "$1" "$2" synth "$3" sine "$4" gain -6 $(decay "$3") overdrive 12 0; }

# burst START DB SECONDS LOW HIGH: a crack, a scuff or a splash of noise.
burst() { noise "$1" "$2" "$3" highpass "$4" lowpass "$5" lowpass "$5" $(decay "$3"); }

# whoosh START DB SECONDS RISE HERTZ WIDTH: a band of noise, carried along the glide by ring modulation.
whoosh() { noise "$1" "$2" "$3" lowpass "$6" synth "$3" sine fmod "$5" $(swell "$3" "$4"); }

# tear START DB SECONDS HERTZ RATE: fibres giving way, as noise chopped at two rates that never line up.
tear() {
    noise "$1" "$2" "$3" bandpass "$4" 0.9q synth "$3" sawtooth amod "$5" synth "$3" square amod 37/61 25 \
        lowpass 9000 fade t 0.002 "$3" fade t 0 "$3" "$3"
}

# modes START DB SECONDS HERTZ PERCENT...: a struck body. Each further mode is quieter and dies sooner.
modes() {
    local start=$1 peak=$2 seconds=$3 hertz=$4 percent
    for percent in "${@:5}"; do
        layer "$start" "$peak" synth "$seconds" sine $((hertz * percent / 100)) gain -6 $(decay "$seconds")
        peak=$((peak - 2))
        seconds=$(LC_ALL=C awk "BEGIN { printf \"%.3f\", $seconds * 0.8 }")
    done
}

# steel START DB SECONDS HERTZ: the close pairs of modes beat, as a blade shimmers.
steel() { modes "$@" 100 147 101 209 276 211 343 452; }

# wood START DB SECONDS HERTZ
wood() {
    modes "$@" 100 158 242 391
    burst "$1" $(($2 - 2)) 0.025 "$4" $(($4 * 5))
}

# chime START DB SECONDS HERTZ
chime() { modes "$@" 100 276 540; }

# pluck START DB SECONDS NOTE: a koto string.
pluck() { layer "$1" "$2" synth "$3" pluck "$4" gain -9 lowpass 5000 fade t 0.002 "$3" "$3"; }

# taiko START DB HERTZ
taiko() {
    thump "$1" "$2" 0.8 $(($3 * 5 / 4))/$(($3 * 3 / 4))
    modes "$1" $(($2 - 5)) 0.4 "$3" 159 214 265 350
    burst "$1" $(($2 - 3)) 0.12 150 1600
}

# gong START DB SECONDS HERTZ: its shimmer blooms after the stroke.
gong() {
    modes "$@" 100 202 101 283 205 347 419 566 731
    whoosh "$1" $(($2 - 14)) 2 0.4 $(($4 * 11))/$(($4 * 8)) 500
}

# rumble START DB SECONDS RISE HERTZ RATE: something heavy that rolls or grinds, bumping at that rate.
rumble() {
    noise "$1" "$2" "$3" lowpass "$5" lowpass $(($5 * 3)) synth "$3" sine amod "$6" 30 fade h "$4" "$3" "$4"
}

# creak START DB SECONDS RATE HERTZ: timber that sticks and slips at that rate.
creak() {
    layer "$1" "$2" synth "$3" sawtooth "$4" gain -12 highpass "$5" bandpass "$5" 7q \
        equalizer $(($5 * 23 / 10)) 8q 20 fade h 0.05 "$3" 0.08
}

# voice START DB SECONDS HERTZ VOWEL [RASP]: a buzz and a breath through the vowel's three formants.
# RASP is the rate at which the throat rattles.
voice() {
    local -A formants=([a]="780 1220 2650" [e]="540 1850 2550" [i]="340 2200 2950" [o]="500 860 2500"
        [u]="370 950 2300")
    local first second third
    read -r first second third <<<"${formants[$5]}"
    local mouth=(equalizer "$first" 3q 17 equalizer "$second" 5q 17 equalizer "$third" 6q 13
        highpass 180 lowpass 3400 lowpass 4500 fade q 0 "$3" "$3" fade h 0.025 "$3" 0.05)
    layer "$1" "$2" synth "$3" sawtooth "$4" gain -30 synth "$3" sine amod "${6:-47/31}" 62 \
        synth "$3" pinknoise amod 0 35 "${mouth[@]}"
    noise "$1" $(($2 - 9)) "$3" gain -9 "${mouth[@]}"
}

# breath START DB: the "h" before a shout.
breath() { whoosh "$1" "$2" 0.11 0.04 1300/1600 700; }

# Effects for `mix`.
PUNCH="overdrive 9 0"
NEAR="gain -6 reverb 22 70 40 100 0 -7"
FAR="gain -6 reverb 60 60 90 100 15 -5"
