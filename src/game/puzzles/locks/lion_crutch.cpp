/*
 * Runs a puzzle in which five gems stand in a row of slots and trade places until their order
 * matches the solved one. The order lives twice, as gem numbers in _gemArray and as one decimal
 * number in a global state, which the check reads, so both must change together. Clicks and keys
 * lead through TriggerBtn to FirstControl (lift or set down), exchange (swap) or Check, whose
 * result GemHight plays. firstUp holds the lifted gem's index or -1, and CanUse shuts out keys,
 * clicks and closing during a check. One gem may be missing until its item is put in on loading.
 */
#include "game/puzzles/locks/lion_crutch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// The check button's place, then the five slots', along the row.
constexpr std::array<float, 6> kPlaces = {-586.0f, -389.0f, -225.0f, -60.5f, 103.0f, 267.0f};
// Height of a gem standing in its slot; lifted gems return to it.
constexpr float kRestY = 2.5f;
/// How near a control's x must be to a place to stand there.
constexpr float kPlaceReach = 10.0f;
/// A start that every arrangement can be played from, for a global state that holds no order.
constexpr int kFallbackArrangement = 31524;

// Seconds that input stays held after a new gem's "open" state starts, before its item is taken
// from the player.
constexpr float kPutInShown = 1.1f;
// The "press" state starts this long before the downward tween ends, so the two overlap.
constexpr float kSetDownLead = 0.2f;
// Added to the lift time before a swap's sideways slide begins.
constexpr float kLiftSettle = 0.2f;
// Added to the slide time before both gems go down.
constexpr float kSlideSettle = 0.1f;
// Check starts the set-down without awaiting it, so this margin on top of _upTime leaves room for
// the "press" state that follows the descent.
constexpr float kCheckSetDown = 0.7f;
// Pause after each button lights up; five gems in the right order take 2 seconds.
constexpr float kLightStep = 0.4f;
constexpr float kWrongShown = 0.5f;

// Slots count from 0, but the first entry of kPlaces belongs to the check button, hence the + 1:
// slot 0 is at -389 and slot 4 at 267.
float SlotX(int slot) {
    return kPlaces[static_cast<std::size_t>(slot) + 1];
}

/// The gems slot by slot, when `value` is an order of the numbers 1 to 5.
std::optional<std::array<int, S05_LionCrutch::kGems>> ReadArrangement(int value) {
    // The leftmost slot is the leading digit: 31524 gives {3, 1, 5, 2, 4}.
    const std::string digits = std::to_string(value);
    if (digits.size() != S05_LionCrutch::kGems) {
        return std::nullopt;
    }
    std::array<int, S05_LionCrutch::kGems> gems{};
    std::array<bool, S05_LionCrutch::kGems> seen{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int gem = digits[i] - '0';
        // With exactly kGems digits, each in range and none repeated, every gem must occur once.
        // The range test comes first because gem - 1 indexes seen; it also rejects a minus sign,
        // which lies below '0'.
        if (gem < 1 || gem > S05_LionCrutch::kGems || seen[static_cast<std::size_t>(gem - 1)]) {
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(gem - 1)] = true;
        gems[i] = gem;
    }
    return gems;
}

}  // namespace

