/*
 * Gives a hotspot its answer to the pointer: highlight, sound, cursor, animation and navigation
 * focus, and on a click the start of an event. The emitter calls enter, cursor update, exit and
 * click, and these do their full work only while the owning panel is working. `FindCanDoingAction`
 * decides both the cursor and what a click runs, so the two agree. Highlights come in three kinds:
 * added lights that follow the picture's sprite, a skeletal glow driven by alpha, and a plain
 * object shown only while an event offers a cursor. When an event ends, a delayed notice makes the
 * emitter look under the pointer again.
 */
#include "game/puzzles/hotspots/little_game_trigger.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boot/main_game.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/presentation_configs.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

namespace {

constexpr float kExitAfterClick = 0.2f;    ///< Real seconds.
constexpr float kReplayEnterEvery = 0.1f;  ///< Real seconds.
// Eight waits of 0.1 second: an early hover is kept for about 0.8 second at most.
constexpr int kReplayEnterChecks = 8;
constexpr float kEventEndNotice = 0.01f;  ///< Game seconds.
/// The faint glow of a skeletal highlight, out of 255.
constexpr float kSkeletalGlow = 35.0f / 255.0f;

/// Sends its notice from the object that it runs on, which outlives a hotspot disabled by its own
/// event.
engine::Routine NoticeEventEnd() {
    // The wait puts the notice after `OnActionEnd` has returned, when the hold on closing has been
    // released too.
    co_await GameUtil::WaitForSecondsScale(kEventEndNotice);
    EventMgr::Send(EventList::UpdateLittleGameTrigger);
}

}  // namespace

void DescribeEnum(engine::Enum<LittleGameTriggerEventType>& type) {
    // The names stand in the order of the enumerators, and both lists must change together.
    type.Sequence({"OnClick", "OnEnter", "OnExit"});
}

void LittleGameTriggerEventData::Describe(engine::Type<LittleGameTriggerEventData>& type) {
    type.Base<BaseSceneEventData>()
        .Field("_eventType", &LittleGameTriggerEventData::_eventType)
        .Field("_cursor", &LittleGameTriggerEventData::_cursor);
}

std::string LittleGameTriggerEventData::ToString() const {
    // Indexed by the enumerator's value, so a new event type needs a label here; `at` throws for a
    // value past the end.
    constexpr std::array kLabels = {"鼠标点击", "鼠标进入", "鼠标退出"};
    return fmt::format("{}  => {}", kLabels.at(static_cast<int>(_eventType)), Name());
}

void LittleGameTrigger::Describe(engine::Type<LittleGameTrigger>& type) {
    type.Base<BaseEventDataComponent<EventData>>()
        .Field("_view", &LittleGameTrigger::_view)
        .Field("_views", &LittleGameTrigger::_views)
        .Field("_highSp", &LittleGameTrigger::_highSp)
        .Field("_highAni", &LittleGameTrigger::_highAni)
        .Field("_normalAni", &LittleGameTrigger::_normalAni)
        .Field("_highObj", &LittleGameTrigger::_highObj)
        .Field("_AddHighObj", &LittleGameTrigger::_AddHighObj)
        .Field("_Skeletal", &LittleGameTrigger::_Skeletal)
        .Field("_disableCloseLittleGame", &LittleGameTrigger::_disableCloseLittleGame)
        .Field("_focusSound", &LittleGameTrigger::_focusSound)
        .Field("_priority", &LittleGameTrigger::_priority)
        .Field("_targetUINavItem", &LittleGameTrigger::_targetUINavItem)
        .Field("_targetUINav", &LittleGameTrigger::_targetUINav)
        .Method("SetEnable", &LittleGameTrigger::SetEnable)
        .Method("CloseAddLight", &LittleGameTrigger::CloseAddLight);
}

void LittleGameTrigger::Awake() {
    BaseEventDataComponent::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
    _game = Owner().GetComponentInParent<LittleGamePanel>();
}

