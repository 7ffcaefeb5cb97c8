#pragma once

#include <vector>

#include "framework/animation/graphic_anim.h"

namespace LumoExtension::Animation {

/// Plays together the graphic animations that were active, on its object and below, when it was created.
class GUIAnim : public Component {
public:
    static void Describe(Fields<GUIAnim>& fields);

    /// `finish` runs when all have reported, at once when there is nothing to play, and never when a later call cuts
    /// in.
    void PlayAnim(GraphicState state, Callback finish = {});
    bool NeedPlayAnim(GraphicState state) const;

private:
    void OnCreate() override;

    bool animatingInteractable = true;
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;
    std::vector<Ref<BaseGraphicAnim>> anims;
    Ref<CanvasGroup> group;
    bool isPlaying = false;
};

}  // namespace LumoExtension::Animation
