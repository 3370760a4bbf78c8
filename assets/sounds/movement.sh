# Feet, cloth and blades in the air. Steps never stop, so they stay far below everything else.

# Heel, grit and the toe of a straw sandal.
footfall() {
    thump 0 -3 0.08 "$1"/70
    burst 0 0 0.09 250 "$2"
    tear "$3" -12 0.08 $(($2 * 2)) 140/90
    mix -19
}
sound_step_1() { footfall 170 1300 0.030; }
sound_step_2() { footfall 150 1050 0.040; }
sound_step_3() { footfall 185 1500 0.025; }
sound_step_4() { footfall 160 1180 0.048; }

# The ground shakes and the armour's plates follow.
stomp() {
    thump 0 0 0.3 "$1"/42
    burst 0 -3 0.2 90 750
    tear 0.04 -15 0.14 "$2" 45/28
    mix -11 $PUNCH
}
sound_step_heavy_1() { stomp 115 2400; }
sound_step_heavy_2() { stomp 100 2000; }
sound_step_heavy_3() { stomp 125 2800; }

tumble() {
    whoosh 0 0 0.4 0.14 "$1"/350 500
    tear 0.08 -11 0.3 1900 34/20
    thump 0.17 -5 0.14 140/65
    burst "$2" -5 0.16 250 1500
    mix -11
}
sound_roll_1() { tumble 900 0.36; }
sound_roll_2() { tumble 1100 0.33; }

# The air rises before the blade and falls behind it; the narrow band is the whistle of the edge.
slash() {
    whoosh 0 -5 0.12 0.08 $(($1 / 3))/"$1" 450
    whoosh 0.03 0 "$2" 0.05 "$1"/$(($1 / 5)) 380
    whoosh 0.03 -8 "$2" 0.04 $(($1 * 2))/$(($1 * 2 / 3)) 70
    mix -7
}
sound_swing_1() { slash 1900 0.26; }
sound_swing_2() { slash 2400 0.22; }
sound_swing_3() { slash 1550 0.30; }
sound_swing_4() { slash 2150 0.28; }

sweep() {
    whoosh 0 -4 0.2 0.13 200/"$1" 260
    whoosh 0.05 0 0.5 0.1 "$1"/130 220
    whoosh 0.05 -10 0.42 0.08 $(($1 * 2))/450 60
    mix -5 $PUNCH
}
sound_swing_heavy_1() { sweep 850; }
sound_swing_heavy_2() { sweep 700; }
sound_swing_heavy_3() { sweep 1000; }

sound_sword_draw() {
    wood 0 -9 0.05 1250
    whoosh 0.02 0 0.36 0.2 2600/6200 700
    steel 0.2 -11 0.8 2350
    mix -11 $NEAR
}
sound_sword_sheathe() {
    whoosh 0 -5 0.42 0.16 5200/2100 600
    wood 0.34 0 0.08 950
    steel 0.34 -12 0.18 2700
    mix -11 $NEAR
}

# It warns of an arrow, so it has to be heard through a fight.
sound_bow_draw() {
    wood 0 -9 0.05 1100
    creak 0.05 0 0.6 28/85 820
    whoosh 0.05 -12 0.6 0.4 1500/2800 500
    mix -9 $NEAR
}
sound_bow_release() {
    wood 0 -3 0.05 620
    thump 0 0 0.3 215/165
    pluck 0 -2 0.25 F3
    whoosh 0.02 -3 0.4 0.06 4200/1500 200
    mix -6 $NEAR
}

# The mini boss's roll, read by position. The wind-up runs on into the first turns of the roll.
sound_roll_boss_1() {
    creak 0 -5 0.8 12/48 520
    whoosh 0.1 -4 1.2 0.9 120/600 160
    rumble 0.5 0 1.7 0.45 260 7/14
    mix -5 $PUNCH
}
sound_roll_boss_2() {
    rumble 0 0 1.2 0.2 260 12/9
    tear 0.1 -13 1 1500 12/9
    mix -6 $PUNCH
}
sound_roll_boss_3() {
    thump 0 0 0.7 130/34
    burst 0 0 0.5 80 1800
    steel 0.01 -12 0.6 430
    wood 0.19 -13 0.12 310
    wood 0.33 -17 0.1 420
    tear 0.1 -12 0.7 1200 30/11
    mix -3 $PUNCH $FAR
}
