/*
 * Sends a spawned effect back to its pool through a delayed call after `lifetime`.
 */
#include "screens/hud/canvas_effect.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

void CanvasEffect::Describe(Fields<CanvasEffect>& fields) {
    fields.Add("lifetime", &CanvasEffect::lifetime).Positive();
}

void CanvasEffect::OnSpawn() {
    Tweens::DelayedCall(this, lifetime, [this] { Recycle(); });
}
