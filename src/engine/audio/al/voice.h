#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "engine/audio/al/decoder.h"
#include "engine/audio/sound_clip.h"

namespace engine::al {

/// Streams one clip to a source, far enough ahead to outlast the loading of a level.
class Voice {
public:
    /// Takes the source over. It begins to sound at the next `Update`.
    Voice(ALuint source, std::shared_ptr<const SoundClip> clip, double from, bool looping);
    ~Voice();

    /// `pan` goes from -1 on the left to 1 on the right, and moves mono clips only.
    void Set(float gain, float pitch, float pan);

    /// Ends it as fast as can be done without a click.
    void Cut();

    void Update(float seconds);
    bool IsOver() const { return _over; }

private:
    void ReclaimBuffers();
    bool QueueChunk();
    int SourceValue(ALenum name) const;

    ALuint _source;
    std::shared_ptr<const SoundClip> _clip;
    Decoder _decoder;
    std::vector<ALuint> _buffers;
    std::vector<ALuint> _idleBuffers;
    std::optional<float> _cutLeft;
    bool _looping;
    bool _over = false;
};

}  // namespace engine::al
