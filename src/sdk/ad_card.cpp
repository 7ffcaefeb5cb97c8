/*
 * Each showing of the card puts up the next poster with its progress at zero. Clicks on its
 * buttons are passed on as events, and whoever owns the card decides what follows, including when
 * to hide it.
 */
#include "sdk/ad_card.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Sdk {

void AdCard::Describe(Fields<AdCard>& fields) {
    // Show takes a remainder by the number of posters, so there must be at least one.
    fields.Add("posters", &AdCard::posters).NotEmpty();
    fields.Add("background", &AdCard::background).Required();
    fields.Add("posterButton", &AdCard::posterButton).Required();
    fields.Add("closeButton", &AdCard::closeButton);
    fields.Add("progressImage", &AdCard::progressImage);
}

void AdCard::OnCreate() {
    posterButton->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
    if (closeButton) closeButton->OnClick.Subscribe(this, [this] { OnClose.Raise(); });
}

void AdCard::Show() {
    // With three posters, successive shows pick 0, 1, 2 and then 0 again.
    const size_t chosen = timesShown++ % posters.size();
    for (size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == chosen);
    SetProgress(0);
    Object().SetActive(true);
}

void AdCard::Hide() { Object().SetActive(false); }

void AdCard::SetProgress(float progress) {
    if (progressImage) progressImage->SetFillAmount(progress);
}

void AdCard::SetBackgroundColor(Color color) { background->SetColor(color); }

void AdCard::Dock(BannerPosition position) {
    // Anchors and pivot share one point, (0.5, 1) for the top or (0.5, 0) for the bottom, so a
    // zero offset puts the card flush with that edge.
    const Vector2 edge{0.5f, position == BannerPosition::TopCenter ? 1 : 0};
    RectTransform& rect = background->GetRectTransform();
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({});
}

}  // namespace Sdk
