#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/date_time.h"

enum class HapticType { SoftImpact, MediumImpact };

/// What the engine needs from the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// In pixels; zero while the window has no area.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// The part of the screen that no notch or rounded corner hides.
    virtual Rect SafeArea() const { return {{}, ScreenSize()}; }
    virtual int RefreshRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetScreenMaySleep(bool maySleep) = 0;

    virtual DateTime UtcNow() const = 0;
    /// Two capital letters, or empty when unknown.
    virtual std::string CountryCode() const = 0;
    /// False when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void PlayHaptic(HapticType type) = 0;
};

/// A device for tests and the driver: it does nothing and remembers what it was asked. Its calendar follows the
/// engine's real clock.
class SimulatedDevice : public Device {
public:
    glm::ivec2 ScreenSize() const override { return screen; }
    Rect SafeArea() const override { return safeArea.value_or(Device::SafeArea()); }
    int RefreshRate() const override { return refreshRate; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetScreenMaySleep(bool maySleep) override { screenMaySleep = maySleep; }

    DateTime UtcNow() const override;
    std::string CountryCode() const override { return "US"; }
    bool OpenUrl(const std::string& url) override {
        if (opensUrls) openedUrls.push_back(url);
        return opensUrls;
    }
    void PlayHaptic(HapticType type) override { haptics.push_back(type); }

    glm::ivec2 screen{1280, 720};
    std::optional<Rect> safeArea;
    int refreshRate = 60;
    DateTime launchTime = DateTime::Of(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc);

    int targetFrameRate = 0;
    bool screenMaySleep = true;
    bool opensUrls = true;  ///< False for a device that has no browser.
    std::vector<std::string> openedUrls;
    std::vector<HapticType> haptics;
};