// The strings are the registered field names and are independent of the member names, so renaming
// a member in C++ leaves the name given here as it was.
void S05_LionCrutch::Describe(engine::Type<S05_LionCrutch>& type) {
    type.Base<LittleGamePanel>()
        .Field("_btn", &S05_LionCrutch::_btn)
        .Field("_gem", &S05_LionCrutch::_gem)
        .Field("_rightBtn", &S05_LionCrutch::_rightBtn)
        .Field("_navigation", &S05_LionCrutch::_navigation)
        .Field("_mainAnim", &S05_LionCrutch::_mainAnim)
        .Field("_Gemid", &S05_LionCrutch::_Gemid)
        .Field("_upTime", &S05_LionCrutch::_upTime)
        .Field("_exchangeTime", &S05_LionCrutch::_exchangeTime)
        .Field("UpDownEase", &S05_LionCrutch::UpDownEase)
        .Field("_SuccessAction1", &S05_LionCrutch::_SuccessAction1)
        .Field("_SuccessAction2", &S05_LionCrutch::_SuccessAction2)
        .Field("NotGemCloseImage", &S05_LionCrutch::NotGemCloseImage)
        .Field("_NoGemDialog", &S05_LionCrutch::_NoGemDialog)
        .Field("_HaveGemDialog", &S05_LionCrutch::_HaveGemDialog)
        .Field("_firstHigh", &S05_LionCrutch::_firstHigh)
        .Field("_lastHigh", &S05_LionCrutch::_lastHigh)
        .Field("_Operation", &S05_LionCrutch::_Operation)
        .Field("Operation_01", &S05_LionCrutch::Operation_01)
        .Field("Operation_02", &S05_LionCrutch::Operation_02)
        .Check(&S05_LionCrutch::FindMistakes);
}

// Reports set-up errors that the index arithmetic elsewhere depends on: _btn and _gem share one
// gem index, and navigation item 0 is the check button while item gem + 1 belongs to that gem.
std::vector<std::string> S05_LionCrutch::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_btn.size() != kGems) {
        mistakes.push_back(
            fmt::format("it has {} _btn, but the crutch has {} gems", _btn.size(), kGems));
    }
    if (_gem.size() != kGems) {
        mistakes.push_back(
            fmt::format("it has {} _gem, but the crutch has {} gems", _gem.size(), kGems));
    }
    if (std::ranges::find(_btn, nullptr) != _btn.end() ||
        std::ranges::find(_gem, nullptr) != _gem.end()) {
        mistakes.push_back("a gem or its button names nothing");
    }
    if (!_navigation) {
        mistakes.push_back("_navigation is not set");
    } else if (_navigation->NavigationItems().size() != kPlaces.size()) {
        mistakes.push_back(fmt::format(
            "_navigation has {} items, but needs {}: the check button, then the five gems",
            _navigation->NavigationItems().size(), kPlaces.size()));
    }
    if (!_rightBtn) {
        mistakes.push_back("_rightBtn, the check button, is not set");
    }
    if (_Gemid == 0) {
        mistakes.push_back("_Gemid, the item of the missing gem, is not set");
    }
    return mistakes;
}

// Both success actions are bound to this panel before they are initialized; GemHight runs them
// much later.
void S05_LionCrutch::OnCreate() {
    LittleGamePanel::OnCreate();
    _SuccessAction1.BindTarget(*this);
    _SuccessAction1.OnInitialize();
    _SuccessAction2.BindTarget(*this);
    _SuccessAction2.OnInitialize();
    Init();
}

void S05_LionCrutch::Init() {
    InitGemArray();
    // The exchange sets the flag and returns its old value, so the handlers are connected on the
    // first call only. A second connection would make one click run TriggerBtn twice, lifting a
    // gem and at once setting it down.
    if (std::exchange(_bound, true)) {
        return;
    }
    for (const engine::Ref<NavigationButton>& button : _btn) {
        if (button) {
            // The button is kept as a UINavigationItem because TriggerBtn identifies a gem by the
            // item's position in the navigation list.
            button->OnClickEvt.Connect(*this, [this, item = engine::Ref<UINavigationItem>(button)] {
                if (CanUse) {
                    TriggerBtn(item);
                }
            });
        }
    }
    if (_rightBtn) {
        _rightBtn->OnClickEvt.Connect(*this, [this] {
            if (CanUse) {
                CheckSuccess();
            }
        });
    }
}

// Takes a gem index from 0, not the number from 1 that _gemArray stores. An index outside the
// list, including -1 (which wraps to a huge size_t), gives null, so callers test the result.
engine::SceneObject* S05_LionCrutch::Gem(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return at < _gem.size() ? _gem[at].Get() : nullptr;
}

// The animator sits on the button's object, not on the gem's. An index without a button does
// nothing, which lets GemHight pass -1 for an unknown gem.
void S05_LionCrutch::PlayOnButton(int gem, std::string_view state) const {
    const auto at = static_cast<std::size_t>(gem);
    if (at < _btn.size() && _btn[at]) {
        PlayState(_btn[at]->Owner().GetComponent<engine::Animator>(), state);
    }
}

