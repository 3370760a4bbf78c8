# The screens: wood, paper and coins. What has a pitch is in D, like the menu's music.

clack() {
    wood 0 0 0.08 "$1"
    mix -11 $NEAR
}
sound_button_1() { clack 880; }
sound_button_2() { clack 932; }
sound_button_3() { clack 830; }

sound_button_big() {
    wood 0 0 0.13 587
    thump 0 -2 0.28 185/120
    mix -8 $NEAR
}

# A paper screen slides and meets its frame.
slide() {
    whoosh 0 0 0.3 0.14 "$1" 600
    wood 0.19 -7 0.07 "$2"
    mix -14 $NEAR
}
sound_menu_in() { slide 700/2400 740; }
sound_menu_out() { slide 2200/600 494; }

leaf() {
    tear 0 -7 0.14 "$1" 55/35
    whoosh 0.03 0 0.3 0.13 $(($1 / 2))/"$1" 1300
    burst "$2" -4 0.08 500 3200
    mix -13
}
sound_page_1() { leaf 3400 0.24; }
sound_page_2() { leaf 2800 0.27; }
sound_page_3() { leaf 4000 0.21; }

coins() {
    chime 0 -10 0.18 3140
    chime 0.05 -12 0.16 3720
    chime 0.11 -11 0.25 3410
}
sound_buy_health() {
    coins
    chime 0.14 -3 1 587
    chime 0.27 -3 1 880
    chime 0.4 -2 1.4 1175
    mix -8 $FAR
}
sound_buy_sword() {
    coins
    whoosh 0.1 -4 0.3 0.18 2600/6200 700
    thump 0.28 -4 0.25 190/110
    steel 0.28 -4 1.4 1175
    mix -7 $FAR
}
sound_buy_combo() {
    coins
    pluck 0.12 -2 0.7 D4
    pluck 0.21 -2 0.7 G4
    pluck 0.3 -2 0.8 A4
    pluck 0.39 0 1.2 D5
    mix -6 $FAR
}

sound_level_done() {
    taiko 0 -4 73
    pluck 0 -2 1 D4
    pluck 0.15 -2 1 E4
    pluck 0.3 -2 1 G4
    pluck 0.45 -1 1 A4
    pluck 0.75 -1 0.8 B4
    pluck 0.9 -1 0.8 A4
    taiko 0.9 -9 98
    taiko 1.2 -2 73
    pluck 1.2 -2 2.2 D4
    pluck 1.23 -2 2.2 A4
    pluck 1.26 0 2.2 D5
    gong 1.2 -12 2.8 147
    mix -4 $FAR
}
