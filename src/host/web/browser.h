#pragma once

/// What the game asks of the browser and of its page. The functions are in browser.js.
extern "C" {

/// Null for an absent key and when storage is refused. The caller frees the text.
char* BrowserReadItem(const char* key);
/// False when storage is refused or full.
bool BrowserWriteItem(const char* key, const char* text);
void BrowserRemoveItem(const char* key);

/// Puts a limiter before the loudspeaker and lets the first tap or key start the sound.
void BrowserPrepareSound();
void BrowserOpenLink(const char* url);
bool BrowserHasKeyboard();

/// The tab is in the background or the phone is upright.
bool PageIsHidden();
/// A note over the game, which goes on.
void PageWarn(const char* text);
/// Both replace the game, and offer to start again.
void PageFail(const char* text);
void PageQuit();
}
