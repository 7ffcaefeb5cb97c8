#pragma once

#include <optional>

#include "engine/content/template.h"
#include "engine/render/sprite.h"

/// A square sprite that is a picture of a template's meshes. Nothing is added to the scene to take it.
class ModelPortrait : public Sprite {
public:
    /// It is a record, not a file of its own.
    static constexpr const char* Extension = "";
    static void Describe(Fields<ModelPortrait>& fields);

    ModelPortrait() : Sprite(Vector2{256}) {}

private:
    struct Framing {
        Vector3 center;
        float span = 0;
    };

    Bitmap Paint(int side) const override;
    Bitmap Take(Framing shot, int side) const;
    /// Closes in on what a small trial picture shows.
    Framing Tighten(Framing wide) const;

    Template<> model;
    Vector2 angles{12, 200};    ///< The camera's pitch and yaw.
    std::optional<float> span;  ///< Metres to a side; by default the model fills the picture.
    Vector3 center;

    mutable std::optional<Framing> framing;
};
