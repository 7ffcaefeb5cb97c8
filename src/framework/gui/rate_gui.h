#pragma once

#include "framework/gui/base_gui.h"

class Image;
class Sprite;

namespace LumoExtension::GUI {

class RateStar : public Component {
public:
    static void Describe(Fields<RateStar>& fields);

    void SetStar(int value) { star = value; }
    void SetSprite(Sprite* sprite);
    void Click() { OnSelect.Raise(star); }

    Event<int> OnSelect;

private:
    void OnStart() override;

    Ref<Image> starImage;
    Ref<Button> getButton;
    int star = 0;  ///< Counts from 1.
};

/// Asks for a rating, and sends a pleased player to the store.
class RateGUI : public BasePopupGUI {
public:
    static void Describe(Fields<RateGUI>& fields);

    void Open() override;
    void OnSelect(int star);
    void OnClickClose();

    /// The stars chosen, or 0 for the close button.
    static inline Event<int> OnRate;

private:
    void SetUp() override;

    float timeDelayClose = 0.5f;  ///< Real seconds from a choice to the close.
    int minStar = 4;              ///< The lowest choice that opens the store page.
    Ref<Sprite> activeSprite, deactiveSprite;
    std::vector<Ref<RateStar>> stars;
    Ref<Button> closeButton;
    bool rated = false;
};

}  // namespace LumoExtension::GUI
