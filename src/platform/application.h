#pragma once

#include <string>
#include <string_view>

/// The program and the device that it runs on.
namespace lanternfall::Application {

/// The host ends the run after this frame.
void Quit();
/// Opens an http or https link in the system's browser. Any other is refused with a warning.
void OpenLink(std::string_view url);
const std::string& GraphicsVendor();
/// Whether help texts should name the keys.
bool HasKeyboard();

/// An identifier, key or switch from the build's settings; empty when it is not set.
std::string Setting(std::string_view key);
void SetSetting(std::string key, std::string value);

}  // namespace lanternfall::Application