// Loads the order from the global state and stands the gems accordingly. It runs on creation and
// again on loading, so the row follows the state as it is at that moment.
void S05_LionCrutch::InitGemArray() {
    GameManager& game = GameManager::Instance();
    const int stored = game.GetGlobalState(kArrangementState);
    std::optional<std::array<int, kGems>> gems = ReadArrangement(stored);
    if (!gems) {
        Log::Error(fmt::format("global state {} holds {}, which is no order of the gems 1 to 5; "
                               "they start as {}",
                               kArrangementState, stored, kFallbackArrangement),
                   this);
        // The fallback is written back as well as used, because Check reads the global state and
        // would otherwise judge a different order from the one on screen.
        game.SetGlobalState(kArrangementState, kFallbackArrangement);
        gems = ReadArrangement(kFallbackArrangement);
    }
    // The value is present here: the fallback holds each of 1 to 5 once, so the second read
    // succeeds.
    _gemArray = *gems;
    for (int slot = 0; slot < kGems; ++slot) {
        // Numbers start at 1 and indices at 0: in 31524 slot 0 holds number 3, so the object at
        // index 2 goes to x -389.
        if (engine::SceneObject* gem = Gem(_gemArray[static_cast<std::size_t>(slot)] - 1)) {
            gem->GetTransform().SetLocalPosition(engine::Vec3(SlotX(slot), kRestY, 0.0f));
        }
    }
}

// The inverse of ReadArrangement: each step shifts the digits left and appends the next slot, so
// {1, 3, 5, 2, 4} becomes 13524.
void S05_LionCrutch::SetGlobalState() const {
    int value = 0;
    for (const int gem : _gemArray) {
        value = value * 10 + gem;
    }
    GameManager::Instance().SetGlobalState(kArrangementState, value);
}

void S05_LionCrutch::OnLoaded() {
    LittleGamePanel::OnLoaded();
    InitGemArray();
    RouteKeys(*this, _navigation,
              {.move = NavigationKeys::MoveFocus::None,
               .trigger = NavigationKeys::Select::Deferred,
               .tab = false},
              [this](const KeyEventData& key) { return OnKey(key); });
    GemItem();
}

// Returning true keeps the key from the navigation, false passes it on. While input is held or a
// check runs, every key is swallowed, so focus cannot wander during an animation.
bool S05_LionCrutch::OnKey(const KeyEventData& key) {
    if (!GameState::IsEnabledInput() || !CanUse) {
        return true;
    }
    const bool down = key.KeyState == KeyState::Down;
    switch (key.KeyId) {
        case KeyType::Move:
            if (down || key.KeyState == KeyState::Press) {
                if (key.Value2.x > 0.0f) {
                    SwitchFocus(/*isNext=*/true);
                } else if (key.Value2.x < 0.0f) {
                    SwitchFocus(/*isNext=*/false);
                }
            }
            return true;
        case KeyType::Trigger:
            if (down && _navigation) {
                // Remembers the focused item before the navigation handles the selection;
                // FirstControl gives the focus back to it once the gem has moved.
                NowFocus = _navigation->CurrentFocusItem();
            }
            return false;  // The navigation selects it.
        case KeyType::Tab:
            if (down) {
                SwitchFocus(/*isNext=*/true);
            }
            return true;
        case KeyType::Esc:
            if (down) {
                // Esc first sets a lifted gem down and closes the panel only when none is up.
                if (firstUp == -1) {
                    Close(/*useAnimation=*/true);
                } else {
                    StartRoutine(FirstControl(firstUp, /*IsUp=*/false));
                }
            }
            return true;
        default:
            return false;
    }
}

