import assert from 'node:assert/strict';
import {test} from 'node:test';
import {PIXEL_RATIO, SCREEN, until, withPhone} from './phone.mjs';

const THUMB = 0;
const SAVED_GAME = 'lanternfall.preferences';
/** The road from the start of chapter 1 to its first fight. */
const ROAD = [{x: 0.5, z: 9}, {x: 6, z: 13}, {x: 7, z: 22}];
const distance = (a, b) => Math.hypot(a.x - b.x, a.z - b.z);
const savedGame = (phone) => phone.page.evaluate((key) => JSON.parse(localStorage[key]), SAVED_GAME);

/** The camera looks north, so the stick points as the map does. */
function pushToward({player, controls: {stick}}, goal) {
    const reach = 0.075 / Math.max(distance(player, goal), 0.01);
    return {x: stick.x + (goal.x - player.x) * reach, y: stick.y - (goal.z - player.z) * reach * SCREEN.width / SCREEN.height};
}

async function startChapterOne(phone) {
    await phone.press('Chapters', 'Chapter1');
    return phone.waitFor('chapter 1', (game) => game.scene === 'level0' && game.controls.pause);
}

async function walkTo(phone, goal) {
    await until(`the player to reach ${goal.x}, ${goal.z}`, async () => {
        const game = await phone.describe();
        await phone.put(THUMB, pushToward(game, goal));
        return distance(game.player, goal) < 1.5 || game.enemies.length > 0;
    });
}

async function fightUntilOneFalls(phone) {
    let mostAlive = 0;
    await until('an enemy to fall', async () => {
        const game = await phone.describe();
        assert.ok(game.player.health > 0, 'the player has died');
        const [nearest] = game.enemies.sort((a, b) => distance(a, game.player) - distance(b, game.player));
        if (nearest) await phone.put(THUMB, pushToward(game, nearest));
        if (nearest && distance(nearest, game.player) < 3) await phone.tap(game.controls.x);
        const alive = game.enemies.filter((enemy) => enemy.health > 0).length;
        mostAlive = Math.max(mostAlive, alive);
        return alive < mostAlive;
    });
}

test('chapter 1 is played with two fingers, and a reload finds the saved game', () => withPhone(async (phone) => {
    await phone.page.addInitScript(() => {
        window.AudioContext = class extends AudioContext {
            constructor(options) {
                window.audio = super(options);
            }
        };
    });
    await phone.open();
    await phone.findButton('Story');
    assert.ok(phone.downloadedBytes < 10e6, `${phone.downloadedBytes} bytes to download`);
    assert.equal(await phone.page.evaluate('canvas.width'), SCREEN.width * Math.min(PIXEL_RATIO, 2));
    await phone.screenshot('menu');

    const start = await startChapterOne(phone);
    assert.equal(await phone.page.evaluate('audio.state'), 'running');
    await walkTo(phone, ROAD[0]);
    await phone.put(THUMB + 1, start.controls.x);
    const {player} = await phone.waitFor('a blow with the stick held', (game) => game.fingers === 2 && game.player.attacking);
    await phone.lift(THUMB + 1);
    await phone.waitFor('the walk to go on', (game) => !game.player.attacking && distance(game.player, player) > 2);
    for (const goal of ROAD.slice(1)) await walkTo(phone, goal);
    await fightUntilOneFalls(phone);
    await phone.lift(THUMB);
    // A blank picture would shrink to a few thousand bytes.
    assert.ok((await phone.screenshot('fight')).length > 100e3, 'the fight is not drawn');

    await phone.press('ButtonPause', 'PauseHome');
    await phone.findButton('Story');
    const saved = await savedGame(phone);
    assert.equal(saved.ChapterOnlySaveExist, 1);
    // The game writes all that it knows, so the checkpoint outlasts this change only if it was read back.
    await phone.page.reload();
    await phone.press('Difficulty', 'Hard');
    await until('a new save', async () => (await savedGame(phone)).ChapterOnlyDifficulty !== saved.ChapterOnlyDifficulty);
    const resaved = await savedGame(phone);
    for (const key of ['ChapterOnlySaveExist', 'ChapterOnlyLevel']) assert.equal(resaved[key], saved[key]);
    assert.deepEqual(phone.problems, []);
}));

test('it waits while upright, takes keys, and stands still with no finger down while hidden', () => withPhone(async (phone) => {
    const setHidden = (hidden) => phone.page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', {value, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await phone.page.setViewportSize({width: SCREEN.height, height: SCREEN.width});
    await phone.open();
    await phone.page.getByText('turn your device').waitFor();
    await phone.screenshot('upright');
    await phone.page.setViewportSize(SCREEN);

    const start = await startChapterOne(phone);
    await phone.page.keyboard.down('KeyW');
    await phone.waitFor('a walk north', (game) => game.player.z > start.player.z + 1);
    await phone.put(THUMB, {x: 0.5, y: 0.5});
    await phone.waitFor('a finger beside the key', (game) => game.fingers === 2);
    await setHidden(true);
    const hidden = await phone.describe();
    await phone.frames(10);
    assert.deepEqual(await phone.describe(), hidden);
    await setHidden(false);
    await phone.waitFor('the fingers to be lifted', (game) => game.fingers === 0);
    assert.deepEqual(phone.problems, []);
}));

test('a damaged saved game is kept aside, and play goes on when storage is full', () => withPhone(async (phone) => {
    await phone.page.addInitScript((key) => localStorage.setItem(key, '{"cut sho'), SAVED_GAME);
    await phone.open();
    await phone.findButton('Story');
    assert.equal(await phone.page.evaluate((key) => localStorage[key], `${SAVED_GAME}.damaged`), '{"cut sho');
    await phone.page.evaluate(() => {
        Storage.prototype.setItem = () => {
            throw new DOMException('full', 'QuotaExceededError');
        };
    });
    await phone.press('Difficulty', 'Hard');
    await phone.page.getByText('will not keep your progress').waitFor();
    await phone.screenshot('storage-full');

    await phone.press('DifficultyBack', 'Quit', 'QuitYes');
    await phone.page.getByText('Thank you').waitFor();
    await phone.screenshot('quit');
    await Promise.all([phone.page.waitForEvent('load'), phone.page.getByText('Start again').tap()]);
    await phone.waitFor('a new start', () => true);
}));

test('it says plainly why it cannot run', () => withPhone(async (phone) => {
    const {page} = phone;
    await phone.open();
    await phone.waitFor('the start', () => true);
    await page.evaluate('canvas.getContext("webgl2").getExtension("WEBGL_lose_context").loseContext()');
    await page.getByText('took its graphics away').waitFor();

    await page.route('**/lanternfall.data', (route) => route.fulfill({status: 404}));
    await phone.open();
    await page.getByText('lanternfall.data could not be loaded').waitFor();

    await page.addInitScript('HTMLCanvasElement.prototype.getContext = () => null');
    await phone.open();
    await page.getByText('needs WebGL 2').waitFor();
}));
