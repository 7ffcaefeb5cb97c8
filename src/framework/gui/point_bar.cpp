/*
 * Flies icons into a counter and keeps a marker on the edge of a bar's fill. GetPointBar::Get
 * starts a routine that spawns all its icons in one frame and gives each a longer trip, so that
 * they land one by one. Every landing lowers a shared count, and the routine polls that count each
 * frame to know when to run the last callback. JumpIcon can also fly by itself, through Jump and
 * then FlyTo.
 */
#include "framework/gui/point_bar.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

void JumpIcon::Describe(Fields<JumpIcon>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("iconImage", &JumpIcon::iconImage).Required();
    fields.Add("timeCollect", &JumpIcon::timeCollect);
    fields.Needs<RectTransform>();
}

void JumpIcon::SetIcon(Sprite* icon, bool setNative) {
    iconImage->SetSprite(icon);
    if (setNative) iconImage->SetNativeSize();
}

void JumpIcon::SetSize(Vector2 size) { iconImage->GetRectTransform().SetSize(size); }

// The flight is chained to the end of the pop-up, so the whole trip lasts timeScaleUp + timeFly.
// The goal is kept as a Ref because it may be gone by the time FlyTo reads it.
void JumpIcon::Jump(Vector3 collectPosition, SceneObject& point, float timeScaleUp, float timeFly, Callback finish) {
    Object().SetPosition(collectPosition);
    Object().SetLocalScale({});
    Tweens::Scale(this, Object(), Vector3(1), timeScaleUp)
        .SetEase(Ease::OutBack)
        .OnComplete([this, goal = Ref(&point), timeFly, finish] { FlyTo(goal, timeFly, finish); });
}

void JumpIcon::FlyTo(const SceneObject* point, float seconds, Callback finish) {
    // Without a goal the icon moves to where it already is, so the tween still runs its time and
    // the icon is still recycled.
    Tweens::Move(this, Object(), (point ? *point : Object()).Position(), seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, finish] {
            Recycle();
            Invoke(finish);
        });
}

namespace LumoExtension::UI {

void GetPointBar::Describe(Fields<GetPointBar>& fields) {
    fields.Add("target", &GetPointBar::target).Required();
    fields.Add("jumpPower", &GetPointBar::jumpPower);
    fields.Add("jumpRange", &GetPointBar::jumpRange).AtLeast(0);
    fields.Add("iconPrefab", &GetPointBar::iconPrefab).Required();
    fields.Add("timeIncrease", &GetPointBar::timeIncrease).AtLeast(0);
    fields.Add("totalTimeRoot", &GetPointBar::totalTimeRoot).AtLeast(0);
}

void GetPointBar::Get(int quantities, Vector3 position, Callback stepFinish, Callback finish) {
    StartRoutine(IEGet(quantities, position, std::move(stepFinish), std::move(finish)));
}

Routine GetPointBar::IEGet(int quantities, Vector3 position, Callback stepFinish, Callback finish) {
    // Shared, since the icons fly on when the bar is hidden and this routine ends.
    const auto flying = std::make_shared<int>(quantities);
    const Callback landed = [flying, stepFinish] {
        --*flying;
        Invoke(stepFinish);
    };
    // With the default times, icon 0 takes 1 second and icon 3 takes 1 + 0.15 * 3 = 1.45 seconds.
    for (int i = 0; i < quantities; ++i) Throw(CreateIcon(position), totalTimeRoot + timeIncrease * i, landed);
    // The wait comes before the test, so even a quantity of 0 runs `finish` a frame later and not
    // within Get.
    do {
        co_await Wait::NextFrame();
    } while (*flying > 0);
    Invoke(finish);
}

JumpIcon& GetPointBar::CreateIcon(Vector3 position) {
    JumpIcon& icon = PoolObjects::Ins()->Spawn(iconPrefab, &Object());
    const Vector2 size = target->GetRectTransform().Size();
    // A pooled icon can carry the scale and place of an earlier flight, so both are set anew.
    icon.Object().SetLocalScale(Vector3(1));
    icon.Object().SetPosition(position);
    icon.Object().Get<RectTransform>()->SetSize(size);
    icon.SetSize(size);
    // The native size would undo the size just copied from the target.
    icon.SetIcon(target->GetSprite(), false);
    return icon;
}

void GetPointBar::Throw(JumpIcon& icon, float seconds, Callback landed) {
    // The hop and the flight home share out `seconds` between them: 0.4 of 1 second leaves 0.6.
    // The random split therefore changes the look but not the landing time.
    const float jumpShare = scatter.Range(0.4f, 0.6f);
    const Vector3 offset{scatter.Range(-jumpRange, jumpRange), scatter.Range(-jumpRange, jumpRange), 0};
    const auto land = [this, &icon, landed] {
        Invoke(landed);
        icon.Recycle();
        DestinationSpring();
    };
    const auto flyHome = [this, &icon, land, rest = (1 - jumpShare) * seconds] {
        // The target's position is read when the hop ends, so a counter that moved during the hop
        // is still hit.
        Tweens::Move(this, icon.Object(), target->Object().Position(), rest).SetUnscaled().OnComplete(land);
    };
    Tweens::Jump(this, icon.Object(), icon.Object().Position() + offset, jumpPower, 1, jumpShare * seconds)
        .SetUnscaled()
        .OnComplete(flyHome);
}

void GetPointBar::DestinationSpring() {
    SceneObject& icon = target->Object();
    // The spring lasts 0.3 seconds while icons land 0.15 apart by default, so a landing often cuts
    // into the spring before it. Killing that one and resetting the scale keeps the bounces from
    // adding up.
    iconSeq.Kill();
    icon.SetLocalScale(Vector3(1));
    iconSeq = Tweens::NewSequence(this)
                  .Append(Tweens::Scale(this, icon, Vector3(1.3f), 0.1f))
                  .Append(Tweens::Scale(this, icon, Vector3(1), 0.2f));
    iconSeq.SetUnscaled();
}

}  // namespace LumoExtension::UI

void ImageFillFollow::Describe(Fields<ImageFillFollow>& fields) {
    fields.Add("followImage", &ImageFillFollow::followImage).Required();
    fields.Needs<RectTransform>();
}

void ImageFillFollow::OnStart() {
    rect = Object().Get<RectTransform>();
    imageRect = &followImage->GetRectTransform();
}

void ImageFillFollow::OnUpdate() {
    // A fill of 0.75 on a bar 200 wide gives 200 * 0.25 = 50, right of the middle; an empty bar
    // gives -100.
    rect->SetAnchoredPosition({imageRect->Size().x * (followImage->FillAmount() - 0.5f), 0});
}
