// The web build on an emulated phone: a server for the site, and a page with fingers.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {basename, extname} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const SCREEN = {width: 844, height: 390};
export const PIXEL_RATIO = 1.5;
const SITE = fileURLToPath(new URL('../../build/web/', import.meta.url));
/** Not the root, where a path that starts with a slash would work too. */
const FOLDER = '/some/folder/';
const TYPES = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.png': 'image/png'};
/** Long, because on a busy machine the game draws few frames and so runs slow. */
const PATIENCE_MILLISECONDS = 120_000;

async function serveFile(request, response) {
    const name = basename(request.url);
    const body = request.url === FOLDER + name && (await readFile(SITE + name).catch(() => null));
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

/** Runs `use` with a new phone that has nothing stored. */
export async function withPhone(use) {
    const server = createServer(serveFile);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    let browser;
    try {
        browser = await chromium.launch({
            executablePath: '/usr/bin/chromium',
            args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
        });
        const page = await browser.newPage({viewport: SCREEN, deviceScaleFactor: PIXEL_RATIO, isMobile: true, hasTouch: true});
        page.setDefaultTimeout(PATIENCE_MILLISECONDS);
        const devtools = await page.context().newCDPSession(page);
        const phone = new Phone(page, devtools, `http://127.0.0.1:${server.address().port}`);
        await use(phone).catch(async (error) => {
            await phone.screenshot('failure');
            throw error;
        });
    } finally {
        await browser?.close();
        server.close();
    }
}

class Phone {
    /** Errors in the console, and requests to other origins. */
    problems = [];
    downloadedBytes = 0;
    #fingers = new Map();

    constructor(page, devtools, origin) {
        Object.assign(this, {page, devtools, origin});
        page.on('console', (line) => line.type() === 'error' && this.problems.push(line.text()));
        page.on('pageerror', (error) => this.problems.push(error.message));
        page.on('request', (request) => new URL(request.url()).origin !== origin && this.problems.push(request.url()));
        page.on('response', (response) => (this.downloadedBytes += Number(response.headers()['content-length'] ?? 0)));
    }

    open() {
        return this.page.goto(`${this.origin}${FOLDER}index.html`);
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