void LittleGameTrigger::OnEnable() {
    AddGlobalEvent(EventList::OnLanguageChanged, [this] { UpdateHighObj(); });
    UpdateHighObj();
}

void LittleGameTrigger::OnDisable() {
    RemoveGlobalEvent();
    // Events still playing are stopped with the hotspot, so their lists do not run on after it is
    // disabled.
    for (int i = 0; i < EventCount(); ++i) {
        if (Event(i).IsPlaying()) {
            Event(i).Actions().Stop();
        }
    }
}

bool LittleGameTrigger::IsPanelWarking() const {
    return _game && _game->Warking();
}

// The highlight.

void LittleGameTrigger::UpdateHighObj() {
    if (_view) {
        // Read again on every enable and language change, so that the exit puts back the picture
        // now in use and not one from an earlier language.
        _normalSp = _view->GetSprite();
    }
    // An existing light, whether set by the designer or made earlier, is kept, so enabling the
    // hotspot again does not stack a second one on the picture.
    if (!_AddHighObj || _highObj) {
        return;
    }
    if (!_view) {
        Log::Waring("高亮对象未设置", this);
        return;
    }
    _highObj = MakeHighLight(*_view);
    for (const auto& view : _views) {
        if (view) {
            _highObjs.push_back(MakeHighLight(*view));
        }
    }
}

engine::Ref<engine::SceneObject> LittleGameTrigger::MakeHighLight(engine::UiImage& over) {
    const GameUtil::ObjectRef light = GameUtil::CreatePrefab(kHighLightPrefab, over.Owner());
    if (!light) {
        return nullptr;
    }
    // The light is created under the picture, brought to scale 1 and given the picture's size so
    // that it covers it exactly. It starts inactive and waits for `ShowHighObjs`.
    light->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    const auto rect = light->GetComponent<engine::RectTransform>();
    const auto size = over.Owner().GetComponent<engine::RectTransform>();
    if (rect && size) {
        rect->SetSize(size->Size());
    }
    light->SetActive(false);
    return light;
}

void LittleGameTrigger::ShowHighObjs(bool shown) {
    // A picture with zero alpha gets no light even when one is asked for, so a hidden picture does
    // not give its place away. Without a `_view` the request is taken as it is.
    const bool seen = shown && !(_view && _view->Alpha() == 0.0f);
    if (_highObj) {
        _highObj->SetActive(seen);
    }
    for (const auto& light : _highObjs) {
        if (light) {
            light->SetActive(seen);
        }
    }
}

