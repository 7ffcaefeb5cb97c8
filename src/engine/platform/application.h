#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/device.h"

template <class T>
class Fields;

/// The app and the machine under it.
namespace Application {

/// The "application" settings.
struct Identity {
    static void Describe(Fields<Identity>& fields);

    std::string identifier, productName, version;
};

Device& GetDevice();
/// From the "application" settings.
std::string Identifier();
std::string ProductName();
std::string Version();
const std::filesystem::path& DataFolder();

/// Opens an http or https address in the browser, and tells whether it did. Any other is refused with an error line.
bool OpenUrl(const std::string& url);

}  // namespace Application

/// In pixels, from the lower left.
namespace Screen {

inline Vector2 Size() { return Application::GetDevice().ScreenSize(); }
inline Rect SafeArea() { return Application::GetDevice().SafeArea(); }

}  // namespace Screen