// Decides on loading how the missing gem stands: put in earlier, still missing, or put in now
// because the player holds its item. HaveAllGem records the result for TriggerBtn, exchange and
// Check.
void S05_LionCrutch::GemItem() {
    GameManager& game = GameManager::Instance();
    if (game.GetGlobalState(kGemPutInState) == 1) {
        PlayOnButton(kMissingGem, "open_def");
        HaveAllGem = true;
        SwitchFocus(/*isNext=*/true);
        return;
    }
    if (game.GetItemCount(_Gemid) <= 0) {
        for (const engine::Ref<engine::UiImage>& image : NotGemCloseImage) {
            if (image) {
                image->SetEnabled(false);
            }
        }
        HaveAllGem = false;
        StartRoutine(NoGem());
        return;
    }
    // Recording the gem as put in makes later loads take the first branch, which shows it open
    // without the dialogue or the item.
    game.SetGlobalState(kGemPutInState, 1);
    StartRoutine(PutInGem());
    HaveAllGem = true;
}

engine::Routine S05_LionCrutch::WaitForTalk() {
    while (DialogueManager::Instance().HasDialog()) {
        co_await engine::NextFrame();
    }
}

engine::Routine S05_LionCrutch::NoGem() {
    GameManager& game = GameManager::Instance();
    // NoGem and PutInGem share this state, so the player gets only one of the two dialogues,
    // whichever case comes first.
    if (game.GetGlobalState(kFirstTalkState) != 1) {
        game.SetGlobalState(kFirstTalkState, 1);
        DialogueManager::Instance().StartDialogue(_NoGemDialog);
        co_await WaitForTalk();
    }
    for (const engine::Ref<engine::SceneObject>& hint : _Operation) {
        if (hint) {
            hint->SetActive(true);
        }
    }
    SwitchFocus(/*isNext=*/true);
}

engine::Routine S05_LionCrutch::PutInGem() {
    GameManager& game = GameManager::Instance();
    const auto button = static_cast<std::size_t>(kMissingGem) < _btn.size()
                            ? _btn[static_cast<std::size_t>(kMissingGem)]
                            : engine::Ref<NavigationButton>();
    if (button) {
        // The button stays hidden through the dialogue, so the gem appears only when its "open"
        // state plays.
        button->Owner().SetActive(false);
    }
    if (game.GetGlobalState(kFirstTalkState) != 1) {
        game.SetGlobalState(kFirstTalkState, 1);
        DialogueManager::Instance().StartDialogue(_HaveGemDialog);
        co_await WaitForTalk();
    }
    for (const engine::Ref<engine::UiImage>& image : NotGemCloseImage) {
        if (image) {
            image->SetEnabled(true);
        }
    }
    {
        // Input is held from here, after the talk, and released at the end of the scope, before
        // the hints appear and the focus moves.
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (button) {
            button->Owner().SetActive(true);
        }
        PlayOnButton(kMissingGem, "open");
        if (engine::SceneObject* gem = Gem(kMissingGem)) {
            engine::Transform& transform = gem->GetTransform();
            // Only the height is reset; x keeps the slot that InitGemArray chose for the missing
            // gem, which need not be its own.
            transform.SetLocalPosition(engine::Vec3(transform.LocalPosition().x, kRestY, 0.0f));
        }
        co_await GameUtil::WaitForSeconds(kPutInShown);
        game.GainItemCount(_Gemid, -1);
    }
    for (const engine::Ref<engine::SceneObject>& hint : _Operation) {
        if (hint) {
            hint->SetActive(true);
        }
    }
    SwitchFocus(/*isNext=*/true);
}

// Swaps the two hints each frame by whether a gem is lifted, so no other method has to update them
// when firstUp changes.
void S05_LionCrutch::Update() {
    LittleGamePanel::Update();
    if (Operation_01) {
        Operation_01->SetActive(firstUp == -1);
    }
    if (Operation_02) {
        Operation_02->SetActive(firstUp != -1);
    }
}

