#include "driver/state.h"

#include "driver/simulation.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/gui/base_gui.h"

namespace {

Value ActiveScreens() {
    std::vector<Value> names;
    for (const auto* screen : Scene::FindAll<LumoExtension::GUI::BaseGUI>())
        names.push_back(Value::OfText(screen->GuiName()));
    return Value::OfList(std::move(names));
}

}  // namespace

Value DescribeState(const Simulation& game) {
    return Value::OfMap({
        {"frame", Value::OfNumber(Time::FrameCount())},
        {"time", Value::OfNumber(Time::Now())},
        {"realTime", Value::OfNumber(Time::Real())},
        {"timeScale", Codec<float>::Write(Time::Scale())},
        {"screens", ActiveScreens()},
        {"objects", Value::OfNumber(Scene::ObjectCount())},
        {"tweens", Value::OfNumber(Tweens::Count())},
        {"routines", Value::OfNumber(Routines::Count())},
        {"errors", Value::OfNumber(Log::ErrorCount())},
        {"openedUrls", Codec<std::vector<std::string>>::Write(game.device.openedUrls)},
    });
}
