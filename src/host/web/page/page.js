// Loads the game, keeps its canvas the size of the screen, and shows whatever must be said in its place.
'use strict';

const WARNING_MILLISECONDS = 8000;
/**
 * Screens of three device pixels to a CSS pixel or more are drawn at two, and the browser scales the picture up.
 * All of a 3× phone's pixels are more than twice the work of 2×, for a picture hardly sharper.
 */
const MOST_PIXELS_PER_CSS_PIXEL = 2;
const element = (id) => document.getElementById(id);
const files = document.currentScript.dataset;
const canvas = element('canvas');
const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
const bytes = {total: 0, received: 0};
let ended = false;

function end(message) {
    if (ended) return;
    ended = true;
    element('message').textContent = message;
    element('progress').hidden = element('turn').hidden = true;
    element('cover').hidden = element('again').hidden = false;
}

/** What the game calls, through browser.js. */
const page = {
    isHidden: () => ended || document.hidden || upright.matches,
    fail: (reason) => end(`The game cannot go on. ${reason}`),
    quit: () => end('Thank you for playing.'),
    warn(text) {
        element('warning').textContent = text;
        element('warning').hidden = false;
        setTimeout(() => (element('warning').hidden = true), WARNING_MILLISECONDS);
    },
};

function fitToScreen() {
    element('turn').hidden = ended || !upright.matches;
    const ratio = Math.min(devicePixelRatio, MOST_PIXELS_PER_CSS_PIXEL);
    const width = Math.round(canvas.clientWidth * ratio);
    const height = Math.round(canvas.clientHeight * ratio);
    // Setting a size clears the picture even if it is the same.
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
}

/** Null without WebGL 2. A software renderer is too slow for multisampling. */
function probeGraphics() {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return null;
    const names = gl.getExtension('WEBGL_debug_renderer_info');
    const renderer = gl.getParameter(names ? names.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
    return {multisampled: !/swiftshader|llvmpipe|software/i.test(renderer)};
}

async function download(file) {
    const progress = element('progress');
    try {
        const response = await fetch(file);
        if (!response.ok) throw new Error(`status ${response.status}`);
        bytes.total += Number(response.headers.get('Content-Length'));
        const pieces = [];
        const reader = response.body.getReader();
        for (let piece; !(piece = await reader.read()).done;) {
            pieces.push(piece.value);
            bytes.received += piece.value.length;
            if (bytes.total > 0) progress.value = bytes.received / bytes.total;
        }
        return await new Blob(pieces).arrayBuffer();
    } catch (error) {
        throw new Error(`${file} could not be loaded (${error.message}).`);
    }
}

// The game lays itself out once, for the shape of the screen at its start.
async function untilSideways() {
    while (upright.matches) await new Promise((resolve) => upright.addEventListener('change', resolve, {once: true}));
    await new Promise(requestAnimationFrame);
}

/**
 * Keeps the site for starts with no network. Browsers have workers only on secure origins, so a computer's address
 * on a local network plays the game without them.
 */
function keepForOffline() {
    navigator.serviceWorker?.register('service-worker.js').catch((error) => console.warn(`Not kept offline: ${error.message}`));
}

async function start() {
    const graphics = probeGraphics();
    if (!graphics) return end('The game needs WebGL 2, which this browser lacks or has switched off.');
    if (typeof createLanternfall === 'undefined') throw new Error('lanternfall.js could not be loaded.');
    const [wasmBinary, assets] = await Promise.all([files.code, files.assets].map(download));
    const game = await createLanternfall({page, wasmBinary, getPreloadedPackage: () => assets});
    await untilSideways();
    fitToScreen();
    game.ccall('StartGame', null, ['boolean'], [graphics.multisampled]);
    if (ended) return;
    element('cover').hidden = true;
    // Not sooner, where its download of the whole site would slow the game's own.
    keepForOffline();
    window.describeGame = (button) => JSON.parse(game.ccall('Describe', 'string', ['string'], [button]));
}

element('again').addEventListener('click', () => location.reload());
/** A browser that gives the graphics back does so within a moment of the page being seen. */
const GRAPHICS_PATIENCE_MILLISECONDS = 5000;
/** The game stands still while they are gone, and makes them again when they come back. */
let graphicsLost = false;
let graphicsTimer;
function awaitGraphics() {
    clearTimeout(graphicsTimer);
    if (!graphicsLost || document.hidden) return;
    graphicsTimer = setTimeout(() => page.fail('The browser took its graphics away.'), GRAPHICS_PATIENCE_MILLISECONDS);
}
canvas.addEventListener('webglcontextlost', (event) => {
    // Otherwise the browser would never give them back.
    event.preventDefault();
    graphicsLost = true;
    awaitGraphics();
});
canvas.addEventListener('webglcontextrestored', () => {
    graphicsLost = false;
    awaitGraphics();
});
document.addEventListener('visibilitychange', awaitGraphics);
window.addEventListener('error', (event) => page.fail(event.message));
window.addEventListener('resize', fitToScreen);
upright.addEventListener('change', fitToScreen);
new ResizeObserver(fitToScreen).observe(canvas);
for (const type of ['contextmenu', 'gesturestart']) document.addEventListener(type, (event) => event.preventDefault());

start().catch((error) => page.fail(error.message));
