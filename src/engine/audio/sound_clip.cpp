/*
 * Takes over the file's encoded bytes, then puts a decoder on them just to learn the length.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/al/decoder.h"

namespace engine {

std::shared_ptr<SoundClip> SoundClip::Load(ResourceFile& file) {
    auto clip = std::make_shared<SoundClip>();
    clip->bytes = std::move(file.bytes);
    clip->seconds = al::Decoder(clip->bytes).Seconds();
    return clip;
}

}  // namespace engine
