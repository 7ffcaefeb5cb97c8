#pragma once

#include "engine/scene/component.h"

/// Bends a character's arms, after its animator, so that the hands reach for their targets.
class BodyIk : public Component {
public:
    static void Describe(Fields<BodyIk>& fields);

    /// A hand at the end of two bones: its parent and that one's parent.
    struct Effector {
        static void Describe(Fields<Effector>& fields);
        void Solve(Vector3 elbowDirection) const;

        Ref<SceneObject> hand;
        Vector3 position;  ///< In the world.
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Effector rightHand, leftHand;

private:
    void OnLateUpdate() override;
};
