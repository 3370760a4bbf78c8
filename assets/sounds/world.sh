# Gates, machines, bells and the dojo.

sound_gate_close() {
    whoosh 0 -8 0.26 0.2 250/750 300
    creak 0 -11 0.2 40/75 640
    thump 0.18 0 0.4 125/45
    wood 0.18 -2 0.25 185
    wood 0.33 -12 0.12 260
    mix -5 $PUNCH $FAR
}
sound_gate_open() {
    wood 0 -3 0.12 390
    creak 0.08 -3 0.75 62/27 560
    rumble 0.05 -5 0.9 0.2 300 13/9
    wood 0.85 -5 0.2 230
    mix -7 $NEAR
}
sound_lever() {
    creak 0 -7 0.36 35/70 760
    wood 0.03 -10 0.05 820
    wood 0.13 -9 0.05 880
    wood 0.22 -8 0.05 940
    wood 0.36 0 0.16 290
    thump 0.36 -3 0.18 150/70
    mix -6 $NEAR
}

# Ropes and a ratchet. The ride's end cuts it off, however long that is.
sound_lift() {
    wood 0 -2 0.2 210
    rumble 0 -3 5 0.6 240 6
    creak 0.4 -9 0.9 24/41 480
    creak 1.9 -11 0.8 44/26 560
    creak 3.3 -10 0.9 27/46 510
    layer 0.1 -7 synth 4.8 square 3 gain -12 highpass 900 bandpass 740 9q fade h 0.3 4.8 0.8
    mix -9 $NEAR
}
sound_teleport() {
    whoosh 0 0 1.1 0.6 300/4200 260
    chime 0.1 -10 0.9 587
    chime 0.22 -10 0.9 784
    chime 0.34 -9 0.9 880
    chime 0.46 -9 1 1175
    chime 0.58 -9 1.2 1568
    mix -8 $FAR
}

# A temple bell and the log that strikes it.
sound_bell() {
    wood 0 -6 0.08 330
    modes 0 0 3.6 294 100 101 203 50 269 271 408 543 697
    mix -6 $NEAR
}

sound_dojo_start() {
    taiko 0 -5 82
    taiko 0.36 -4 82
    taiko 0.54 -6 98
    taiko 0.72 0 66
    gong 0.72 -5 3 110
    mix -3 $PUNCH $FAR
}
sound_dojo_end() {
    wood 0 -3 0.1 1250
    wood 0.2 -3 0.1 1250
    taiko 0.45 -3 73
    gong 0.45 -2 3.2 147
    mix -4 $FAR
}
