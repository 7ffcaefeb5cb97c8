#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Image;
class Sprite;
class Text;

namespace LumoExtension::GUI {

/// How an image, a text or both show the two states.
struct ToggleConfigs {
    static void Describe(Fields<ToggleConfigs>& fields);

    Ref<Image> MainImage;
    bool SetNativeSize = false;
    Ref<Sprite> DisableSprite, ActiveSprite;
    Ref<Text> TitleText;
    std::string DisableTitle, ActiveTitle;
};

/// Makes the button on its object a switch.
class ToggleButton : public Component {
public:
    static void Describe(Fields<ToggleButton>& fields);

    /// Shows that state, and raises nothing.
    void SetUp(bool active);
    void ResetApearance();
    void OnClick();

    Event<bool> OnToggle;
    /// Any toggle was clicked: the name of its object, and its new state.
    static inline Event<std::string, bool> OnToggleCallback;

private:
    void OnStart() override;

    std::vector<ToggleConfigs> configs;
    Ref<Button> button;
    bool isActive = false;
};

}  // namespace LumoExtension::GUI
