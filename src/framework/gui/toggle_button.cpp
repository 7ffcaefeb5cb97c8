/*
 * Turns a button into a two-state switch whose look comes from a list of image and text pairs. A
 * click flips isActive, tells the listeners and then redraws, while SetUp sets the state and
 * redraws silently. ResetApearance is the one place that maps the state to sprites and titles.
 */
#include "framework/gui/toggle_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace LumoExtension::GUI {

void ToggleConfigs::Describe(Fields<ToggleConfigs>& fields) {
    fields.Add("MainImage", &ToggleConfigs::MainImage);
    fields.Add("SetNativeSize", &ToggleConfigs::SetNativeSize);
    fields.Add("DisableSprite", &ToggleConfigs::DisableSprite);
    fields.Add("ActiveSprite", &ToggleConfigs::ActiveSprite);
    fields.Add("TitleText", &ToggleConfigs::TitleText);
    fields.Add("DisableTitle", &ToggleConfigs::DisableTitle);
    fields.Add("ActiveTitle", &ToggleConfigs::ActiveTitle);
}

void ToggleButton::Describe(Fields<ToggleButton>& fields) {
    fields.Add("configs", &ToggleButton::configs);
    fields.Add("isActive", &ToggleButton::isActive);
    fields.Add("OnToggle", &ToggleButton::OnToggle);
    fields.Needs<Button>();
}

void ToggleButton::OnStart() {
    button = Object().Get<Button>();
    // Only the click is wired up here; the authored look stays until SetUp, ResetApearance or a
    // click.
    button->OnClick.Subscribe(this, &ToggleButton::OnClick);
}

void ToggleButton::SetUp(bool active) {
    isActive = active;
    ResetApearance();
}

void ToggleButton::ResetApearance() {
    for (const ToggleConfigs& config : configs) {
        if (config.MainImage) {
            config.MainImage->SetSprite(isActive ? config.ActiveSprite : config.DisableSprite);
            // Has to follow SetSprite, because the native size is that of the sprite now shown.
            if (config.SetNativeSize) config.MainImage->SetNativeSize();
        }
        if (config.TitleText) config.TitleText->SetText(isActive ? config.ActiveTitle : config.DisableTitle);
    }
}

void ToggleButton::OnClick() {
    isActive = !isActive;
    // Both events come before the redraw, so a listener that calls SetUp(false) to refuse the
    // change also decides what OnToggleCallback reports and what is drawn.
    OnToggle.Raise(isActive);
    OnToggleCallback.Raise(Object().Name(), isActive);
    ResetApearance();
}

}  // namespace LumoExtension::GUI
