/*
 * Keeps the player's settings and works out defaults from the display and the system language. The
 * setters send an event only when a value really changes. Loading assigns the fields directly,
 * without those events, then brings volumes, language and resolution into range and applies the
 * language. Each value replaced that way is reported through `ReadWarnings`, whose count
 * `GameDataManager` treats as damage when it decides about backups.
 */
#include "game/data/saves/setting_data.h"

#include "engine/host/display.h"
#include "engine/host/platform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/records/common_data.h"
#include "game/data/records/read_warnings.h"

namespace game {
namespace {

template <class T>
void Change(T& setting, T value, EventList announcement) {
    // The new value is in place before the event goes out, so a listener that asks for the setting
    // gets the new one.
    if (std::exchange(setting, value) != value) {
        EventMgr::Send(announcement);
    }
}

void WarnOfSetting(std::string_view key, const auto& value, const auto& kept) {
    ReadWarnings::Log(fmt::format("设置超出范围:{} = {},改为 {}", key, value, kept));
}

void KeepVolumeInRange(std::string_view key, float& volume) {
    // Written as a negation so that NaN, for which both comparisons are false, is caught too. 1.5
    // becomes 1 and -0.2 becomes 0; NaN gets 1, because clamping would not remove it.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        const float kept = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
        WarnOfSetting(key, volume, kept);
        volume = kept;
    }
}

std::string TextOf(engine::Vec2i size) {
    return fmt::format("{} x {}", size.x, size.y);
}

bool IsSixteenByNine(engine::Vec2i size) {
    // The ratio is cut to thousandths, not rounded: 1920 x 1080 gives 1777.7 and passes, while
    // 1366 x 768 gives 1778.6 and is left out.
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
    // The result is never empty, which `DefaultResources` needs: the minimum of an empty range is
    // undefined.
    return sizes.empty() ? std::vector{kFallback} : sizes;
}

engine::Vec2i SettingData::DefaultResources() {
    const engine::Vec2i desktop = engine::Service<engine::Display>().DesktopSize();
    // Pairs compare by width first, and height counts only between equal widths. On a 1920 x 1200
    // desktop, 1920 x 1080 with (0, 120) wins over 1600 x 900 with (320, 300).
    return std::ranges::min(ResolutionArray(), {}, [&](engine::Vec2i size) {
        return std::pair(std::abs(size.x - desktop.x), std::abs(size.y - desktop.y));
    });
}

int SettingData::SystemLanguageId() {
    using engine::SystemLanguage;
    const SystemLanguage language = engine::Service<engine::Platform>().Language();
    const bool readsChinese = language == SystemLanguage::ChineseSimplified ||
                              language == SystemLanguage::ChineseTraditional;
    // Any system language other than the two Chinese ones leads to English.
    return readsChinese ? kChineseId : kEnglishId;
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

// The keys have to match those in `Save` letter for letter. Each field's present value is passed
// as the fallback.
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
    // Unlike the two fields above this goes through the setter, so `OnQuestViewVisible` is sent if
    // the mission view was off.
    SetShowMission(true);
}

void SettingData::OnDataLoadFinish() {
    // Comes before the language change, so that an id missing from a known list is replaced before
    // it is applied.
    KeepInRange();
    LangMgr::ChangeLanguage(_languageId);
}

void SettingData::KeepInRange() {
    KeepVolumeInRange("_backgroundVolume", _backgroundVolume);
    KeepVolumeInRange("_effectVolume", _effectVolume);

    // Until the languages are known, no id is out of their range.
    const auto& languages = LangMgr::AllLanguageConfig();
    if (!languages.empty() && !LangMgr::FindConfig(_languageId)) {
        // Prefers the system's language if it is configured, else the first in the list, which the
        // condition above has shown not to be empty.
        const int kept =
            LangMgr::FindConfig(SystemLanguageId()) ? SystemLanguageId() : languages.front()->id;
        WarnOfSetting("_languageId", _languageId, kept);
        _languageId = kept;
    }

    // (0, 0) is none chosen yet. A size larger than this screen may be one that another screen
    // offered, and is shown at the screen's size.
    constexpr int kLargestSide = 16384;  ///< Of a picture that graphics hardware can draw.
    const engine::Vec2i smallest = engine::Display::kSmallestWindow;
    // Both sides have to be within the limits: 20000 x 1080 is replaced because of its width
    // alone.
    const bool isShowable = glm::all(glm::greaterThanEqual(_resolution, smallest)) &&
                            glm::all(glm::lessThanEqual(_resolution, engine::Vec2i(kLargestSide)));
    if (_resolution != engine::Vec2i() && !isShowable) {
        const engine::Vec2i kept = DefaultResources();
        WarnOfSetting("_resolution", TextOf(_resolution), TextOf(kept));
        _resolution = kept;
    }
}

}  // namespace game
