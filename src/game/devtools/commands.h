#pragma once

#include <string>
#include <vector>

#include "game/devtools/console/command.h"

namespace game {

/// The console's commands that drive the play: roles, panels, progress, talks, travel, puzzles
/// and items. The tips operations list what a parameter may be.
class CommonCommand {
public:
    static void SetSkin(const std::string& skin);
    static void CreateRole(int id);
    static void ActiveSwitchRole();
    static void FollowFocus(int id);
    static void HideRole(int id);
    static void FocusRole(int id);
    static void UIShow(const std::string& name);
    static void ChapterUnlock(int id);
    static void ArchivesUnlock(int id);
    static void ArchivesUnlockHead(int id);
    static void UnlockDialog(int id);
    static void Dialogue(int id);
    static void PhotoView(int config, int level);
    static void Teleport(const std::string& doorName);
    static void Teleport(int sceneId, const std::string& doorName);
    static void SnookerOpen(int id);
    static void OpenSceneGame(int id);
    static void ExitSceneGame();
    static void OpenLittleGame(int id);
    static void GainItem(int id, int count);

    static ParameterTipsData _GetRoleId(CommandWords words);
    static ParameterTipsData _GetSkin1(CommandWords words);
    static ParameterTipsData _GetDoorName(CommandWords words);
    static ParameterTipsData _GetSceneID(CommandWords words);
    /// The doors of the level whose id is the first word, read from its template.
    static ParameterTipsData _GetDoorName2(CommandWords words);
    static ParameterTipsData _GetSceneGame(CommandWords words);
    static ParameterTipsData _GetLittleGame(CommandWords words);
    static ParameterTipsData _GetItemId(CommandWords words);
};

/// The console's commands for the settings. They change the volumes without writing the file.
class SettingCommand {
public:
    static void EffectVolume(float value);
    static void BackgroundVolume(float value);
};

/// The console's commands, in the order in which it lists them.
std::vector<CommandData> AllCommands();

}  // namespace game
