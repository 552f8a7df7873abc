#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces a file so that a crash, a power cut or a full disk leaves either the old one or the
/// new one, whole. Makes the missing folders. Returns whether the new one is in place.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
