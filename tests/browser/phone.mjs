// The web build on an emulated phone: a server for the site, and a page with fingers.
import assert from 'node:assert/strict';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {basename, extname, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const SCREEN = {width: 844, height: 390};
export const PIXEL_RATIO = 1.5;
const SITE = fileURLToPath(new URL('../../build/web/', import.meta.url));
/** Not the root, where a path that starts with a slash would work too. */
const FOLDER = '/some/folder/';
const TYPES = {
    '.html': 'text/html',
    '.css': 'text/css',
    '.js': 'text/javascript',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};
const BROWSER = {
    executablePath: '/usr/bin/chromium',
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
/** Long, because on a busy machine the game draws few frames and so runs slow. */
export const PATIENCE_MILLISECONDS = 120_000;

/** A file of the site, as the build made it. */
export const readSite = (name) => readFile(SITE + name, 'utf8');

async function serveFile(uploads, request, response) {
    const name = basename(request.url);
    const body = request.url === FOLDER + name && (uploads.get(name) ?? (await readFile(SITE + name).catch(() => null)));
    if (!body) return response.writeHead(404).end();
    const type = TYPES[extname(name)] ?? 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type, 'Content-Length': body.length}).end(body);
}

/** Asks again and again until the answer is truthy, and returns it. */
export async function until(what, ask) {
    for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; await sleep(30)) {
        const answer = await ask();
        if (answer) return answer;
    }
    assert.fail(`gave up waiting for ${what}`);
}

/**
 * Runs `use` with a new phone that has nothing stored. A phone that keeps its profile has one on disk, as a real
 * browser does, rather than one that is forgotten like a private window's, where nothing can be installed. With
 * service workers blocked, every load of the page fetches the site.
 */
export async function withPhone(use, {pixelRatio = PIXEL_RATIO, keepsProfile = false, serviceWorkers = 'allow'} = {}) {
    const uploads = new Map();
    const server = createServer((request, response) => serveFile(uploads, request, response));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const device = {viewport: SCREEN, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true, serviceWorkers};
    const profile = keepsProfile && (await mkdtemp(join(tmpdir(), 'phone-')));
    let context;
    try {
        context = profile
            ? await chromium.launchPersistentContext(profile, {...BROWSER, ...device})
            : await (await chromium.launch(BROWSER)).newContext(device);
        const page = context.pages()[0] ?? (await context.newPage());
        page.setDefaultTimeout(PATIENCE_MILLISECONDS);
        const devtools = await context.newCDPSession(page);
        const phone = new Phone(page, devtools, server, uploads);
        await use(phone).catch(async (error) => {
            await phone.screenshot('failure');
            throw error;
        });
    } finally {
        await (context?.browser() ?? context)?.close();
        if (server.listening) server.close();
        if (profile) await rm(profile, {recursive: true, force: true});
    }
}

class Phone {
    /** Errors in the console, and requests to other origins. */
    problems = [];
    downloadedBytes = 0;
    #fingers = new Map();
    #server;
    #uploads;

    constructor(page, devtools, server, uploads) {
        const origin = `http://127.0.0.1:${server.address().port}`;
        Object.assign(this, {page, devtools, origin});
        this.#server = server;
        this.#uploads = uploads;
        page.on('console', (line) => line.type() === 'error' && this.problems.push(line.text()));
        page.on('pageerror', (error) => this.problems.push(error.message));
        page.on('request', (request) => new URL(request.url()).origin !== origin && this.problems.push(request.url()));
        page.on('response', (response) => (this.downloadedBytes += Number(response.headers()['content-length'] ?? 0)));
    }

    open() {
        return this.page.goto(`${this.origin}${FOLDER}index.html`);
    }
    /** From now on the site has this text for the file of that name, as if a new one had been put on its host. */
    upload(name, text) {
        this.#uploads.set(name, Buffer.from(text));
    }
    /** The browser loses the network, and the site's server stops, so that nothing at all can come from it. */
    async goOffline() {
        await this.page.context().setOffline(true);
        this.#server.close();
        this.#server.closeAllConnections();
    }
    /** The game's state, or with a name the place of that button. */
    async describe(button) {
        const [answer, message] = await this.page.evaluate(
            (name) => [window.describeGame?.(name), document.getElementById('message').innerText], button);
        assert.equal(message, '', 'the page has stopped the game');
        return answer;
    }
    /** Waits until the game's state passes the test, and returns that state. */
    waitFor(what, test) {
        return until(what, async () => {
            const game = await this.describe();
            return game && test(game) && game;
        });
    }
    /** Waits until the button has stopped sliding in, and returns its place. */
    findButton(name) {
        return until(`the button ${name}`, async () => {
            const before = await this.describe(name);
            await this.frames(2);
            const place = await this.describe(name);
            return place && before?.x === place.x && before?.y === place.y && place;
        });
    }
    async frames(count) {
        for (let i = 0; i < count; ++i) await this.page.evaluate(() => new Promise(requestAnimationFrame));
    }

    /** Puts a finger on a place, given in fractions of the screen, or moves it there. */
    put(id, {x, y}) {
        const type = this.#fingers.has(id) ? 'touchMove' : 'touchStart';
        this.#fingers.set(id, {id, x: x * SCREEN.width, y: y * SCREEN.height});
        return this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints: [...this.#fingers.values()]});
    }
    /** Unlike the others, this event lists only the fingers that it is about. */
    lift(id) {
        const touchPoints = [this.#fingers.get(id)];
        this.#fingers.delete(id);
        return this.devtools.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints});
    }
    async tap(place) {
        const id = 9;
        await this.put(id, place);
        await this.lift(id);
    }
    async press(...buttons) {
        for (const name of buttons) await this.tap(await this.findButton(name));
    }

    /** Returns the PNG. */
    screenshot(name) {
        return this.page.screenshot({path: `${SITE}screenshots/${name}.png`});
    }
}
