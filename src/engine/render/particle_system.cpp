/*
 * Emits particles and works out their looks from their birth values and the system's clock. Begin
 * subscribes Advance, which emits the burst, moves the clock, drops the dead and emits the steady
 * stream; Rest unsubscribes it once nothing is left. Submit and DrawQuads both place particles
 * through Look: primitives enter the list one by one, while soft dots enter as one item whose
 * quads come from DrawQuads.
 */
#include "engine/render/particle_system.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_batch.h"

namespace {

constexpr size_t MostParticles = 500;
/// A steady stream rests when the camera is further away than this many times the size of a particle.
constexpr float VisibleSizes = 250;

/// Runs through evenly spaced keys as `t` goes from 0 to 1.
template <class T>
T Sample(const std::vector<T>& keys, float t) {
    // With keys 1, 1, 0 and t = 0.75, `at` is 1.5, halfway between the last two keys. At t = 1 the
    // next index is held at the last key. The keys must not be empty.
    const float at = t * (keys.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Math::Mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - index);
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("playOnEnable", &ParticleSystem::playOnEnable);
    fields.Add("burst", &ParticleSystem::burst).Between(0, MostParticles);
    fields.Add("rate", &ParticleSystem::rate).Between(0, 1000);
    fields.Add("duration", &ParticleSystem::duration).AtLeast(0);
    fields.Add("unscaledTime", &ParticleSystem::unscaledTime);
    fields.Add("worldSpace", &ParticleSystem::worldSpace);
    fields.Add("area", &ParticleSystem::area).AtLeast(0);
    fields.Add("spread", &ParticleSystem::spread).Between(0, 180);
    fields.Add("lifetime", &ParticleSystem::lifetime).Positive();
    fields.Add("speed", &ParticleSystem::speed);
    fields.Add("size", &ParticleSystem::size).Positive();
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag).AtLeast(0);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("colors", &ParticleSystem::colors);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife).AtLeast(0);
    fields.Add("glow", &ParticleSystem::glow).Between(0, 1);
    // Emit and Sample index these lists without testing for emptiness.
    fields.Check("", "colors, colorOverLife and sizeOverLife must not be empty", [](const ParticleSystem& self) {
        return !self.colors.empty() && !self.colorOverLife.empty() && !self.sizeOverLife.empty();
    });
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Rest();
}

void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled()) return;
    isEmitting = isBurstDue = true;
    startTime = clock;
    // A system that is already running keeps its subscription and its particles; a second
    // subscription would move the clock twice a frame.
    if (frameStep != Subscription::None) return;
    frameStep = Engine::Current().On(Phase::Effects).Subscribe(this, &ParticleSystem::Advance);
}

void ParticleSystem::Advance() {
    const float delta = unscaledTime ? Time::RealDelta() : Time::Delta();
    // The burst waits until now because a pooled effect is switched on before it is put in its place.
    if (std::exchange(isBurstDue, false)) {
        for (int i = 0; i < burst; ++i) Emit(clock);
    }
    clock += delta;
    std::erase_if(particles, [this](const Particle& each) { return clock - each.birth >= each.lifetime; });

    // The test takes the time at which the frame began, so the frame in which the duration runs
    // out still emits. Without a rate, emission ends here and the burst's particles live out their
    // time.
    if (rate == 0 || (duration > 0 && clock - delta - startTime >= duration)) isEmitting = false;
    const Camera* camera = Camera::Main();
    // Out of range, `owed` does not grow, so coming back brings no backlog.
    if (isEmitting && (!camera || glm::distance(camera->Object().Position(), Object().Position()) <
                                      VisibleSizes * size.y + glm::length(area))) {
        // At rate 10, a frame of 0.25 s starting from 0 owed earns 2.5: births fall 0.15 s and
        // 0.05 s before the clock, and 0.5 carries over. The step is capped at the longest
        // lifetime, as anything born earlier would be dead already.
        for (owed += rate * std::min(delta, lifetime.y); owed >= 1; --owed) Emit(clock - (owed - 1) / rate);
    }
    if (!IsPlaying()) Rest();
}

