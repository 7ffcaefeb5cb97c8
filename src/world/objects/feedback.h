#pragma once

#include "engine/content/template.h"

class AudioClip;
namespace LumoExtension {
class RecyclableObject;
}

/// How a level object tells the player what happened. What was not authored is skipped.
namespace Feedback {

using Effect = Template<LumoExtension::RecyclableObject>;

/// Once, and from no particular place.
void Play(AudioClip* sound);
/// From the pool.
void Spawn(const Effect& effect, Vector3 position);

}  // namespace Feedback
