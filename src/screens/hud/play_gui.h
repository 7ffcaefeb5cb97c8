#pragma once

#include <vector>

#include "framework/gui/base_gui.h"

class CanvasGroup;

/// The HUD. It follows the player's state while it is closed too; the widgets on it look after themselves.
class PlayGUIC_VKT : public LumoExtension::GUI::BaseGUI {
public:
    static void Describe(Fields<PlayGUIC_VKT>& fields);

    void OnClickPauseButton();
    void OnClickShopButton();
    void OnClickHome() {}
    /// Two more hit points for an advert.
    void OnClickHealth();
    void ToggleView();
    void ClickCrouch();
    void ClickAttack();
    void OnUseSmoke();

    void ToggleFly(bool isFly);
    void UpdateActiveState(bool isActivated);

private:
    void OnStart() override;
    void OnUseRotate();
    void OnChangeHealth(int health);

    Ref<Button> pauseButton, shopButton;
    Ref<SceneObject> flyGroup, normalGroup;  ///< The controls for flight, and those for all else.
    Ref<SceneObject> cameraTutorial;
    Ref<SceneObject> deadBlocker, activeBlocker;
    bool isUseRotateCameraTemp = false;  ///< The camera has been dragged in this run.
};

/// A hand that shows how the stick is moved, until the player has moved.
class MovingTutorial_VKT : public Component {
public:
    static void Describe(Fields<MovingTutorial_VKT>& fields);

private:
    void OnStart() override;
    void OnChangeMovementInput(Vector2 input);

    float time = 1;  ///< Game seconds for one pass.
    Ref<SceneObject> hand;
    std::vector<Ref<SceneObject>> paths;  ///< Siblings of the hand.
};

/// Holds what is laid over the HUD's controls, such as its hints, and hides it at once while a popup opens, shows or
/// closes: a popup fades in over several frames, and lettering as bright as a hint's would show through it. It fades
/// back in once the last popup has gone.
class HudOverlay_VKT : public Component {
public:
    static void Describe(Fields<HudOverlay_VKT>& fields);

private:
    void OnUpdate() override;

    Ref<CanvasGroup> group;
    float timeShow = 0.3f;  ///< Real seconds to fade back in.
};
