/*
 * Shows the card of a photo at a given level and runs its sequence on the first view. ShowPhoto
 * picks the prefab by level, stores the two callbacks and calls Initialize, which wires the
 * buttons, fills in picture and text, and then starts the sequence if the world's record is still
 * at level Invalid. Both buttons run their callback and close the card. While a dialogue is up,
 * Update fades the `_Grid` group out, and back in afterwards.
 */
#include "game/ui/photos/view_photo_panel.h"

#include "engine/math/scalar.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/mechanisms/actions/dialogue_actions.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

// Alpha per second: a full fade takes half a second.
constexpr float kFadeSpeed = 2.0f;

std::shared_ptr<PhotoData> WorldPhoto(int photoId) {
    const auto world = GameManager::Instance().CurrentWorld();
    return world ? world->GetPhotoData(photoId) : nullptr;
}

void RejectLevel(PhotoLevelEnum level) {
    Log::Error(fmt::format("无效参数 level:{}", static_cast<int>(level)));
}

}  // namespace

void ViewPhotoPanel::Describe(engine::Type<ViewPhotoPanel>& type) {
    type.Base<PopUI>()
        .Field("_action", &ViewPhotoPanel::_action)
        .Field("_desc", &ViewPhotoPanel::_desc)
        .Field("_photo", &ViewPhotoPanel::_photo)
        .Field("_remakeBtn", &ViewPhotoPanel::_remakeBtn)
        .Field("_collectBtn", &ViewPhotoPanel::_collectBtn)
        .Field("_Grid", &ViewPhotoPanel::_Grid);
}

// Returns null, with a log entry, for an unknown photo, a level without a card, or a prefab that
// doesn't come up as a ViewPhotoPanel. In those cases the callbacks are dropped without being
// called.
engine::Ref<ViewPhotoPanel> ViewPhotoPanel::ShowPhoto(Callback remakeCallback,
                                                      Callback finishCallback, int photoId,
                                                      PhotoLevelEnum level) {
    const auto photo = ConfigMgr::Instance().GetConfig<PhotoConfig>(photoId);
    if (!photo) {
        Log::Waring(fmt::format("PhotoConfig 中没有 {}", photoId));
        return nullptr;
    }
    std::string prefab;
    switch (level) {
        case PhotoLevelEnum::High:
            prefab = photo->high_prefab;
            break;
        case PhotoLevelEnum::Middle:
            prefab = photo->middle_prefab;
            break;
        case PhotoLevelEnum::Low:
            prefab = photo->low_prefab;
            break;
        default:
            RejectLevel(level);
            return nullptr;
    }
    const engine::Ref<ViewPhotoPanel> card = GameUI::Show(prefab).As<ViewPhotoPanel>();
    if (!card) {
        Log::Waring(fmt::format("照片面板不存在:{}", prefab));
        return nullptr;
    }
    // Stored before Initialize makes the buttons live, so a click can't find them unset.
    card->_remakeCallback = std::move(remakeCallback);
    card->_finishCallback = std::move(finishCallback);
    card->Initialize(photoId, level);
    return card;
}

void ViewPhotoPanel::Initialize(int configId, PhotoLevelEnum level) {
    // Comes before the check on the level, so that a card whose content can't be filled in can
    // still be closed by its buttons.
    WireButtons();
    if (!ShowLevel(configId, level)) {
        return;
    }
    _action.BindTarget(*this);
    _action.OnInitialize();
    RunFirstView(configId);
}

void ViewPhotoPanel::WireButtons() {
    // Old handlers go first: a second Initialize would otherwise leave two on each button, and one
    // click would run the callback twice.
    _remakeBtn->OnClickEvt.Disconnect(*this);
    _collectBtn->OnClickEvt.Disconnect(*this);
    _remakeBtn->OnClickEvt.Connect(*this, [this] {
        // Clicks are ignored during an animation, so a click while the card is already closing
        // doesn't run the callback again. Either callback may be empty.
        if (!IsPlayingAnimation()) {
            if (_remakeCallback) {
                _remakeCallback();
            }
            Close(true);
        }
    });
    _collectBtn->OnClickEvt.Connect(*this, [this] {
        if (!IsPlayingAnimation()) {
            if (_finishCallback) {
                _finishCallback();
            }
            Close(true);
        }
    });
}

// Repeats the row and level checks of ShowPhoto because Initialize is public and can be called
// without it. False means that picture and text were left untouched.
bool ViewPhotoPanel::ShowLevel(int configId, PhotoLevelEnum level) {
    const auto photo = ConfigMgr::Instance().GetConfig<PhotoConfig>(configId);
    if (!photo) {
        Log::Waring(fmt::format("PhotoConfig 中没有 {}", configId));
        return false;
    }
    std::string path;
    switch (level) {
        case PhotoLevelEnum::High:
            path = photo->high_photo;
            break;
        case PhotoLevelEnum::Middle:
            path = photo->middle_photo;
            // The best there is: nothing to develop again.
            _remakeBtn->Owner().SetActive(false);
            break;
        case PhotoLevelEnum::Low:
            path = photo->low_photo;
            break;
        default:
            RejectLevel(level);
            return false;
    }
    _photo->SetSprite(GameUtil::GetSprite(path));
    // Has to follow SetSprite, as the native size is that of the current sprite.
    _photo->SetNativeSize();
    _desc->SetText(LangMgr::GetValue(photo->desc));
    return true;
}

void ViewPhotoPanel::RunFirstView(int configId) {
    const auto record = WorldPhoto(configId);
    if (!record) {
        Log::Waring(fmt::format("世界中没有底片 {}", configId));
        return;
    }
    // Any level but Invalid means that the first view is over.
    if (record->Level() != PhotoLevelEnum::Invalid) {
        return;
    }
    // Needs no null test: Initialize comes here only after ShowLevel has found the same row.
    const auto photo = ConfigMgr::Instance().GetConfig<PhotoConfig>(configId);
    // A `dialog` of 0 stands for no conversation; the sequence then runs without one.
    if (photo->dialog != 0) {
        // Bound and initialized by hand, because `_action` went through its own OnInitialize
        // before this action joined it.
        const auto conversation = std::make_shared<ConversationAction>(photo->dialog);
        conversation->BindTarget(*this);
        conversation->OnInitialize();
        _action.AddFirstAction(conversation);
    }
    _action.LockPlayerWhilePlaying(Token(*this));
    _action.DoAction();
    // Takes the record off Invalid, so the next card of this photo stops at the level check above.
    record->SetLevel(PhotoLevelEnum::valid);
}

void ViewPhotoPanel::Update() {
    // Scaled by frame time, so the fade's speed doesn't depend on the frame rate. With a frame of
    // 0.1 s the step is 0.2: a dialogue takes alpha from 0.5 to 0.3, then 0.1, and Clamp01 stops
    // it at 0.
    const float step = kFadeSpeed * engine::Time::Delta();
    const float alpha = _Grid->Alpha();
    if (DialogueManager::Instance().HasDialog()) {
        if (alpha > 0.0f) {
            _Grid->SetAlpha(engine::Clamp01(alpha - step));
        }
    } else if (alpha <= 1.0f) {
        _Grid->SetAlpha(engine::Clamp01(alpha + step));
    }
}

}  // namespace game
