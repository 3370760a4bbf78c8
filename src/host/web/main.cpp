#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "content/content.h"
#include "host/runner.h"
#include "host/web/browser.h"
#include "host/web/events.h"
#include "host/web/local_storage.h"
#include "host/web/status.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

/// Lives as long as the page.
Runner* runner = nullptr;

void LogToConsole(LogLevel level, std::string_view text) {
    if (level == LogLevel::Info) return;
    (level == LogLevel::Warning ? emscripten_console_warn
                                : emscripten_console_error)(std::string(text).c_str());
}

/// The page keeps the canvas at one pixel for each of the display's, up to two for each CSS pixel.
PixelSize CanvasPixels() {
    PixelSize size;
    emscripten_get_canvas_element_size(kCanvas, &size.Width, &size.Height);
    return size;
}

void OpenContext(bool multisampled) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.antialias = multisampled;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) throw std::runtime_error("This browser would not start WebGL 2.");
    emscripten_webgl_make_context_current(context);
}

/// Tells the player what was thrown; false if anything was.
template <class Work>
bool Attempt(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        PageFail(error.what());
        return false;
    }
}

EM_BOOL OnFrame(double milliseconds, void*) {
    const bool ran = Attempt([&] {
        LookAtPage(*runner);
        try {
            runner->Frame(milliseconds / 1000, CanvasPixels());
        } catch (const std::exception&) {
            // A context lost in mid-frame refuses the shaders that are made then, and takes them back with it.
            if (!GraphicsAreLost()) throw;
            runner->LoseGraphics();
        }
    });
    if (ran && !runner->GetEngine().WantsToQuit()) return true;
    if (ran) PageQuit();
    runner->SetHidden(true);
    return false;
}

void Start(bool multisampled) {
    Log::SetSink(LogToConsole);
    OpenContext(multisampled);
    EngineOptions options{.Storage = std::make_unique<LocalStorage>(),
                          .HasKeyboard = BrowserHasKeyboard(),
                          .OpenLink = [](const std::string& url) { BrowserOpenLink(url.c_str()); }};
    runner = new Runner(std::move(options), CanvasPixels(), SoundOutput::Open());
    BrowserPrepareSound();
    InstallContent("/assets");
    runner->GetEngine().LoadScene(Scenes::Names().at(0));
    ListenToPage(*runner);
    emscripten_request_animation_frame_loop(OnFrame, nullptr);
}

}  // namespace

// The page calls these. There is no `main`, because the game must not start before the phone lies sideways.
extern "C" EMSCRIPTEN_KEEPALIVE void StartGame(bool multisampled) {
    Attempt([&] { Start(multisampled); });
}

/// Of the whole game, or with a name of that button. The text lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* Describe(const char* button) {
    static std::string text;
    text = button ? DescribeButton(button) : DescribeGame();
    return text.c_str();
}

}  // namespace lanternfall
