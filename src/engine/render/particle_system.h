#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/render/primitive.h"
#include "engine/render/renderer.h"

/// Throws out soft dots or small primitives along its object's up axis. Switching it off removes them.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Both also reach the systems on the objects below. `Play` starts anew, and does nothing on an inactive object.
    void Play();
    /// Ends the emission; what is in the air lives on.
    void Stop();
    /// While it emits or has particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list) override;
    void DrawQuads(QuadBatch& batch, const View& view) const override;

private:
    /// Its whole life follows from these, so a frame costs it nothing unless it is drawn.
    struct Particle {
        double birth = 0;
        float lifetime = 0, size = 0;
        Vector3 origin, velocity, spinAxis;
        Color color;
    };
    struct Appearance {
        Vector3 position;
        float size = 0;
        Color color;
    };

    void OnCreate() override { random = RandomSource(InstanceId()); }
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Advance();
    void Rest();
    void Emit(double birth);
    Appearance Look(const Particle& particle) const;

    bool playOnEnable = true;
    int burst = 0;       ///< Particles at the start.
    float rate = 0;      ///< Particles a second.
    float duration = 0;  ///< Seconds that the rate goes on for; 0 is until it is stopped.
    bool unscaledTime = false;
    bool worldSpace = true;  ///< Particles stay behind when the object moves.

    Vector3 area;       ///< The size of the box they start in.
    float spread = 25;  ///< Degrees from the up axis; 180 is all round.
    // Each of these three is a range to pick from.
    Vector2 lifetime{1}, speed{2}, size{0.3f};
    float gravity = 0;  ///< Metres a second squared, downwards.
    float drag = 0;     ///< The rate at which the starting speed dies away.
    float spin = 180;   ///< Degrees a second.

    std::optional<Shape> shape;          ///< None for soft dots.
    std::vector<Color> colors{Color{}};  ///< Each particle picks one.
    std::vector<Color> colorOverLife{Color{}};
    std::vector<float> sizeOverLife{1, 1, 0};
    float glow = 0;

    RandomSource random;
    std::vector<Particle> particles;
    Subscription frameStep = Subscription::None;
    bool isEmitting = false;
    bool isBurstDue = false;
    double clock = 0, startTime = 0;
    float owed = 0;  ///< The part of a particle that the rate has earned so far.
};
