/*
 * Three level hazards share this code. A trap acts both on entry and on each stay report, and
 * either harms the player at once or waits for an answer from the shield offer before it does. A
 * hidden trap strikes on entry alone, and shows its effect object as it does so. The laser deals
 * no damage: its routine switches renderers and collider together, so that another hazard on the
 * object is met while the beam is on. A trap that vanishes after use comes back through the replay
 * event.
 */
#include "world/objects/traps/traps.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/pool.h"
#include "player/character/model_renderer.h"
#include "player/player.h"
#include "services/analytics/analytics_logger.h"
#include "world/flow/booster_manager.h"
#include "world/flow/gameplay_manager.h"

namespace {
constexpr float SoundGap = 0.25f;  ///< Real seconds. A shielded player sets a trap off in every frame.
}

void TrapC_VKT::Describe(Fields<TrapC_VKT>& fields) {
    fields.Add("effect", &TrapC_VKT::effect);
    fields.Add("effectSound", &TrapC_VKT::effectSound);
    fields.Add("spawnEffectAtPlayer", &TrapC_VKT::spawnEffectAtPlayer);
    fields.Add("disapearAfterAffect", &TrapC_VKT::disapearAfterAffect);
    fields.Add("trackEvent", &TrapC_VKT::trackEvent);
    fields.Add("canRevive", &TrapC_VKT::canRevive);
    fields.Add("stringEventName", &TrapC_VKT::stringEventName);
    fields.Add("TrapName", &TrapC_VKT::TrapName);
    fields.Needs<Collider>();
}

void TrapC_VKT::OnCreate() {
    // The base call fills `mainCollider`; this override would otherwise replace it.
    PlayerTriggerC_VKT::OnCreate();
    // Subscribed at creation, since the event has work to do just when the object has been
    // switched off.
    GameplayManager_VKT::OnReplay.Subscribe(this, &TrapC_VKT::OnPlayerRevive);
}

// Three ways out: a revivable trap harms at once, a player who cannot take damage gets the effect
// alone, and otherwise the shield offer decides when the harm follows.
void TrapC_VKT::TryKillPlayer(Player_VKT& player) {
    Log::Info("Try kill player");
    if (canRevive) return KillPlayer(player);
    if (!player.CanTakeDamage()) return DoEffect(player);
    // The answer may come later, so the callback holds the player by `Ref` and is tied to this
    // trap's life. It goes on to `KillPlayer` whatever its argument says.
    BoosterManagerC_VKT::Ins()->CheckShowShield(
        WhileAlive(this, [this, victim = Ref{&player}](bool /*offered*/) { KillPlayer(*victim); }));
}

void TrapC_VKT::KillPlayer(Player_VKT& player) {
    if (trackEvent) {
        Log::Info("Trap event: {}", stringEventName);
        API::LogEvent::AnalyticsLogger::Ins()->LogEvent("trigger_trap", {{"location", stringEventName}});
    }
    player.TakeDamage(canRevive, TrapName, false);
    // Comes last because it may switch this object off.
    DoEffect(player);
}

void TrapC_VKT::DoEffect(const Player_VKT& player) {
    LumoExtension::Audio::AudioManager::Ins()->PlayDelaySFX(effectSound, SoundGap);
    Feedback::Spawn(effect, (spawnEffectAtPlayer ? player.Object() : Object()).Position());
    if (disapearAfterAffect) Object().SetActive(false);
}

void TrapC_VKT::OnPlayerRevive() {
    if (disapearAfterAffect) Object().SetActive(true);
}

void HiddenTrapC::Describe(Fields<HiddenTrapC>& fields) {
    fields.Add("isActive", &HiddenTrapC::isActive);
    fields.Add("effect", &HiddenTrapC::effect);
    fields.Add("HiddenTrapName", &HiddenTrapC::HiddenTrapName);
    fields.Needs<Collider>();
}

void HiddenTrapC::OnStart() {
    if (effect) effect->SetActive(false);
}

// `effect` is optional: without one the trap still does its damage.
void HiddenTrapC::OnTriggerPlayerEnter(Player_VKT& player) {
    if (!isActive) return;
    if (effect) effect->SetActive(true);
    player.TakeDamage(false, HiddenTrapName, false);
}

void LaserTrapC::Describe(Fields<LaserTrapC>& fields) {
    fields.Add("timeDelay", &LaserTrapC::timeDelay).AtLeast(0);
    fields.Add("timeHidden", &LaserTrapC::timeHidden).AtLeast(0);
    fields.Add("timeStay", &LaserTrapC::timeStay).AtLeast(0);
    fields.Add("timeFadeIn", &LaserTrapC::timeFadeIn).AtLeast(0);
    fields.Add("timeFadeOut", &LaserTrapC::timeFadeOut).AtLeast(0);
    fields.Needs<Collider>();
}

void LaserTrapC::OnCreate() {
    // Gathered once, so a renderer added below this object later does not blink with the rest.
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) _renderers.push_back(renderer);
    _collider = Object().Get<Collider>();
}

void LaserTrapC::SetAlpha(float alpha) {
    for (const auto& renderer : _renderers) MaterialExtension::SetAlpha(*renderer, alpha);
}

void LaserTrapC::EnableRender(bool on) {
    for (const auto& renderer : _renderers) renderer->SetEnabled(on);
    _collider->SetEnabled(on);
}

// Starts afresh at each enabling, as disabling stops it at any point; hence the reset to dark
// before the first wait. `timeDelay` is waited once, the rest repeats. With delay 1, hidden 2,
// fade in 0.5, stay 3 and fade out 0.5, the collider is on from about second 3 to 7, then again
// from 9: it stays on through both fades.
Routine LaserTrapC::IECycle() {
    SetAlpha(0);
    EnableRender(false);
    co_await Wait::Seconds(timeDelay);
    while (true) {
        co_await Wait::Seconds(timeHidden);
        EnableRender(true);
        co_await LerpTransparencyOverTime(0, 1, timeFadeIn);
        co_await Wait::Seconds(timeStay);
        co_await LerpTransparencyOverTime(1, 0, timeFadeOut);
        EnableRender(false);
    }
}

Routine LaserTrapC::LerpTransparencyOverTime(float startAlpha, float endAlpha, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before the alpha is set, so the last pass reaches the end value. A fade
        // from 0 to 1 over 1 second, in frames of 0.25, sets 0.25, 0.5, 0.75 and 1.
        elapsed += Time::Delta();
        SetAlpha(Math::Lerp(startAlpha, endAlpha, elapsed / duration));
        co_await Wait::NextFrame();
    }
}
