#pragma once

#include "engine/content/template.h"
#include "engine/tween/tween.h"

class Image;
class JumpIcon;
class RoomData_VKT;
class Sprite;
class Text;
namespace LumoExtension::Animation {
class SpringAnimation;
}

/// The play time.
class TimeDisplay_VKT : public Component {
public:
    static void Describe(Fields<TimeDisplay_VKT>& fields);

private:
    void OnStart() override;
    void Show(float seconds);

    Ref<Text> timeText;
};

/// The jumps that are left, while the player has more than one, and a sweep after each jump.
class JumpUI_VKT : public Component {
public:
    static void Describe(Fields<JumpUI_VKT>& fields);

    bool IsReloading() const { return reload.IsActive(); }

private:
    void OnStart() override;
    void OnUpdateJumpCount(int count);
    void OnJump();

    Ref<Text> jumpText;
    Ref<Image> reloadImage;
    float reloadTime = 0;  ///< Game seconds.
    Tween reload;
};

/// Flies an icon into a counter, which springs as it lands.
class CollectorUI_VKT : public Component {
public:
    static void Describe(Fields<CollectorUI_VKT>& fields);

    void Collect();

private:
    bool setNativeSize = false;
    float timeCollect = 0, timeScaleUp = 0;  ///< Game seconds.
    Ref<Sprite> heartSprite;
    Ref<SceneObject> startPoint, collectPoint;
    Template<JumpIcon> jumpIconPrefab;
    Ref<LumoExtension::Animation::SpringAnimation> collectHeartAnimation;
};

/// Holds the parts of a progress display, which show what was authored.
class StageProgressUI_VKT : public Component {
public:
    static void Describe(Fields<StageProgressUI_VKT>& fields);

    void UpdateProgress() {}
    void OnReachStage(const RoomData_VKT& /*room*/) {}

private:
    Ref<Text> percentText;
    Ref<Image> progressFill;
};
