#pragma once

#include "framework/core/pool.h"

/// A short flourish on a screen. It goes back to the pool on time even if the screen closes first, which would stop
/// the countdown of `isAutoRecycle` and leave it there for good.
class CanvasEffect : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<CanvasEffect>& fields);

private:
    void OnSpawn() override;

    float lifetime = 1;  ///< Real seconds.
};
