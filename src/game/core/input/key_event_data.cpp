/*
 * Gives the input enums their names and a key event its text form. The names do more than print:
 * GameInputManager looks up the action of each `KeyType` by them.
 */
#include "game/core/input/key_event_data.h"

#include "engine/object/types/enum.h"

namespace game {

void DescribeEnum(engine::Enum<KeyType>& type) {
    // clang-format off
    type.Sequence({
        "Move", "CameraMove", "Run", "Trigger", "ShowQuest", "CloseQuest", "AnyKey", "ShowArchive",
        "ArchiveInfoScroll", "ArchiveTabMove", "CloseArchive", "ShowRead", "CloseRead",
        "ExitPushBox", "ShowExitMenu", "CloseExitMenu", "CloseLittleGame", "FinishPhoto",
        "CollectPhoto", "RePhoto", "Qte", "QteCancel", "CloseLoadGamePanel", "CloseSettingPanel",
        "MouseLeftButton", "MousePositionChanged", "ReadPageMove", "ScreenMove", "UseLight", "Tab",
        "SwitchRole", "Q", "E", "Telescope", "R", "Esc", "RecordDialog", "SwitchingGears",
        "GearsUnlock", "DialogueRecordMove", "PlantRayDirection", "MousePulley", "keyboard",
        "MoveArrow", "RightDir", "Mouse", "Qtrigger", "CloseRecordDialog", "AutoRead",
        "FastAutoRead", "DiaChooseMove", "Space", "Dec", "Add",
    });
    // clang-format on
}

void DescribeEnum(engine::Enum<KeyState>& type) {
    type.Sequence({"Down", "Up", "Press", "UpdateValue"});
}

void DescribeEnum(engine::Enum<InputModeEnum>& type) {
    type.Sequence({"KeyboardMouse", "PS4", "Xbox"});
}

std::string KeyEventData::ToString() const {
    // Gives, for example, "[Value:0.5 Value2:(1.00, 0.00) KeyState:Down KeyID:Move]".
    return fmt::format("[Value:{0} Value2:{1} KeyState:{2} KeyID:{3}]", Value,
                       fmt::format("({:.2f}, {:.2f})", Value2.x, Value2.y),
                       engine::EnumName(KeyState), engine::EnumName(KeyId));
}

}  // namespace game