// A skeletal highlight is not switched on and off as an object; only its alpha changes, between 0
// and the faint glow of about 0.14.
void LittleGameTrigger::SetSkeletalAlpha(float alpha) {
    if (!_highObj) {
        return;
    }
    if (const auto graphic = _highObj->GetComponent<engine::Graphic>()) {
        graphic->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

void LittleGameTrigger::CloseAddLight() {
    Log::Info("关闭高光", this);
    // Cleared first of all: with the flag off, `LateUpdate` leaves the lights alone and
    // `UpdateHighObj` makes no new one on a later enable or language change.
    _AddHighObj = false;
    if (_highObj) {
        _highObj->SetActive(false);
    }
    _highObj = nullptr;
    for (const auto& light : _highObjs) {
        GameUtil::DestroyObject(light);
    }
    _highObjs.clear();
}

void LittleGameTrigger::LateUpdate() {
    if (!_AddHighObj) {
        return;
    }
    // `ShowHighObjs` looks at the alpha only when it is called, so a picture that fades out under
    // the pointer is caught here.
    if (_view && _view->Alpha() == 0.0f) {
        ShowHighObjs(false);
    }
    const auto copySprite = [](const engine::Ref<engine::SceneObject>& light,
                               const engine::Ref<engine::UiImage>& from) {
        if (!light || !from) {
            return;
        }
        if (const auto image = light->GetComponent<engine::UiImage>()) {
            // Assigned only when it differs, which spares the image a new sprite on every frame.
            if (image->GetSprite() != from->GetSprite()) {
                image->SetSprite(engine::Asset<engine::Sprite>(from->GetSprite()));
            }
        }
    };
    copySprite(_highObj, _view);
    for (std::size_t i = 0; i < _highObjs.size() && i < _views.size(); ++i) {
        copySprite(_highObjs[i], _views[i]);
    }
}

// The pointer.

std::shared_ptr<LittleGameTrigger::EventData> LittleGameTrigger::FindCanDoingAction() const {
    const auto& events = EvtData();
    // One running event blocks all the others, so a second click during it starts nothing, and the
    // cursor shows nothing to do.
    if (std::ranges::any_of(events, &EventData::IsPlaying)) {
        return nullptr;
    }
    // The order of the list decides: if the conditions give false, true, true, the second event
    // runs and the third is not asked.
    const auto found = std::ranges::find_if(events, &EventData::DoCondition);
    return found == events.end() ? nullptr : *found;
}

void LittleGameTrigger::ToClick() {
    if (!IsPanelWarking()) {
        return;
    }
    if (const auto event = FindCanDoingAction()) {
        event->DoAction();
    }
    // Comes after the event has started: while it plays, no action is found and the cursor turns
    // ordinary.
    UpdateCursor();
    // Each click flips the selection, whether or not an event ran. With a navigation set, the
    // change goes through it and deselecting leaves the focus in place; otherwise the item is
    // changed directly.
    if (_targetUINavItem) {
        if (!_targetUINav) {
            _targetUINavItem->SetSelected(!_targetUINavItem->IsSelected());
        } else if (_targetUINavItem->IsSelected()) {
            _targetUINav->UnselectItem(_targetUINavItem, /*andUnFocus=*/false);
        } else {
            _targetUINav->SelectItem(_targetUINavItem);
        }
    }
    // The hotspot goes dark 0.2 second after a click even if the pointer has not left it.
    StartRoutine(ExitAfterClick());
}

engine::Routine LittleGameTrigger::ExitAfterClick() {
    co_await GameUtil::WaitForSeconds(kExitAfterClick);
    OnPointerExit();
}

void LittleGameTrigger::OnPointerEnter() {
    if (!IsPanelWarking()) {
        // Marks an enter that came before the panel was working. `ReplayEnter` consumes the mark
        // and enters for real once the panel works.
        _initIn = true;
        StartRoutine(ReplayEnter());
        return;
    }
    if (!_focusSound.empty()) {
        GameUtil::PlaySoundInstance(_focusSound);
    }
    // Copied before the light is shown, so it does not appear with an outdated sprite until the
    // next `LateUpdate`.
    if (_AddHighObj && _view && _highObj) {
        if (const auto image = _highObj->GetComponent<engine::UiImage>()) {
            image->SetSprite(engine::Asset<engine::Sprite>(_view->GetSprite()));
        }
    }
    _isEnter = true;
    UpdateCursor();
    // Changes the picture itself; `OnPointerExit` restores it from `_normalSp`.
    if (_view && _highSp.Get()) {
        _view->SetSprite(_highSp);
    }
    if (_animator && !_highAni.empty()) {
        _animator->Play(_highAni);
    }
    if (_highObj && _AddHighObj) {
        ShowHighObjs(true);
    } else if (_highObj && _Skeletal) {
        SetSkeletalAlpha(kSkeletalGlow);
    }
    FollowNavigationFocus(true);
}

engine::Routine LittleGameTrigger::ReplayEnter() {
    // Asks before each wait: if the panel starts working after 0.25 second, the checks at 0, 0.1
    // and 0.2 fail and the one at 0.3 ends the loop.
    for (int check = 0; check < kReplayEnterChecks && !IsPanelWarking(); ++check) {
        co_await GameUtil::WaitForSeconds(kReplayEnterEvery);
    }
    // Taking the mark clears it, so of several waiting routines only one enters. The panel is
    // asked again because the loop also ends when its checks run out.
    if (std::exchange(_initIn, false) && IsPanelWarking()) {
        OnPointerEnter();
    }
}

void LittleGameTrigger::UpdateCursor() {
    // This kind of light follows the cursor: it is on only while an event can run and has a cursor
    // above 0. An added light stays on for the whole hover instead.
    const bool designerLight = _highObj && !_AddHighObj && !_Skeletal;
    const auto event = FindCanDoingAction();
    if (event && event->Cursor() > 0) {
        _isSetCursor = true;
        CursorManager::Instance().SetCursor(event->Cursor());
        if (designerLight) {
            ShowHighObjs(true);
        } else if (_highObj && _Skeletal) {
            SetSkeletalAlpha(kSkeletalGlow);
        }
    } else {
        CursorManager::Instance().SetCursor(CursorManager::kOrdinaryCursor);
        if (designerLight) {
            _highObj->SetActive(false);
        } else if (_highObj && _Skeletal) {
            SetSkeletalAlpha(0.0f);
        }
    }
}

void LittleGameTrigger::OnPointerExit() {
    if (!IsPanelWarking()) {
        // Withdraws an enter still waiting for the panel, so the hotspot does not light up after
        // the pointer has gone.
        _initIn = false;
    }
    _isEnter = false;
    // The cursor is reset only if this hotspot had set one, so leaving does not disturb a cursor
    // chosen elsewhere.
    if (std::exchange(_isSetCursor, false)) {
        CursorManager::Instance().SetCursor(CursorManager::kOrdinaryCursor);
    }
    if (_highObj && _Skeletal) {
        // The skeletal glow only fades; the lights over the other pictures go out all the same.
        SetSkeletalAlpha(0.0f);
        for (const auto& light : _highObjs) {
            if (light) {
                light->SetActive(false);
            }
        }
    } else {
        ShowHighObjs(false);
    }
    if (_view && _normalSp) {
        _view->SetSprite(engine::Asset<engine::Sprite>(_normalSp));
    }
    if (_animator && !_normalAni.empty()) {
        _animator->Play(_normalAni);
    }
    FollowNavigationFocus(false);
}

void LittleGameTrigger::FollowNavigationFocus(bool focused) {
    if (!_targetUINavItem) {
        return;
    }
    // With a navigation set, focus must go through it and not straight to the item, so that it
    // takes part in the change.
    if (_targetUINav) {
        focused ? _targetUINav->FocusItem(_targetUINavItem)
                : _targetUINav->UnFocusItem(_targetUINavItem);
    } else {
        _targetUINavItem->SetFocused(focused);
    }
}

void LittleGameTrigger::SetEnable(bool value) {
    _isEnabled = value;
    // Makes a focused emitter test the spot under the pointer again without waiting for it to
    // move.
    EventMgr::Send(EventList::UpdateLittleGameTrigger);
}

// Its events.

void LittleGameTrigger::OnActionStart(BaseSceneEventData& /*event*/) {
    if (_disableCloseLittleGame && _game) {
        // The hold is taken in this hotspot's name and released under the same name in
        // `OnActionEnd`.
        _game->DisableClose(*this);
    }
}

void LittleGameTrigger::OnActionEnd(BaseSceneEventData& /*event*/, bool /*success*/) {
    // Only while the pointer is still inside; otherwise the end of a long event would overwrite
    // the cursor of whatever is hovered by then.
    if (_isEnter) {
        UpdateCursor();
    }
    MainGame::Instance().StartRoutine(NoticeEventEnd());
    if (_disableCloseLittleGame && _game) {
        _game->EnableClose(*this);
    }
}

}  // namespace game
