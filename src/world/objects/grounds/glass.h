#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "player/player_triggers.h"
#include "world/objects/feedback.h"

class Material;
class Renderer;

namespace RenderUltilities {

void SetAlpha(Material& material, const std::string& colorName, float alpha);
/// On the renderer's own copies of its materials.
void SetAlpha(Renderer& renderer, const std::string& colorName, float alpha);

}  // namespace RenderUltilities

/// A pane that fades under the player, shatters, and grows back.
class Glass_VKT : public Component, public IGroundObject_VKT {
public:
    static void Describe(Fields<Glass_VKT>& fields);

    void OnPlayerLanded(Player_VKT&) override { Fade(); }
    void OnPlayerStanding(Player_VKT&) override { Fade(); }
    bool IsSkipPlayerLanded(Player_VKT&) override { return false; }

private:
    void OnStart() override;
    void Fade();
    void Break();
    void ResetRender();
    void OnPlayerRevive() { ResetRender(); }

    Ref<Renderer> _renderer;
    Feedback::Effect brokenGlass;
    Ref<AudioClip> breakSound;
    float timeFade = 0.3f;   ///< Game seconds from the first step to the break.
    float timeRegen = 0.3f;  ///< Real seconds until it is whole again.
    std::string shaderColorName = "_Color";
    bool isBroken = false;
    Tween fadeTween, regenTween;
};