void ParticleSystem::Rest() {
    isEmitting = isBurstDue = false;
    particles.clear();
    Engine::Current().On(Phase::Effects).Unsubscribe(std::exchange(frameStep, Subscription::None));
}

void ParticleSystem::Emit(double birth) {
    if (particles.size() >= MostParticles) return;
    const auto pick = [this](Vector2 range) { return random.Range(range.x, range.y); };
    // Picking the cosine, not the angle, covers the cap of directions evenly. A spread of 90 gives
    // 0 to 1, a half sphere.
    const float rise = pick({std::cos(glm::radians(spread)), 1}), heading = pick({0, 2 * Math::Pi});
    // Rounding could take the difference below 0, whose root is NaN.
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));

    Particle particle{birth, pick(lifetime), pick(size)};
    for (int axis = 0; axis < 3; ++axis) particle.origin[axis] = area[axis] * pick({-0.5f, 0.5f});
    particle.velocity = Vector3{out * std::cos(heading), rise, out * std::sin(heading)} * pick(speed);
    particle.spinAxis = random.OnUnitSphere();
    particle.color = colors[random.Range(0, static_cast<int>(colors.size()))];
    // World-space particles are placed once, at birth; the others stay in the object's space until
    // Look transforms them.
    if (worldSpace) {
        particle.origin = Object().TransformPoint(particle.origin);
        particle.velocity = Object().Rotation() * particle.velocity;
    }
    particles.push_back(particle);
}

ParticleSystem::Appearance ParticleSystem::Look(const Particle& particle) const {
    const auto age = static_cast<float>(clock - particle.birth);
    // A particle whose birth lies far back in a long frame can be past its lifetime at once;
    // without the clamp, Sample would read beyond its keys.
    const float life = Math::Clamp01(age / particle.lifetime);
    // The integral of a speed that decays as exp(-drag * age). It nears velocity / drag, so speed
    // 2 with drag 4 covers at most 0.5 m. With no drag the formula would divide by 0.
    Vector3 position = particle.origin + particle.velocity * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
    if (!worldSpace) position = Object().TransformPoint(position);
    // Applied after the transform, so that it pulls along the world's y even when the object is
    // tilted.
    position.y -= gravity * age * age / 2;
    return {position, particle.size * Sample(sizeOverLife, life),
            particle.color * Sample(colorOverLife, life) * Tint()};
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    Vector3 low{std::numeric_limits<float>::max()}, high = -low;
    for (const Particle& particle : particles) {
        const Appearance look = Look(particle);
        low = glm::min(low, look.position - look.size);
        high = glm::max(high, look.position + look.size);
        if (!shape) continue;

        // Adding the lifetime sets particles born together apart: at spin 180, lifetimes of 1 and
        // 1.5 s start 90 degrees apart.
        const float angle = spin * static_cast<float>(clock - particle.birth + particle.lifetime);
        Matrix pose = glm::mat4_cast(Math::AngleAxis(angle, particle.spinAxis));
        pose[3] = {look.position, 1};
        Primitive piece{{}, *shape, Pattern::None, false};
        piece.Place(pose, Vector3{1, *shape == Shape::Torus ? 0.25f : 1, 1} * look.size, 0);
        piece.SetColor(look.color);
        piece.instance.glow = glow;
        list.Add(piece);
    }
    if (!shape) list.AddQuads(*this, {(low + high) / 2.0f, glm::distance(low, high) / 2}, BlendQueue());
}

void ParticleSystem::DrawQuads(QuadBatch& batch, const View& view) const {
    const Rect dot = batch.SoftDot();
    for (const Particle& particle : particles) {
        const Appearance look = Look(particle);
        batch.Add({look.position, view.right, view.up}, {Vector2{-look.size / 2}, Vector2{look.size}}, dot, look.color,
                  glow);
    }
}
