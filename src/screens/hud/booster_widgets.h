#pragma once

#include "engine/scene/component.h"

class Booster_VKT;
class Button;
class CountDownGroup_VKT;
class Image;
class RewardButton_VKT;
class Sprite;

/// Sells one booster, and counts its time down however the player came by it.
class BoosterButton_VKT : public Component {
public:
    static void Describe(Fields<BoosterButton_VKT>& fields);

    bool IsUse() const { return isUse; }

private:
    void OnStart() override;
    void OnUpdateBoosterState(const Booster_VKT& changed, bool active);
    void ShowUse(bool use);

    Ref<Booster_VKT> booster;
    Ref<RewardButton_VKT> rewardButton;
    Ref<Image> bgImage, avatarImage;
    Ref<CountDownGroup_VKT> countDown;
    Ref<SceneObject> useGroup, unuseGroup;
    Ref<Sprite> useBG, normalBG;
    bool isUse = false;
};

/// Shows its countdown while one booster lasts.
class BoosterCountDown_VKT : public Component {
public:
    static void Describe(Fields<BoosterCountDown_VKT>& fields);

private:
    void OnStart() override;
    void OnUpdateBoosterState(const Booster_VKT& changed, bool active);

    Ref<Image> avatar;
    Ref<Booster_VKT> booster;
    Ref<CountDownGroup_VKT> countDown;
};

/// A button with a cooldown.
class SkillButton_VKT : public Component {
public:
    static void Describe(Fields<SkillButton_VKT>& fields);

    Event<> OnUse;

private:
    void OnStart() override;
    void OnClick();

    float timeDelay = 0;  ///< Game seconds.
    Ref<Button> button;
    Ref<CountDownGroup_VKT> countDownGroup;
    double timeUse = 0;  ///< Game time of the last use.
};
