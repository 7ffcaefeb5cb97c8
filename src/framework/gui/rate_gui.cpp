/*
 * Runs a popup in which one tap on a star gives the rating. SetUp numbers the stars and listens to
 * them; a star raises its number to OnSelect, which paints the row, reports the choice through
 * OnRate and closes after a delay. The close button reports 0 instead.
 */
#include "framework/gui/rate_gui.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/canvas_ui_extension.h"
#include "framework/core/game_extensions.h"

namespace LumoExtension::GUI {

void RateStar::Describe(Fields<RateStar>& fields) {
    fields.Add("starImage", &RateStar::starImage).Required();
    fields.Needs<Button>();
}

void RateStar::SetSprite(Sprite* sprite) { CanvasUIExtension::SetSprite(*starImage, sprite); }

void RateStar::OnStart() {
    getButton = Object().Get<Button>();
    getButton->OnClick.Subscribe(this, &RateStar::Click);
}

void RateGUI::Describe(Fields<RateGUI>& fields) {
    fields.Inherit<BasePopupGUI>();
    fields.Add("timeDelayClose", &RateGUI::timeDelayClose).AtLeast(0);
    fields.Add("minStar", &RateGUI::minStar);
    fields.Add("activeSprite", &RateGUI::activeSprite).Required();
    fields.Add("deactiveSprite", &RateGUI::deactiveSprite).Required();
    fields.Add("stars", &RateGUI::stars).NotEmpty();
    fields.Add("closeButton", &RateGUI::closeButton).Required();
}

void RateGUI::SetUp() {
    BasePopupGUI::SetUp();
    for (int number = 0; const Ref<RateStar>& star : stars) {
        // Numbers follow the order of the list, which OnSelect relies on when it lights the stars
        // by index.
        star->SetStar(++number);
        star->SetSprite(deactiveSprite);
        star->OnSelect.Subscribe(this, &RateGUI::OnSelect);
    }
    closeButton->OnClick.Subscribe(this, &RateGUI::OnClickClose);
}

void RateGUI::Open() {
    BasePopupGUI::Open();
    rated = false;
}

void RateGUI::OnSelect(int star) {
    // Only the first choice after an Open counts; later taps would otherwise start more delayed
    // closes.
    if (std::exchange(rated, true)) return;
    // A choice of 3 lights indices 0 to 2.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(i < star ? activeSprite : deactiveSprite);
    // The delay lets the player see the lit stars. OnRate does not wait for it.
    Tweens::DelayedCall(this, timeDelayClose, [this, star] {
        if (star >= minStar) GameExtensions::OpenGoogleStore();
        Close();
    });
    OnRate.Raise(star);
}

void RateGUI::OnClickClose() {
    Close();
    OnRate.Raise(0);
}

}  // namespace LumoExtension::GUI
