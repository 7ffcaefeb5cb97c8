/*
 * Decides, from the main camera, where a runner may appear and which runners' names are legible. A
 * start point is picked at random from those that StartPoints lets through, with the farthest
 * point as the fallback. Names are handled apart from that, in every frame: each is tested against
 * the player's rectangle and the names already granted, and its alpha moves one step. Nothing is
 * kept between calls but that alpha, which lives in the text's own color.
 */
#include "racebots/in_view.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/flat_renderers.h"
#include "framework/core/list_extension.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "racebots/area_parts.h"
#include "racebots/parkour_bot.h"
#include "world/flow/gameplay_manager.h"

namespace NPBot {

namespace {

// The depth must be tested too, since a point behind the camera can also project to x and y
// between 0 and 1.
bool IsInView(const Camera& camera, Vector3 point, float reach) {
    const Vector3 seen = camera.WorldToViewportPoint(point);
    return seen.z > 0 && seen.z < reach && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

/// The screen's rectangle round the player's body; none when the camera is in it or it is not wholly ahead.
std::optional<Rect> PlayerRect(const Camera& camera) {
    const Player_VKT& player = GameplayManager_VKT::Ins()->GetPlayer();
    const CharacterController& body = player.Mover().Controller();
    const Vector3 middle = player.Object().Position() + body.Center();
    const Vector3 half{body.Radius(), body.Height() / 2, body.Radius()};
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of corner choose the signs: corner 5 is binary 101, which gives x +1,
        // y -1, z +1.
        const Vector3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vector3 seen = camera.WorldToScreenPoint(middle + half * sign);
        // A corner at or behind the camera has no meaningful screen position, so one such corner
        // voids the whole rectangle.
        if (seen.z <= 0) return std::nullopt;
        low = glm::min(low, Vector2{seen});
        high = glm::max(high, Vector2{seen});
    }
    return Rect{low, high - low};
}

}  // namespace

std::vector<SceneObject*> StartPoints(const AreaPointGroup& group) {
    std::vector<SceneObject*> clear, unseen;
    const Camera* camera = Camera::Main();
    for (SceneObject* point : group.Points) {
        if (!camera) {
            clear.push_back(point);
        } else if (glm::distance(point->Position(), camera->Object().Position()) >= ClearOfCamera) {
            clear.push_back(point);
            if (!IsInView(*camera, point->Position(), ClearInView)) unseen.push_back(point);
        }
    }
    return unseen.empty() ? clear : unseen;
}

SceneObject* PickStartPoint(const AreaPointGroup& group) {
    if (SceneObject* point = LumoExtension::ListExtension::RandomElement(StartPoints(group))) return point;
    // Reached with a camera only: without one StartPoints returns the whole group. The group must
    // have at least one point.
    const Vector3 eye = Camera::Main()->Object().Position();
    return *std::ranges::max_element(group.Points, {},
                                     [&](const SceneObject* point) { return glm::distance(point->Position(), eye); });
}

void ShowNames(const std::vector<Ref<ParkourBot>>& bots) {
    const Camera* camera = Camera::Main();
    if (!camera || bots.empty()) return;
    struct Name {
        WorldText* text;
        std::optional<Rect> rect;
        float distance;
    };
    std::vector<Name> names;
    for (const ParkourBot* bot : bots) {
        WorldText& text = bot->NameText();
        const float distance = glm::distance(text.Object().Position(), camera->Object().Position());
        names.push_back({&text, text.ScreenRect(*camera), distance});
    }
    // Nearest first, so that a nearer name claims its place before those behind it are tested.
    std::ranges::sort(names, {}, &Name::distance);

    const std::optional<Rect> player = PlayerRect(*camera);
    std::vector<Rect> shown;
    const float step = Time::RealDelta() / NameFadeTime;
    for (const auto& [text, rect, distance] : names) {
        const auto covers = [&](const Rect& other) { return rect->Overlaps(other); };
        // Testing rect first matters, as covers dereferences it. Only granted names block others:
        // if B overlaps the nearer A, and C overlaps only B, then A and C show while B fades.
        const bool clear = rect && !(player && covers(*player)) && std::ranges::none_of(shown, covers);
        if (clear) shown.push_back(*rect);
        Color color = text->GetColor();
        // At 0.02 s a frame the step is 0.1, so a full fade takes ten frames.
        color.a = std::clamp(color.a + (clear ? step : -step), 0.0f, 1.0f);
        text->SetColor(color);
    }
}

}  // namespace NPBot
