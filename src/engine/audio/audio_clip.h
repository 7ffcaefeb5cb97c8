#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/value.h"

/// A sound. It is authored as a recipe (see docs/sounds.md), of which the build makes a WAV file at the same path.
class AudioClip : public Asset {
public:
    /// Mono samples.
    struct Wave {
        int sampleRate = 0;
        std::vector<int16_t> samples;
    };

    static void Describe(Fields<AudioClip>& fields);

    /// Seconds.
    float Length() const { return length; }
    /// Reads the file. Empty, with an error line, when it is missing or faulty.
    Wave ReadWave() const;

private:
    float length = 0;
    Value recipe;  ///< Only the synthesiser reads it.
};