void S05_LionCrutch::SwitchFocus(bool isNext) {
    if (!_navigation) {
        return;
    }
    // Places are found by x rather than by list index, since an item's index names its gem and
    // stays the same when gems trade slots. An item farther than kPlaceReach from each place, such
    // as one in mid-slide, gives -1.
    const auto placeOf = [](const UINavigationItem& item) {
        const float x = item.Owner().GetTransform().LocalPosition().x;
        for (std::size_t place = 0; place < kPlaces.size(); ++place) {
            if (std::abs(x - kPlaces[place]) <= kPlaceReach) {
                return static_cast<int>(place);
            }
        }
        return -1;
    };
    const int count = static_cast<int>(kPlaces.size());
    const engine::Ref<UINavigationItem> focused = _navigation->CurrentFocusItem();
    const int place = focused ? placeOf(*focused) : -1;
    // Steps around the six places with wrap-around: from 5 the next is (5 + 1) % 6 = 0, and from 0
    // the previous is (0 + 5) % 6 = 5. Without a focused item on a place, the check button at 0 is
    // the target.
    const int target = place < 0 ? 0 : (place + (isNext ? 1 : count - 1)) % count;
    const std::vector<engine::Ref<UINavigationItem>>& items = _navigation->NavigationItems();
    for (std::size_t i = 0; i < items.size() && i < kPlaces.size(); ++i) {
        if (items[i] && placeOf(*items[i]) == target) {
            _navigation->FocusItem(items[i]);
        }
    }
}

// Turns a chosen item into a move. With no gem up it lifts the chosen one, the lifted gem itself
// is set down, and a different gem is swapped with it.
void S05_LionCrutch::TriggerBtn(engine::Ref<UINavigationItem> button) {
    if (!_navigation || !button) {
        return;
    }
    const std::vector<engine::Ref<UINavigationItem>>& items = _navigation->NavigationItems();
    const auto found = std::ranges::find(items, button);
    if (found == items.end()) {
        return;
    }
    const int a = static_cast<int>(found - items.begin());
    if (a == 0) {
        CheckSuccess();
        return;
    }
    const int gem = a - 1;
    if (firstUp == -1) {
        // The empty place cannot be lifted first, but it can still be the second choice, so a gem
        // may be moved into it.
        if (gem == kMissingGem && !HaveAllGem) {
            return;
        }
        firstUp = gem;
        StartRoutine(FirstControl(gem, /*IsUp=*/true));
    } else if (gem != firstUp) {
        lastUp = gem;
        StartRoutine(exchange(firstUp, gem));
    } else {
        StartRoutine(FirstControl(gem, /*IsUp=*/false));
    }
}

// Starts the tween and returns at once; callers wait for the same number of seconds themselves.
// The tween starts from the gem's current position, so consecutive moves join up.
void S05_LionCrutch::MoveGem(int gem, float x, float y, float seconds) {
    engine::SceneObject* object = Gem(gem);
    if (!object) {
        return;
    }
    engine::Transform& transform = object->GetTransform();
    engine::Tween(
        *object, [&transform] { return engine::Vec2(transform.LocalPosition()); },
        [&transform](engine::Vec2 at) { transform.SetLocalPosition(engine::Vec3(at, 0.0f)); },
        engine::Vec2(x, y), {.seconds = seconds, .ease = UpDownEase, .unscaled = true});
}

// Raises or lowers one gem while holding input. For a lift the caller has already set firstUp; for
// a set-down it is cleared here, before the first wait, so the gem no longer counts as lifted
// while it descends.
engine::Routine S05_LionCrutch::FirstControl(int gem, bool IsUp) {
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        engine::SceneObject* object = Gem(gem);
        const float x = object ? object->GetTransform().LocalPosition().x : 0.0f;
        if (IsUp) {
            MoveGem(gem, x, _firstHigh, _upTime);
            co_await GameUtil::WaitForSeconds(_upTime);
        } else {
            MoveGem(gem, x, kRestY, _upTime);
            firstUp = -1;
            co_await GameUtil::WaitForSeconds(_upTime - kSetDownLead);
            const auto at = static_cast<std::size_t>(gem);
            if (at < _gem.size() && _gem[at]) {
                co_await PlayStateSync(_gem[at]->GetComponent<engine::Animator>(), "press");
            }
        }
        if (NowFocus && _navigation) {
            _navigation->FocusItem(NowFocus);
        }
        NowFocus = nullptr;
    }
}

