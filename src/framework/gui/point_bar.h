#pragma once

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/core/pool.h"

class Image;
class RectTransform;
class Sprite;

/// An icon that flies across the canvas. Positions are in pixels.
class JumpIcon : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<JumpIcon>& fields);

    void SetIcon(Sprite* icon, bool setNative = true);
    void SetSize(Vector2 size);
    /// On the game clock: it pops up, flies to where `point` is by then, and is recycled before `finish` runs.
    void Jump(Vector3 collectPosition, SceneObject& point, float timeScaleUp, float timeFly, Callback finish = {});

private:
    void FlyTo(const SceneObject* point, float seconds, Callback finish);

    Ref<Image> iconImage;
    float timeCollect = 0;  ///< For authors only.
};

namespace LumoExtension::UI {

/// Throws copies of a counter's icon into the counter, on real time.
class GetPointBar : public Component {
public:
    static void Describe(Fields<GetPointBar>& fields);

    /// `stepFinish` runs as each icon lands, and `finish` after the last. Does nothing on an inactive bar.
    void Get(int quantities, Vector3 position, Callback stepFinish = {}, Callback finish = {});

private:
    Routine IEGet(int quantities, Vector3 position, Callback stepFinish, Callback finish);
    JumpIcon& CreateIcon(Vector3 position);
    void Throw(JumpIcon& icon, float seconds, Callback landed);
    void DestinationSpring();

    Ref<Image> target;
    float jumpPower = 50, jumpRange = 100;  ///< Pixels: how high and how far the icons scatter.
    Template<JumpIcon> iconPrefab;
    float timeIncrease = 0.15f;  ///< Seconds that each icon takes longer than the one before.
    float totalTimeRoot = 1;     ///< Seconds that the first takes.
    Sequence iconSeq;
    RandomSource scatter;
};

}  // namespace LumoExtension::UI

/// Rides the edge of the fill of a horizontal bar, from the middle of that bar.
class ImageFillFollow : public Component {
public:
    static void Describe(Fields<ImageFillFollow>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> followImage;
    Ref<RectTransform> rect, imageRect;
};
