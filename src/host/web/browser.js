// The functions of browser.h, as an Emscripten library. `Module.page` comes from page/page.js.
mergeInto(LibraryManager.library, {
    BrowserReadItem__deps: ['malloc'],
    BrowserReadItem: function (key) {
        var text = null;
        try {
            text = localStorage.getItem(UTF8ToString(key));
        } catch (refused) {
            // The first write tells the player.
        }
        return text === null ? 0 : allocateUTF8(text);
    },
    BrowserWriteItem: function (key, text) {
        try {
            localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
            return true;
        } catch (refused) {
            return false;
        }
    },
    BrowserRemoveItem: function (key) {
        localStorage.removeItem(UTF8ToString(key));
    },

    BrowserPrepareSound__deps: ['$AL'],
    BrowserPrepareSound: function () {
        if (!AL.currentCtx) return;
        var audio = AL.currentCtx.audioCtx;
        var limiter = audio.createDynamicsCompressor();
        limiter.threshold.value = -4;
        limiter.knee.value = 0;
        limiter.ratio.value = 20;
        limiter.attack.value = 0.001;
        AL.currentCtx.gain.disconnect();
        AL.currentCtx.gain.connect(limiter).connect(audio.destination);
        // Emscripten tries at a touch's start, which browsers do not count as the player's consent. The listeners
        // stay, because a phone call suspends the sound again.
        ['touchend', 'mouseup', 'keyup'].forEach(function (type) {
            window.addEventListener(type, function () {
                if (audio.state !== 'running') audio.resume();
            }, true);
        });
    },
    BrowserOpenLink: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },
    BrowserHasKeyboard: function () {
        return !matchMedia('(pointer: coarse)').matches;
    },

    PageIsHidden: function () {
        return Module.page.isHidden();
    },
    PageWarn: function (text) {
        Module.page.warn(UTF8ToString(text));
    },
    PageFail: function (text) {
        Module.page.fail(UTF8ToString(text));
    },
    PageQuit: function () {
        Module.page.quit();
    },
});
