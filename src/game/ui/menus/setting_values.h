#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class Display;
}  // namespace engine

namespace game {
class SettingData;
}  // namespace game

/// What the options panel's sources share: the texts that name its values, and where the values
/// are kept and applied.
namespace game::setting_values {

// Rows of the language tables.
constexpr int kQuestsShown = 1010016;
constexpr int kQuestsHidden = 1010017;
constexpr int kHighGameMode = 1010038;
constexpr int kLowGameMode = 1010039;
constexpr int kThirtyFrames = 1010040;
constexpr int kSixtyFrames = 1010041;

engine::Display& TheDisplay();
SettingData& Settings();
std::string ResolutionText(engine::Vec2i size);

}  // namespace game::setting_values
