#include "game/data/saves/setting_data.h"

#include "engine/host/display.h"
#include "game/core/events/event_mgr.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/records/common_data.h"

namespace game {
namespace {

template <class T>
void Change(T& setting, T value, EventList announcement) {
    if (std::exchange(setting, value) != value) {
        EventMgr::Send(announcement);
    }
}

bool IsSixteenByNine(engine::Vec2i size) {
    constexpr float kRatioInThousandths = 1777.0f;
    const float ratio = static_cast<float>(size.x) / static_cast<float>(size.y);
    return std::floor(ratio * 1000.0f) == kRatioInThousandths;
}

}  // namespace

void SettingData::SetBackgroundVolume(float volume) {
    Change(_backgroundVolume, volume, EventList::OnBackgroundVolumeChanged);
}

void SettingData::SetEffectVolume(float volume) {
    Change(_effectVolume, volume, EventList::OnEffectVolumeChanged);
}

void SettingData::SetShowMission(bool show) {
    Change(_showMission, show, EventList::OnQuestViewVisible);
}

void SettingData::SetHighGameMode(bool high) {
    Change(_highGameMode, high, EventList::OnGameModeChanges);
}

engine::WindowMode SettingData::CurrentFullSceneMode() const {
    return _isWindow ? engine::WindowMode::Windowed : engine::WindowMode::FullScreen;
}

std::vector<engine::Vec2i> SettingData::ResolutionArray() {
    constexpr engine::Vec2i kFallback{1920, 1080};
    std::vector<engine::Vec2i> sizes = engine::Service<engine::Display>().Resolutions();
    std::erase_if(sizes, std::not_fn(IsSixteenByNine));
    return sizes.empty() ? std::vector{kFallback} : sizes;
}

engine::Vec2i SettingData::DefaultResources() {
    const engine::Vec2i desktop = engine::Service<engine::Display>().DesktopSize();
    return std::ranges::min(ResolutionArray(), {}, [&](engine::Vec2i size) {
        return std::pair(std::abs(size.x - desktop.x), std::abs(size.y - desktop.y));
    });
}

void SettingData::Save(CommonData& data) {
    data.SetValue("_backgroundVolume", _backgroundVolume);
    data.SetValue("_effectVolume", _effectVolume);
    data.SetValue("_isWindow", _isWindow);
    data.SetValue("_showMission", _showMission);
    data.SetValue("_highGameMode", _highGameMode);
    data.SetValue("_isHighFrameMode", _isHighFrameMode);
    data.SetValue("_resolution", _resolution);
    data.SetValue("_languageId", _languageId);
    data.SetValue("_isInit", _isInit);
    data.SetValue("_IsFinishYS", _IsFinishYS);
}

void SettingData::Load(const CommonData& data) {
    _backgroundVolume = data.GetValue("_backgroundVolume", _backgroundVolume);
    _effectVolume = data.GetValue("_effectVolume", _effectVolume);
    _isWindow = data.GetValue("_isWindow", _isWindow);
    _showMission = data.GetValue("_showMission", _showMission);
    _highGameMode = data.GetValue("_highGameMode", _highGameMode);
    _isHighFrameMode = data.GetValue("_isHighFrameMode", _isHighFrameMode);
    _resolution = data.GetValue("_resolution", _resolution);
    _languageId = data.GetValue("_languageId", _languageId);
    _isInit = data.GetValue("_isInit", _isInit);
    _IsFinishYS = data.GetValue("_IsFinishYS", _IsFinishYS);
}

void SettingData::OnCreateData() {
    _resolution = DefaultResources();
    _isWindow = false;
    SetShowMission(true);
}

void SettingData::OnDataLoadFinish() {
    LangMgr::ChangeLanguage(_languageId);
}

}  // namespace game
