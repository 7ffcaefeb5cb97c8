#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class DrawList;
class QuadBatch;
struct View;

/// Something that cameras see while it is enabled.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);
    /// Those that are active and enabled.
    static const std::vector<Renderer*>& Running();

    /// Its own copy, made at the first call: a change shows on this renderer alone.
    Material& GetMaterial();
    /// All its own copies.
    std::vector<Material*> Materials() { return {&GetMaterial()}; }
    /// Drops the own copy. None stands for plain white.
    void SetSharedMaterial(Material* value);

    /// Its object's layer, but `Preview` anywhere below an object on that one, where pooled models come and go.
    Layer SeenOn() {
        if (hasMoved) CatchUp();
        return seenOn;
    }
    /// Adds what it shows to the picture in the making.
    virtual void Submit(DrawList& list) = 0;
    /// The frame in which it was last placed, after it was enabled or its object moved.
    long PlacedFrame() const { return placedFrame; }
    /// Tells that placing from every other of any renderer in this run, in this world or a later one, so that what is
    /// kept of a picture can tell that something in it moved, came or went.
    uint64_t Placing() const { return placing; }
    /// Called in its turn, back to front, when `Submit` asked for that with `DrawList::AddQuads`.
    virtual void DrawQuads(QuadBatch& /*batch*/, const View& /*view*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Before it is first submitted, and again after its object has moved.
    virtual void OnPlaced() {}

    /// The material to draw with, if there is any.
    const Material* CurrentMaterial() const { return ownMaterial ? ownMaterial.get() : material.Get(); }
    Color Tint() const;
    /// Its place among what is blended.
    int BlendQueue() const;

private:
    void OnMoved() final { hasMoved = true; }
    void CatchUp();

    bool hasMoved = true;
    long placedFrame = 0;
    uint64_t placing = 0;
    Layer seenOn = Layer::Default;
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    size_t runningIndex = 0;
};
