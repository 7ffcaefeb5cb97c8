#pragma once

#include "engine/scene/component.h"

namespace LumoExtension::Animation {

/// Keeps its object moving on its own.
class LoopingAnim : public Component {
public:
    static void Describe(Fields<LoopingAnim>& fields);

    virtual bool MustStartInEnable() const { return false; }
    virtual void Play() = 0;
    virtual void Stop() = 0;

private:
    void OnEnable() final;
    void OnStart() final;
    bool StartsInEnable() const { return startInEnable || MustStartInEnable(); }

    bool autoPlay = true;
    bool startInEnable = false;  ///< At every enabling, instead of once in the first frame.
};

}  // namespace LumoExtension::Animation