// Animates the swap first and changes the stored order only afterwards. If either gem object is
// absent it ends before touching the order.
engine::Routine S05_LionCrutch::exchange(int lifted, int other) {
    engine::SceneObject* liftedGem = Gem(lifted);
    engine::SceneObject* otherGem = Gem(other);
    if (!liftedGem || !otherGem) {
        co_return;
    }
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        if (_navigation) {
            _navigation->UnFocusItem();
        }
        // Both x values are taken before any slide starts, because each gem's target is the place
        // the other is about to leave.
        const float liftedX = liftedGem->GetTransform().LocalPosition().x;
        const float otherX = otherGem->GetTransform().LocalPosition().x;
        // A missing gem has nothing to lift: it only slides.
        if (other != kMissingGem || HaveAllGem) {
            MoveGem(other, otherX, _lastHigh, _upTime);
            co_await GameUtil::WaitForSeconds(_upTime + kLiftSettle);
        }
        liftedGem->SetAsLastSibling();
        // Each gem slides at its present height: the lifted one at _firstHigh, the other at
        // _lastHigh, or on the row if it is the missing gem. They descend only after the slide.
        MoveGem(lifted, otherX, liftedGem->GetTransform().LocalPosition().y, _exchangeTime);
        MoveGem(other, liftedX, otherGem->GetTransform().LocalPosition().y, _exchangeTime);
        co_await GameUtil::WaitForSeconds(_exchangeTime + kSlideSettle);
        MoveGem(lifted, otherX, kRestY, _upTime);
        MoveGem(other, liftedX, kRestY, _upTime);
        co_await GameUtil::WaitForSeconds(_upTime - kSetDownLead);
        PlayState(otherGem->GetComponent<engine::Animator>(), "press");
        co_await PlayStateSync(liftedGem->GetComponent<engine::Animator>(), "press");
    }
    auto& slots = _gemArray;
    const auto liftedSlot = std::ranges::find(slots, lifted + 1);
    const auto otherSlot = std::ranges::find(slots, other + 1);
    if (liftedSlot != slots.end() && otherSlot != slots.end()) {
        // Trades the numbers between their slots: in {3, 1, 5, 2, 4}, lifted index 2 (number 3)
        // and other index 0 (number 1) give {1, 3, 5, 2, 4}. The global state must be written
        // after this.
        std::iter_swap(liftedSlot, otherSlot);
    }
    SetGlobalState();
    if (_navigation) {
        const auto& items = _navigation->NavigationItems();
        // Item 0 is the check button, so the lifted gem's item is one further on; the focus
        // follows that gem to its new slot.
        const auto at = static_cast<std::size_t>(lifted) + 1;
        if (at < items.size()) {
            _navigation->FocusItem(items[at]);
        }
    }
    firstUp = -1;
    lastUp = -1;
}

void S05_LionCrutch::CheckSuccess() {
    StartRoutine(Check());
}

// Sets a lifted gem down, then compares the stored order with the solved one. CanUse is off
// meanwhile; on the solved path CommonEnd turns it on again, otherwise the end of this routine
// does.
engine::Routine S05_LionCrutch::Check() {
    CanUse = false;
    if (firstUp != -1) {
        StartRoutine(FirstControl(firstUp, /*IsUp=*/false));
        co_await GameUtil::WaitForSeconds(_upTime + kCheckSetDown);
    }
    const int arrangement = GameManager::Instance().GetGlobalState(kArrangementState);
    if (arrangement == kSolvedArrangement) {
        if (HaveAllGem) {
            StartRoutine(GemHight(-1, -1));
        } else {
            // The order is right but a gem is missing, so its place is reported as wrong. The same
            // index serves as slot and gem because in the solved order each gem stands in the slot
            // of its own index.
            StartRoutine(GemHight(kMissingGem, kMissingGem));
        }
        co_return;
    }
    const std::string digits = std::to_string(arrangement);
    int missingSlot = -1;
    if (!HaveAllGem) {
        const auto at = std::ranges::find(_gemArray, kMissingGem + 1);
        // Both missingSlot and firstWrong count slots from 1, unlike wrongSlot below.
        missingSlot = at == _gemArray.end() ? -1 : static_cast<int>(at - _gemArray.begin()) + 1;
    }
    int firstWrong = kGems;
    for (int slot = 0; slot < kGems && slot < static_cast<int>(digits.size()); ++slot) {
        if (digits[static_cast<std::size_t>(slot)] - '0' != slot + 1) {
            firstWrong = slot + 1;
            break;
        }
    }
    // Reports whichever comes first from the left, the first mismatch or the empty place; with all
    // gems in, only the mismatch counts. For 13524 firstWrong is 2, so wrongSlot is 1 and gemInIt
    // is 3 - 1 = 2.
    const int reported = missingSlot >= firstWrong || HaveAllGem ? firstWrong : missingSlot;
    const int wrongSlot = reported - 1;
    const int gemInIt = wrongSlot < static_cast<int>(digits.size())
                            ? digits[static_cast<std::size_t>(wrongSlot)] - '0' - 1
                            : -1;
    StartRoutine(GemHight(wrongSlot, gemInIt));
    CanUse = true;
}

