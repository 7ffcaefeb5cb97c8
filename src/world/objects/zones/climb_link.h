#pragma once

#include "engine/scene/component.h"

enum class ClimbLinkType { Normal, Lader };

/// Sits on a navigation link, and tells a jumper bot how to cross it.
class ClimbLink : public Component {
public:
    static void Describe(Fields<ClimbLink>& fields);

    void OnDrawMarkers() override;

    ClimbLinkType ClimbType = ClimbLinkType::Normal;
    Ref<SceneObject> ClimbPoint;
};

// Authors' markers, with no behaviour.
class MMPEditor : public Component {};
class AreaPath : public Component {};
