# Shouts and arrivals. Each kind of fighter has a register of its own, for a shout tells who is about to strike.

# cry PEAK_DB HERTZ SECONDS ONSET_VOWEL VOWEL [RASP]: the pitch leaps up on the one vowel and falls on the other.
cry() {
    breath 0 -11
    voice 0.03 -4 0.1 $(($2 * 3 / 4))/"$2" "$4" "${@:6}"
    voice 0.08 0 "$3" "$2"/$(($2 * 7 / 10)) "$5" "${@:6}"
    mix "$1" $PUNCH $NEAR
}
sound_shout_player_1() { cry -11 250 0.20 a a; }
sound_shout_player_2() { cry -11 272 0.26 i a; }
sound_shout_player_3() { cry -11 236 0.17 o o; }
sound_shout_player_4() { cry -11 262 0.22 e e; }

sound_shout_peasant_1() { cry -11 335 0.30 i a; }
sound_shout_peasant_2() { cry -11 305 0.25 u e; }
sound_shout_peasant_3() { cry -11 360 0.34 u a; }

sound_shout_swordsman_1() { cry -10 180 0.30 o a 70/45; }
sound_shout_swordsman_2() { cry -10 165 0.24 u o 64/40; }
sound_shout_swordsman_3() { cry -10 195 0.34 e a 75/50; }

# roar HERTZ SECONDS VOWEL: two throats a fifth apart, slowed down so that the mouth grows with them.
roar() {
    voice 0 -4 0.2 $(($1 * 2 / 3))/"$1" u 30/42
    voice 0.1 0 "$2" "$1"/$(($1 * 2 / 3)) "$3" 42/26
    voice 0.1 -4 "$2" $(($1 * 2 / 3))/$(($1 * 4 / 9)) o 33/21
    mix -6 speed 0.78 rate 44100 $PUNCH $FAR
}
sound_shout_boss_1() { roar 140 0.55 a; }
sound_shout_boss_2() { roar 122 0.65 o; }
sound_shout_boss_3() { roar 155 0.45 a; }
sound_scream_miniboss() { roar 215 1.1 a; }

# Played once as the whirl is announced and in a loop while it lasts: a wavering cry over four turns of the blades.
sound_scream_whirl() {
    voice 0 -4 0.25 210/310 i
    voice 0.15 0 1.15 310/255 a 7/9
    for turn in 0 0.33 0.66 0.99; do whoosh $turn -3 0.36 0.12 1900/600 350; done
    mix -9 $PUNCH
}

# A puff of smoke and paper that unfolds. A wave brings several at once.
sound_spawn() {
    whoosh 0 -3 0.28 0.2 300/1500 450
    thump 0.15 -4 0.22 150/65
    burst 0.15 0 0.45 250 1800
    tear 0.18 -9 0.35 3100 30/17
    mix -11 $NEAR
}
sound_spawn_boss() {
    taiko 0 -4 66
    taiko 0.28 0 55
    gong 0.28 -6 3.2 87
    rumble 0 -8 1.8 0.5 170 9/5
    mix -3 $PUNCH $FAR
}
