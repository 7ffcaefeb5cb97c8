#include "driver/state.h"

#include "driver/simulation.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/gui/base_gui.h"
#include "sdk/embedded_adverts.h"
#include "services/ads/ad_manager.h"

namespace {

Value ActiveScreens() {
    std::vector<Value> names;
    for (const auto* screen : Scene::FindAll<LumoExtension::GUI::BaseGUI>())
        names.push_back(Value::OfText(screen->GuiName()));
    return Value::OfList(std::move(names));
}

Value AdvertOnShow() {
    using namespace API::Ads::AdName;
    const std::optional<Sdk::AdFormat> format = Subsystem<Sdk::EmbeddedAdverts>().OnShow();
    if (!format) return {};
    return Value::OfText(format == Sdk::AdFormat::Interstitial ? Inter
                         : format == Sdk::AdFormat::Rewarded   ? Reward
                                                               : AOA);
}

}  // namespace

Value DescribeState(const Simulation& game) {
    return Value::OfMap({
        {"frame", Value::OfNumber(Time::FrameCount())},
        {"time", Value::OfNumber(Time::Now())},
        {"realTime", Value::OfNumber(Time::Real())},
        {"timeScale", Codec<float>::Write(Time::Scale())},
        {"screens", ActiveScreens()},
        {"advert", AdvertOnShow()},
        {"objects", Value::OfNumber(Scene::ObjectCount())},
        {"tweens", Value::OfNumber(Tweens::Count())},
        {"routines", Value::OfNumber(Routines::Count())},
        {"errors", Value::OfNumber(Log::ErrorCount())},
        {"openedUrls", Codec<std::vector<std::string>>::Write(game.device.openedUrls)},
    });
}
