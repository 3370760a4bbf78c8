// Prints how many frames a second the web build draws in chapter 1's first fight, at each of the pixel ratios given
// (by default 1, 2 and 3): node frame_rate.mjs [RATIO...]
import {fight, ROAD, startChapterOne, walkTo} from './chapter_one.mjs';
import {withPhone} from './phone.mjs';

const SECONDS = 10;

async function measure(pixelRatio) {
    let result;
    await withPhone(async (phone) => {
        await phone.open();
        await startChapterOne(phone);
        for (const goal of ROAD) await walkTo(phone, goal);
        await phone.waitFor('the first fight', (game) => game.enemies.length > 0);
        await phone.page.evaluate(() => {
            window.counter = {count: 0, since: performance.now()};
            const count = () => (++counter.count, requestAnimationFrame(count));
            requestAnimationFrame(count);
        });
        const end = Date.now() + SECONDS * 1000;
        await fight(phone, 'the time to run out', () => Date.now() > end);
        const [perSecond, width, height] = await phone.page.evaluate(
            () => [counter.count / ((performance.now() - counter.since) / 1000), canvas.width, canvas.height]);
        result = {pixelRatio, canvas: `${width}x${height}`, framesPerSecond: Math.round(perSecond)};
    }, {pixelRatio, serviceWorkers: 'block'}); // whose download of the site would take time from the first frames
    return result;
}

const ratios = process.argv.length > 2 ? process.argv.slice(2).map(Number) : [1, 2, 3];
for (const ratio of ratios) console.log(JSON.stringify(await measure(ratio)));
