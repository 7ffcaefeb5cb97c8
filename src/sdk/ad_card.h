#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "sdk/adverts.h"

class Button;
class Image;
class RectTransform;

namespace Sdk {

/// What the embedded back end shows for an advert. It takes no frame steps, since the game may be suspended under it.
class AdCard : public Component {
public:
    static void Describe(Fields<AdCard>& fields);

    /// With the next of its posters.
    void Show();
    void Hide();
    /// From 0 to 1.
    void SetProgress(float progress);
    void SetBackgroundColor(Color color);
    void Dock(BannerPosition position);

    Event<> OnClick, OnClose;

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> posters;
    Ref<Image> background;
    Ref<Button> posterButton;
    Ref<Button> closeButton;   ///< May be none.
    Ref<Image> progressImage;  ///< May be none.
    size_t timesShown = 0;
};

}  // namespace Sdk
