/*
 * Gives game code access to the options, settings and quit flag held by the current Systems, which
 * must exist before a call.
 */
#include "platform/application.h"

#include "platform/log.h"
#include "platform/systems.h"

namespace lanternfall {

void Application::Quit() { Systems::Current().WantsToQuit = true; }

void Application::OpenLink(std::string_view url) {
    const bool isWebLink = url.starts_with("http://") || url.starts_with("https://");
    // Control characters count as blanks too. The unsigned type keeps bytes above 127 from
    // comparing as negative and being refused.
    const bool hasBlanks = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
    if (!isWebLink || hasBlanks) return Log::Warning("not opening a link that is not http or https");
    // A host may leave the opener unset; the link is then dropped silently.
    if (const auto& open = Systems::Current().Options.OpenLink) open(std::string(url));
}

const std::string& Application::GraphicsVendor() { return Systems::Current().Options.GraphicsVendor; }

bool Application::HasKeyboard() { return Systems::Current().Options.HasKeyboard; }

// An unset key and one set to an empty value give the same answer.
std::string Application::Setting(std::string_view key) {
    const auto& settings = Systems::Current().Settings;
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
}

void Application::SetSetting(std::string key, std::string value) {
    Systems::Current().Settings[std::move(key)] = std::move(value);
}

}  // namespace lanternfall
