#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/data/configs/language_configs.h"
#include "game/data/saves/game_data.h"

namespace engine {
enum class WindowMode;
}

namespace game {

/// The player's settings.
class SettingData final : public GameData<SettingData> {
public:
    static constexpr GameDataType kDataType = GameDataType::SettingData;

    // A change of these four is announced on the bus.
    float BackgroundVolume() const { return _backgroundVolume; }
    void SetBackgroundVolume(float volume);
    float EffectVolume() const { return _effectVolume; }
    void SetEffectVolume(float volume);
    /// Whether the quest view is shown.
    bool ShowMission() const { return _showMission; }
    void SetShowMission(bool show);
    /// The picture takes 95 % of the screen's size instead of 80 %.
    bool HighGameMode() const { return _highGameMode; }
    void SetHighGameMode(bool high);

    bool IsWindow() const { return _isWindow; }
    void SetIsWindow(bool isWindow) { _isWindow = isWindow; }
    /// 60 frames a second instead of 30.
    bool HighFrameMode() const { return _isHighFrameMode; }
    void SetHighFrameMode(bool high) { _isHighFrameMode = high; }
    engine::Vec2i Resolution() const { return _resolution; }
    void SetResolution(engine::Vec2i resolution) { _resolution = resolution; }
    int LanguageId() const { return _languageId; }
    void SetLanguageId(int id) { _languageId = id; }
    /// Whether the first-start settings have been made.
    bool IsInit() const { return _isInit; }
    void SetIsInit(bool isInit) { _isInit = isInit; }
    /// Whether the player has accepted the consent notice. There is no way back.
    bool IsFinishYS() const { return _IsFinishYS; }
    void SetIsFinishYS() { _IsFinishYS = true; }

    engine::WindowMode CurrentFullSceneMode() const;

    /// The monitor's 16:9 resolutions. Never empty.
    static std::vector<engine::Vec2i> ResolutionArray();
    /// The one of those that is nearest to the desktop's.
    static engine::Vec2i DefaultResources();
    /// The language of the system, if the game has it, and otherwise English.
    static int SystemLanguageId();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    void OnCreateData() override;
    void OnDataLoadFinish() override;
    /// Brings what a damaged or foreign file may hold into the range of each setting.
    void KeepInRange();

    float _backgroundVolume = 1.0f;
    float _effectVolume = 1.0f;
    bool _isWindow = false;
    bool _showMission = false;
    bool _highGameMode = false;
    bool _isHighFrameMode = false;
    engine::Vec2i _resolution;
    int _languageId = kEnglishId;
    bool _isInit = false;
    bool _IsFinishYS = false;
};

}  // namespace game
