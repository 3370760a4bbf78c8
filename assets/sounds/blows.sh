# Blows that land: the loudest sounds of the game. The fighters are paper, so they tear.

# strike THUMP_HERTZ TEAR_HERTZ TEAR_SECONDS
strike() {
    burst 0 -1 0.05 700 6000
    thump 0 -1 0.2 "$1"/60
    burst 0 -2 0.14 200 1100
    whoosh 0 -5 0.18 0.012 $(($2 * 2))/"$2" 300
    tear 0.02 -1 "$3" "$2" 170/60
}
sound_hit_1() { strike 210 2300 0.24; mix -3 $PUNCH $NEAR; }
sound_hit_2() { strike 180 1800 0.28; mix -3 $PUNCH $NEAR; }
sound_hit_3() { strike 240 2900 0.20; mix -3 $PUNCH $NEAR; }
sound_hit_4() { strike 195 2050 0.32; mix -3 $PUNCH $NEAR; }

crush() {
    strike "$1" "$2" 0.4
    thump 0.01 0 0.55 "$1"/36
    burst 0.01 -2 0.4 70 700
    mix -2 $PUNCH $NEAR
}
sound_hit_heavy_1() { crush 135 1400; }
sound_hit_heavy_2() { crush 115 1150; }
sound_hit_heavy_3() { crush 150 1650; }

# Two blades, each with its own ring.
parry() {
    burst 0 4 0.04 1200 9000
    thump 0 -6 0.07 420/190
    steel 0 -4 0.7 "$1"
    steel 0.004 -9 0.4 "$2"
    whoosh 0.01 -9 0.2 0.02 6000/3800 600
    mix -3 $PUNCH $NEAR
}
sound_block_1() { parry 1180 1870; }
sound_block_2() { parry 1390 2090; }
sound_block_3() { parry 1030 1690; }
sound_block_4() { parry 1270 2310; }

# The blow, then the body on the ground and its one bounce.
sound_knockdown() {
    strike 160 1300 0.16
    whoosh 0.05 -10 0.3 0.12 800/300 300
    thump 0.3 -1 0.35 115/42
    burst 0.3 -3 0.3 100 1100
    thump 0.47 -11 0.16 120/60
    mix -3 $PUNCH $NEAR
}
sound_fatality() {
    strike 190 2600 0.5
    taiko 0.01 -1 72
    steel 0.02 -13 1.3 2093
    mix -2 $PUNCH $FAR
}

# A sheet cut through, and its scraps in the air. It sounds together with a hit.
sound_cut() {
    whoosh 0 -2 0.22 0.02 6500/2400 500
    tear 0.02 0 0.42 3000 210/45
    tear 0.3 -13 0.5 4200 24/13
    mix -7 $NEAR
}

sound_hazard_fire() {
    whoosh 0 0 0.6 0.07 220/700 380
    thump 0 -8 0.25 110/55
    tear 0.05 -7 0.7 4200 31/12
    mix -6 $PUNCH
}
sound_hazard_spikes() {
    whoosh 0 -4 0.1 0.04 2200/5600 600
    steel 0.04 -11 0.3 1720
    thump 0.04 -1 0.15 230/80
    tear 0.05 -1 0.18 2200 150/70
    mix -5 $PUNCH $NEAR
}

sound_break_wood() {
    thump 0 -2 0.2 170/60
    burst 0 1 0.12 400 4500
    tear 0.01 -2 0.28 1500 95/30
    wood 0 -4 0.16 270
    wood 0.13 -11 0.1 460
    wood 0.24 -13 0.09 350
    wood 0.31 -17 0.08 590
    wood 0.43 -22 0.07 500
    mix -4 $PUNCH $NEAR
}
shard() { modes "$1" "$2" 0.11 "$3" 100 171 233; }
sound_break_pot() {
    modes 0 -3 0.13 430 100 187 290
    burst 0 2 0.2 1400 8000
    shard 0.03 -7 1900
    shard 0.1 -9 2750
    shard 0.16 -12 2200
    shard 0.26 -14 3400
    shard 0.31 -18 2500
    shard 0.44 -22 3050
    mix -5 $PUNCH $NEAR
}
