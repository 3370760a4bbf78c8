import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {distance, fightUntilOneFalls, ROAD, startChapterOne, THUMB, walkTo} from './chapter_one.mjs';
import {PATIENCE_MILLISECONDS, PIXEL_RATIO, readSite, SCREEN, until, withPhone} from './phone.mjs';

const SAVED_GAME = 'lanternfall.preferences';
const savedGame = (phone) => phone.page.evaluate((key) => JSON.parse(localStorage[key]), SAVED_GAME);
/** Longer than the page waits for the graphics to come back. */
const GRAPHICS_PATIENCE_MILLISECONDS = 5500;
/** As when the phone switches to another tab or goes to sleep. */
const setHidden = (phone, hidden) => phone.page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
/** Calls `loseContext` or `restoreContext`, as a browser does when memory runs short and again when it has some. */
const graphics = (phone, call) => phone.page.evaluate((name) => {
    // A lost context has no extensions.
    window.contextSwitch ??= canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    window.contextSwitch[name]();
}, call);

/** Waits until the site's worker has kept the site, and returns the names of the caches. */
async function untilKept(page) {
    await until('the site to be kept', () => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration?.active?.state === 'activated';
    }));
    return page.evaluate(() => caches.keys());
}

/** What became of the new worker that the site has: 'installed' if it waits, 'redundant' if it was given up. */
function installNewWorker(page) {
    return page.evaluate(async (patience) => {
        const registration = await navigator.serviceWorker.getRegistration();
        const found = new Promise((resolve) => registration.addEventListener('updatefound', () => resolve(), {once: true}));
        const timeUp = new Promise((resolve) => setTimeout(resolve, patience, 'none'));
        await registration.update();
        const missing = await Promise.race([found, timeUp]);
        if (missing) return missing;
        const worker = registration.installing;
        while (worker.state === 'installing') await new Promise((resolve) => worker.addEventListener('statechange', resolve, {once: true}));
        return worker.state;
    }, PATIENCE_MILLISECONDS);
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

test('a fight stands still while the browser has taken the graphics, and goes on once they are back', () => withPhone(async (phone) => {
    const complaints = [];
    phone.page.on('console', (line) => /webgl/i.test(line.text()) && complaints.push(line.text()));
    await phone.open();
    await startChapterOne(phone);
    for (const goal of ROAD) await walkTo(phone, goal);
    await phone.waitFor('the first fight', (game) => game.enemies.length > 0);

    const lostAt = Date.now();
    await graphics(phone, 'loseContext');
    await phone.frames(2);
    const lost = await phone.describe();
    await phone.lift(THUMB);
    await phone.frames(20);
    assert.deepEqual(await phone.describe(), lost);

    await graphics(phone, 'restoreContext');
    const back = await phone.describe();
    assert.ok(distance(back.player, lost.player) < 1, 'the player is not where he was');
    assert.equal(back.enemies.length, lost.enemies.length);
    await fightUntilOneFalls(phone);
    await phone.lift(THUMB);
    assert.ok((await phone.screenshot('fight-restored')).length > 100e3, 'the fight is not drawn again');
    // The page would have given up on the graphics by now, had it not seen them come back.
    await sleep(lostAt + GRAPHICS_PATIENCE_MILLISECONDS - Date.now());
    await phone.describe();
    assert.deepEqual(phone.problems, []);
    assert.deepEqual(complaints, []);
}, {pixelRatio: 3, keepsProfile: true}));

test('a 3× phone installs it, starts it with no network and draws it at 2×', () => withPhone(async (phone) => {
    const {page} = phone;
    await phone.open();
    await phone.findButton('Story');
    await untilKept(page);
    const {installabilityErrors} = await phone.devtools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);

    await phone.goOffline();
    await page.reload();
    await phone.findButton('Story');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller), 'the page is not the worker\'s');
    assert.deepEqual(await page.evaluate('[canvas.width, canvas.height]'), [SCREEN.width * 2, SCREEN.height * 2]);
    await startChapterOne(phone);
    await phone.screenshot('offline');
    assert.deepEqual(phone.problems, []);
}, {pixelRatio: 3, keepsProfile: true}));

test('a new build is taken whole, and once no page of the old one is open', () => withPhone(async (phone) => {
    const {page} = phone;
    const digest = (text) => createHash('sha256').update(text).digest('hex');
    const kept = () => page.evaluate(() => caches.keys());
    const style = () => page.evaluate(() => fetch('page.css').then((response) => response.text()));
    const [oldStyle, oldWorker] = await Promise.all(['page.css', 'service-worker.js'].map(readSite));
    const newStyle = `${oldStyle}\n#cover { color: #f2b04a; }\n`;
    const newWorker = oldWorker.replace(digest(oldStyle), digest(newStyle)).replace(/VERSION = '\w+'/, "VERSION = 'next'");
    assert.ok(newWorker.includes(digest(newStyle)) && newWorker.includes("'next'"));
    await phone.open();
    await phone.findButton('Story');
    const caches = await untilKept(page);
    assert.equal(caches.length, 1);
    // A page that the first visit opened is no worker's, and would not hold a new one back.
    await page.reload();
    await phone.findButton('Story');

    // The worker arrives before the style that it names.
    phone.upload('service-worker.js', newWorker);
    assert.equal(await installNewWorker(page), 'redundant');
    assert.deepEqual(await kept(), caches);
    phone.upload('page.css', newStyle);
    assert.equal(await installNewWorker(page), 'installed');
    await page.reload();
    await phone.findButton('Story');
    assert.equal(await style(), oldStyle);
    const waiting = await page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
    assert.ok(waiting, 'the new build took over while a page of the old one was open');

    await page.goto('about:blank');
    await phone.open();
    await phone.findButton('Story');
    assert.equal(await style(), newStyle);
    const after = await kept();
    assert.equal(after.length, 1);
    assert.notDeepEqual(after, caches);
    assert.deepEqual(phone.problems, []);
}, {keepsProfile: true}));

test('it waits while upright, takes keys, and stands still with no finger down while hidden', () => withPhone(async (phone) => {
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
    await setHidden(phone, true);
    const hidden = await phone.describe();
    await phone.frames(10);
    assert.deepEqual(await phone.describe(), hidden);
    await setHidden(phone, false);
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
    // A sleeping tab may lose its graphics and get them back only once it is seen again.
    await setHidden(phone, true);
    await graphics(phone, 'loseContext');
    await sleep(GRAPHICS_PATIENCE_MILLISECONDS);
    await phone.describe();
    const seenAt = Date.now();
    await setHidden(phone, false);
    await page.getByText('took its graphics away').waitFor();
    assert.ok(Date.now() - seenAt >= GRAPHICS_PATIENCE_MILLISECONDS - 500, 'the page gave up on the graphics at once');

    await page.route('**/lanternfall.data', (route) => route.fulfill({status: 404}));
    await phone.open();
    await page.getByText('lanternfall.data could not be loaded').waitFor();

    await page.addInitScript('HTMLCanvasElement.prototype.getContext = () => null');
    await phone.open();
    await page.getByText('needs WebGL 2').waitFor();
}, {serviceWorkers: 'block'})); // which would serve the second start what the first had kept
