#include "world/objects/items/transform_configs.h"

#include "engine/content/fields.h"

void TransformConfigs::Describe(Fields<TransformConfigs>& fields) {
    fields.Add("Position", &TransformConfigs::Position);
    fields.Add("Angle", &TransformConfigs::Angle);
    fields.Add("Scale", &TransformConfigs::Scale);
}

void TransformConfigs::CopyValue(const SceneObject& transform) {
    *this = {transform.LocalPosition(), transform.LocalEulerAngles(), transform.LocalScale()};
}

void TransformConfigs::ApplyTo(SceneObject& transform) const {
    transform.SetLocalPosition(Position);
    transform.SetLocalEulerAngles(Angle);
    transform.SetLocalScale(Scale);
}
