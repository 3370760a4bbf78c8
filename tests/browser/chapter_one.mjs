// How a player gets through the start of chapter 1 with a thumb on the stick: the road to the first fight, and the fight.
import assert from 'node:assert/strict';
import {SCREEN, until} from './phone.mjs';

export const THUMB = 0;
/** The road from the start of chapter 1 to its first fight. */
export const ROAD = [{x: 0.5, z: 9}, {x: 6, z: 13}, {x: 7, z: 22}];
export const distance = (a, b) => Math.hypot(a.x - b.x, a.z - b.z);

/** The camera looks north, so the stick points as the map does. */
function pushToward({player, controls: {stick}}, goal) {
    const reach = 0.075 / Math.max(distance(player, goal), 0.01);
    return {x: stick.x + (goal.x - player.x) * reach, y: stick.y - (goal.z - player.z) * reach * SCREEN.width / SCREEN.height};
}

export async function startChapterOne(phone) {
    await phone.press('Chapters', 'Chapter1');
    return phone.waitFor('chapter 1', (game) => game.scene === 'level0' && game.controls.pause);
}

export async function walkTo(phone, goal) {
    await until(`the player to reach ${goal.x}, ${goal.z}`, async () => {
        const game = await phone.describe();
        await phone.put(THUMB, pushToward(game, goal));
        return distance(game.player, goal) < 1.5 || game.enemies.length > 0;
    });
}

/** Goes at the nearest enemy and cuts when close, until `isOver` says so of the game's state. */
export async function fight(phone, what, isOver) {
    await until(what, async () => {
        const game = await phone.describe();
        assert.ok(game.player.health > 0, 'the player has died');
        const [nearest] = game.enemies.sort((a, b) => distance(a, game.player) - distance(b, game.player));
        if (nearest) await phone.put(THUMB, pushToward(game, nearest));
        if (nearest && distance(nearest, game.player) < 3) await phone.tap(game.controls.x);
        return isOver(game);
    });
}

export function fightUntilOneFalls(phone) {
    let mostAlive = 0;
    return fight(phone, 'an enemy to fall', (game) => {
        const alive = game.enemies.filter((enemy) => enemy.health > 0).length;
        mostAlive = Math.max(mostAlive, alive);
        return alive < mostAlive;
    });
}
