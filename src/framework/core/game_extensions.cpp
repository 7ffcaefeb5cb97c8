#include "framework/core/game_extensions.h"

#include "engine/content/settings.h"
#include "engine/core/engine_local.h"
#include "engine/physics/edge_collider.h"
#include "engine/platform/application.h"
#include "engine/platform/web.h"
#include "framework/core/date_time_extension.h"
#include "framework/core/lumo_logger.h"
#include "framework/core/number_extension.h"
#include "framework/core/player_datas.h"
#include "framework/gui/gui_controller.h"
#include "framework/gui/rate_gui.h"

namespace LumoExtension::GameExtensions {

void StoreSettings::Describe(Fields<StoreSettings>& fields) {
    fields.Add("host", &StoreSettings::host).NotEmpty();
    fields.Check("host", Web::PageRule, [](const StoreSettings& settings) { return !Web::PageRefusal(settings.host); });
}

namespace {

EngineLocal<bool> isFirstSessionInDay;

}  // namespace

void OnGameStart() {
    LumoLogger::Log("LumoExtension init game", LumoLogger::Green);
    SetMobileFPS();
    Application::GetDevice().SetScreenMaySleep(false);
    CheckFirstSession();
}

void SetMobileFPS() {
    Device& device = Application::GetDevice();
    device.SetTargetFrameRate(device.RefreshRate());
}

void CheckFirstSession() {
    const DateTime now = DateTime::Now();
    isFirstSessionInDay = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    if (*isFirstSessionInDay) PlayerDatas::SetDayLogin(NumberExtension::SaturatingAdd(PlayerDatas::DayLogin(), 1));
    PlayerDatas::SetLastTimeLogin(now);
}

bool IsFirstSessionInDay() { return *isFirstSessionInDay; }

void RateApp(Callback finish) {
    PlayerDatas::SetRateCount(NumberExtension::SaturatingAdd(PlayerDatas::RateCount(), 1));
    const bool asks = CanRate() && !PlayerDatas::IsRatedApp();
    if (auto* dialog = asks ? GUI::GUIController::Ins()->Open<GUI::RateGUI>() : nullptr) {
        dialog->CloseCallback = std::move(finish);
    } else {
        Invoke(finish);
    }
}

bool CanRate() { return PlayerDatas::RateCount() == 1 || PlayerDatas::RateCount() == 5; }

void OpenGoogleStore() {
    const std::string host = Settings::Section<StoreSettings>("store").host;
    if (Application::OpenUrl(host + "/store/apps/details?id=" + Application::Identifier())) {
        PlayerDatas::SetIsRatedApp(true);
    }
}

std::string ProductNameSimplified() {
    std::string name = Application::ProductName();
    for (char& letter : name) letter = letter == ' ' ? '_' : std::tolower(static_cast<unsigned char>(letter));
    return name;
}

float GetTotalSquareMagnitude(const EdgeCollider2D& edgeCollider) {
    const std::vector<Vector2>& points = edgeCollider.points;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Math::SqrLength(points[i] - points[i - 1]);
    return total;
}

}  // namespace LumoExtension::GameExtensions
