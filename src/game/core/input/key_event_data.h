#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

// clang-format off
/// The logical keys. The action set, "Input/Game", has an action of each name.
enum class KeyType {
    Move, CameraMove, Run, Trigger, ShowQuest, CloseQuest, AnyKey, ShowArchive, ArchiveInfoScroll,
    ArchiveTabMove, CloseArchive, ShowRead, CloseRead, ExitPushBox, ShowExitMenu, CloseExitMenu,
    CloseLittleGame, FinishPhoto, CollectPhoto, RePhoto, Qte, QteCancel, CloseLoadGamePanel,
    CloseSettingPanel, MouseLeftButton, MousePositionChanged, ReadPageMove, ScreenMove, UseLight,
    Tab, SwitchRole, Q, E, Telescope, R, Esc, RecordDialog, SwitchingGears, GearsUnlock,
    DialogueRecordMove, PlantRayDirection, MousePulley, keyboard, MoveArrow, RightDir, Mouse,
    Qtrigger, CloseRecordDialog, AutoRead, FastAutoRead, DiaChooseMove, Space, Dec, Add,
};
// clang-format on

constexpr int kKeyTypeCount = static_cast<int>(KeyType::Add) + 1;

enum class KeyState {
    Down,
    Up,
    Press,        ///< A held key repeats.
    UpdateValue,  ///< Follows `Down` at once, and comes again whenever the value changes.
};

/// Which of `GameKeyEvent` and `UIKeyEvent` carries the keys.
enum class KeyEventModelType { Game, UI };

enum class InputModeEnum { KeyboardMouse, PS4, Xbox };

void DescribeEnum(engine::Enum<KeyType>& type);
void DescribeEnum(engine::Enum<KeyState>& type);
void DescribeEnum(engine::Enum<InputModeEnum>& type);

/// The parameter of `GameKeyEvent` and `UIKeyEvent`.
struct KeyEventData {
    bool IsDown(KeyType key) const { return KeyId == key && KeyState == game::KeyState::Down; }
    bool IsUp(KeyType key) const { return KeyId == key && KeyState == game::KeyState::Up; }

    std::string ToString() const;
    bool operator==(const KeyEventData&) const = default;

    engine::Vec2 Value2;  ///< A direction, or the pointer's place in screen pixels.
    float Value = 0.0f;   ///< Of an axis.
    game::KeyState KeyState = game::KeyState::Down;
    KeyType KeyId = KeyType::Move;
};

}  // namespace game