// Plays the result of a check: a wrongSlot of -1 means solved, and other values are the slot, from
// 0, where the lights stop.
engine::Routine S05_LionCrutch::GemHight(int wrongSlot, int gemInIt) {
    if (wrongSlot == -1) {
        {
            const engine::ScopeExit input = GameState::HoldInput(*this);
            for (int gem = 0; gem < kGems; ++gem) {
                PlayOnButton(gem, "right");
                co_await GameUtil::WaitForSeconds(kLightStep);
            }
            co_await PlayStateSync(_mainAnim, "success");
        }
        // Input is not held while the two success actions run, only around the animations before
        // and between them; CanUse is still false, so the panel itself ignores keys and clicks.
        co_await _SuccessAction1.YieldDoAction();
        {
            const engine::ScopeExit input = GameState::HoldInput(*this);
            co_await PlayStateSync(_mainAnim, "p1");
        }
        co_await _SuccessAction2.YieldDoAction();
        co_await PlayStateSync(_mainAnim, "successclose");
        // The close that success asks for is refused while the check runs; the crutch goes
        // without its animation once the report is made.
        EndPuzzle(*this, kEnding);
        CanUse = true;
        Close(/*useAnimation=*/false);
        CommonEnd();
        co_return;
    }
    {
        const engine::ScopeExit input = GameState::HoldInput(*this);
        for (int slot = 0; slot < wrongSlot; ++slot) {
            // A slot index can stand for a gem index here because each slot before the reported
            // one holds its own gem. For 13524 button 0 shows "right", then buttons 2 and 0 show
            // "wrong" together.
            PlayOnButton(slot, "right");
            co_await GameUtil::WaitForSeconds(kLightStep);
        }
        PlayOnButton(gemInIt, "wrong");
        for (int gem = 0; gem < wrongSlot; ++gem) {
            PlayOnButton(gem, "wrong");
        }
        co_await GameUtil::WaitForSeconds(kWrongShown);
        CommonEnd();
    }
}

// Returns the panel to a playable state after either result: the selection is dropped, the focus
// goes to the check button and CanUse is restored.
void S05_LionCrutch::CommonEnd() {
    if (_navigation) {
        _navigation->UnselectItem(_navigation->CurrentSelectItem(), /*andUnFocus=*/false);
        if (_rightBtn) {
            _navigation->FocusItem(_rightBtn);
        }
    }
    if (_rightBtn) {
        PlayState(_rightBtn->Owner().GetComponent<engine::Animator>(), "idle");
    }
    CanUse = true;
}

void S05_LionCrutch::Close(bool useAnimation) {
    if (!CanUse) {
        return;
    }
    // With a gem up and input enabled, a close request only sets the gem down and the panel stays
    // open; a further request closes it. While input is held this step is skipped and the panel
    // closes directly.
    if (firstUp != -1 && GameState::IsEnabledInput()) {
        StartRoutine(FirstControl(firstUp, /*IsUp=*/false));
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

}  // namespace game
