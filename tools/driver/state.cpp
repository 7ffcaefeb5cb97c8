/*
 * Gathers a snapshot of the running game into one map value. Most entries come from global state
 * such as the clock, the scene and the log; the room and the opened URLs come from the simulation
 * that is passed in. What does not exist at the moment, such as a player without a gameplay
 * manager, is given as an empty value, so a snapshot can be taken between worlds too.
 */
#include "driver/state.h"

#include "data/records/chapter_data.h"
#include "driver/simulation.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/gui/base_gui.h"
#include "player/player.h"
#include "player/player_health.h"
#include "racebots/rank_ui.h"
#include "sdk/embedded_adverts.h"
#include "services/ads/ad_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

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
    // Any format other than the first two is reported as AOA, so a format added later would be as
    // well until it gets a branch here.
    return Value::OfText(format == Sdk::AdFormat::Interstitial ? Inter
                         : format == Sdk::AdFormat::Rewarded   ? Reward
                                                               : AOA);
}

// Null both when there is no loader and when the loader has no world, so callers need only one
// check.
const ChapterData_VKT* CurrentWorld() {
    return WorldLoaderC_VKT::Ins() ? WorldLoaderC_VKT::Ins()->CurrentWorld() : nullptr;
}

Value DescribePlayer() {
    if (!GameplayManager_VKT::Ins()) return {};
    const Player_VKT& player = GameplayManager_VKT::Ins()->GetPlayer();
    return Value::OfMap({
        {"position", Codec<Vector3>::Write(player.Object().Position())},
        {"health", Value::OfNumber(player.Health().Point())},
        {"activated", Value::OfFlag(player.IsActivated())},
        {"grounded", Value::OfFlag(player.IsGrounded())},
        {"climbing", Value::OfFlag(player.IsClimbing())},
        {"jumpCount", Value::OfNumber(player.JumpCount())},
    });
}

/// What a row's label field shows.
std::string Shown(NPBot::RankItem& row, std::string_view field) {
    // Reaches the label through the schema by the field's name. The results are used unchecked, so
    // the name must be a field of the class, and the object it refers to must carry a `Text`.
    const Field& label = *SchemaOf<NPBot::RankItem>().FindField(field);
    return label.referent(label.locate(&row))->Get<Text>()->GetText();
}

// Reads the rows as displayed, not the data behind them, apart from the player flag. The stage is
// parsed back from its label, so "3" gives the number 3, and `std::stoi` throws if the label does
// not begin with a number. Without a rank list in the scene the answer is an empty list.
Value DescribeRace() {
    std::vector<Value> rows;
    if (const auto* list = Scene::FindFirst<NPBot::ListRankItem>(true)) {
        for (NPBot::RankItem* row : list->UsingItems()) {
            rows.push_back(Value::OfMap({
                {"name", Value::OfText(Shown(*row, "nameText"))},
                {"stage", Value::OfNumber(std::stoi(Shown(*row, "stageText")))},
                {"player", Value::OfFlag(row->HoldingData().IsPlayer)},
            }));
        }
    }
    return Value::OfList(std::move(rows));
}

}  // namespace

Value DescribeState(const Simulation& game) {
    return Value::OfMap({
        {"frame", Value::OfNumber(Time::FrameCount())},
        {"time", Value::OfNumber(Time::Now())},
        {"realTime", Value::OfNumber(Time::Real())},
        {"timeScale", Codec<float>::Write(Time::Scale())},
        {"world", CurrentWorld() ? Value::OfText(CurrentWorld()->ID) : Value{}},
        {"room", CurrentWorld() ? Value::OfText(game.whereabouts.RoomID()) : Value{}},
        {"screens", ActiveScreens()},
        {"advert", AdvertOnShow()},
        {"player", DescribePlayer()},
        {"race", DescribeRace()},
        {"objects", Value::OfNumber(Scene::ObjectCount())},
        {"tweens", Value::OfNumber(Tweens::Count())},
        {"routines", Value::OfNumber(Routines::Count())},
        {"errors", Value::OfNumber(Log::ErrorCount())},
        {"openedUrls", Codec<std::vector<std::string>>::Write(game.device.openedUrls)},
    });
}
