/*
 * Decodes a sound through libsndfile, which sees the bytes in memory as a file by way of callbacks
 * that work on `_bytes` and `_offset`. The constructor opens and checks the sound; `Seek` and
 * `Read` then move through it.
 */
#include "engine/audio/al/decoder.h"

#include <cstdio>

namespace engine::al {

Decoder::Decoder(std::string_view bytes) : _bytes(bytes) {
    // The library copies this table but keeps `this` for the callbacks, so the decoder must stay
    // at its address.
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* self) -> sf_count_t {
            return std::ssize(static_cast<Decoder*>(self)->_bytes);
        },
        .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
            Decoder& it = *static_cast<Decoder*>(self);
            const sf_count_t size = std::ssize(it._bytes);
            const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? it._offset : size;
            // Keeps the offset inside the bytes, which `copy` below relies on. At 90 of 100, a
            // step of 20 is cut to 10.
            return it._offset = from + std::clamp(offset, -from, size - from);
        },
        .read = [](void* to, sf_count_t count, void* self) -> sf_count_t {
            Decoder& it = *static_cast<Decoder*>(self);
            count = it._bytes.copy(static_cast<char*>(to), count, it._offset);
            it._offset += count;
            return count;
        },
        .tell = [](void* self) -> sf_count_t { return static_cast<Decoder*>(self)->_offset; },
    };
    _file = sf_open_virtual(&memory, SFM_READ, &_info, this);
    if (!_file) {
        throw std::runtime_error("it is neither a WAV nor an Ogg file");
    }
    if (_info.channels > 2 || _info.frames <= 0 || _info.frames == SF_COUNT_MAX) {
        // The destructor does not run when the constructor throws.
        sf_close(_file);
        throw std::runtime_error(_info.channels > 2 ? "it has more than two channels"
                                                    : "it is empty or cut short");
    }
}

Decoder::~Decoder() {
    sf_close(_file);
}

void Decoder::Seek(double seconds) {
    sf_seek(_file, std::min(static_cast<sf_count_t>(seconds * Rate()), _info.frames), SEEK_SET);
}

std::size_t Decoder::Read(std::span<float> samples) {
    // Counts single samples, not frames. For stereo the span's size must be even.
    return std::max<sf_count_t>(0, sf_read_float(_file, samples.data(), std::ssize(samples)));
}

}  // namespace engine::al
