/*
 * Plays sounds and spawns pooled effects for level objects, and does nothing when the sound or
 * effect is absent.
 */
#include "world/objects/feedback.h"

#include "framework/audio/audio_manager.h"
#include "framework/core/pool.h"

namespace Feedback {

void Play(AudioClip* sound) {
    if (sound) LumoExtension::Audio::AudioManager::Ins()->PlaySFX(sound);
}

void Spawn(const Effect& effect, Vector3 position) {
    if (effect) LumoExtension::PoolObjects::Ins()->Spawn(effect, position);
}

}  // namespace Feedback
