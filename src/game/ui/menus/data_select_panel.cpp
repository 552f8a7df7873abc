/*
 * Fills the slots of the load list from the game's automatic saves and loads the one that is
 * chosen. Each time the panel is shown it walks the saves from the back and hands them to the
 * slots. A slot derives its name, picture and time from the record and keeps the pointer, which
 * `Load` later passes to the game. A slot without a record ignores being chosen.
 */
#include "game/ui/menus/data_select_panel.h"

#include <fmt/chrono.h>

#include "engine/object/describe.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/input/key_event_data.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/world/game_manager.h"
#include "game/world/save_time.h"

namespace game {
namespace {

constexpr std::string_view kSaveTime = "_saveTime";

// The parameter is a template so that references to different component types can be passed. Parts
// that are not assigned are skipped.
void SetShown(const auto& part, bool shown) {
    if (part) {
        part->Owner().SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void DataSelectPanelItem::Describe(engine::Type<DataSelectPanelItem>& type) {
    type.Field("_clickBtn", &DataSelectPanelItem::_clickBtn)
        .Field("_name", &DataSelectPanelItem::_name)
        .Field("_time", &DataSelectPanelItem::_time)
        .Field("_photo", &DataSelectPanelItem::_photo);
}

// Has three results. A save point without a configuration gives its number, such as "12". One
// whose title has no text gives an empty string, and any other gives the translated title.
std::string DataSelectPanelItem::TitleOf(int savePoint) {
    const auto config = ConfigMgr::Instance().GetConfig<SavePointConfig>(savePoint);
    if (!config) {
        return fmt::format("{}", savePoint);
    }
    const std::string title = LangMgr::GetValue(config->title);
    // The language table answers a missing row with "Error:" and the id. For title 500, the text
    // "Error:500" is thus taken as no title and never reaches the player.
    return title == fmt::format("Error:{}", config->title) ? std::string() : title;
}

// `world` must not be null, as it is dereferenced at once. The pointer is stored first, and the
// three parts are then drawn from it.
void DataSelectPanelItem::SetWorld(CommonDataPtr world) {
    _curWorld = std::move(world);
    ShowName(_curWorld->GetInt(save_entry::kSavePoint));
    ShowPhoto(*_curWorld);
    ShowTime(*_curWorld);
}

void DataSelectPanelItem::Reset() {
    SetShown(_photo, false);
    SetShown(_time, false);
    SetText(_name, "");
    _curWorld = nullptr;
}

void DataSelectPanelItem::Awake() {
    SetShown(_time, false);
    SetText(_name, "");
    _clickBtn->OnSelectChangedEvt.Connect(*this, [this](bool selected) {
        // The event also reports the loss of the selection, which must not load anything.
        if (selected && _curWorld) {
            Load();
        }
    });
}

void DataSelectPanelItem::OnDestroy() {
    _tex = nullptr;
    BaseMono::OnDestroy();
}

void DataSelectPanelItem::ShowName(int savePoint) {
    SetText(_name, TitleOf(savePoint));
}

// The size comes from the picture itself, since the record's numbers need not fit its bytes.
void DataSelectPanelItem::ShowPhoto(const CommonData& world) {
    // Hidden first, so each early return below leaves the slot without a picture rather than with
    // that of the save shown before.
    SetShown(_photo, false);
    const ByteArray bytes = world.GetBytes(save_entry::kPhoto);
    if (!bytes || !_photo) {
        return;
    }
    _tex = nullptr;
    const std::optional<engine::Image> image = engine::Image::FromPng(*bytes);
    if (!image || image->IsEmpty()) {
        Log::Waring(fmt::format("存档缩略图无法读取: {}", world.GetInt(save_entry::kSavePoint)));
        // The widget lets go of the former texture too, not only the slot.
        _photo->SetTexture(nullptr);
        return;
    }
    _tex = std::make_shared<engine::Texture>(*image);
    // The widget gets its own shared pointer, while `_tex` keeps the slot's share until the next
    // picture or the slot's destruction.
    _photo->SetTexture(std::shared_ptr<engine::Texture>(_tex));
    SetShown(_photo, true);
}

void DataSelectPanelItem::ShowTime(const CommonData& world) {
    const std::optional<std::tm> time = ParseSaveTime(world.GetString(kSaveTime));
    // A time that can't be parsed leaves the label visible but blank.
    SetText(_time, time ? fmt::format("{:%Y/%m/%d %H:%M:%S}", *time) : std::string());
    SetShown(_time, true);
}

void DataSelectPanelItem::Load() {
    constexpr float kMusicFadeOut = 1.0f;
    SoundMgr::Instance().ClearBackground(kMusicFadeOut);
    GameManager::Instance().LoadWorldFromData(_curWorld);
}

void DataSelectPanel::Describe(engine::Type<DataSelectPanel>& type) {
    type.Base<PopUI>()
        .Field("_manualSaveItem", &DataSelectPanel::_manualSaveItem)
        .Field("_autoSaveItem", &DataSelectPanel::_autoSaveItem)
        .Field("_closeBtn", &DataSelectPanel::_closeBtn);
}

void DataSelectPanel::OnCreate() {
    PopUI::OnCreate();
    if (_closeBtn) {
        _closeBtn->clicked.Connect(*this, [this] { Close(false); });
    }
}

void DataSelectPanel::OnEnable() {
    RegisterUIEvent([this](const KeyEventData& key) {
        if (key.IsDown(KeyType::CloseLoadGamePanel)) {
            Close(true);
        }
    });
}

void DataSelectPanel::OnShow() {
    PopUI::OnShow();
    const GameManager& game = GameManager::Instance();
    const std::vector<CommonDataPtr>& saves = game.AutoSaveWorldData();
    const std::size_t count = saves.size();
    for (std::size_t k = 0; k < _manualSaveItem.size(); ++k) {
        const engine::Ref<DataSelectPanelItem>& slot = _manualSaveItem[k];
        if (!slot) {
            // An unassigned slot still uses up its position: if slot 1 is missing, slot 2 shows
            // the third newest save, not the second.
            continue;
        }
        // This check must come before the subtraction below, whose unsigned result would wrap
        // round if `k` reached `count`.
        if (k >= count) {
            slot->Reset();
            continue;
        }
        // The newest save is at the end of the list. With five saves and three slots, slots 0, 1
        // and 2 take saves 4, 3 and 2; with two saves, slot 2 is emptied.
        const CommonDataPtr& save = saves[count - 1 - k];
        if (save && !game.IsObsoleteSavePoint(save->GetInt(save_entry::kSavePoint))) {
            slot->SetWorld(save);
        }
    }
}

}  // namespace game
