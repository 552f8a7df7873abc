/*
 * Runs a puzzle in which ten digit tiles are split between a sliding row and a turning wheel, kept
 * as two lists that hand the tile on their crossing back and forth. An arrow starts one step as a
 * routine under held input, and a completed step ends in CheckSuccess, which gives the crossing
 * tile to the row and compares the row with the word. A match starts Success, which enters the key
 * stage, stores the wheel's digits as a code and asks for the key. In that stage the arrows do
 * nothing and Usekey handles further tries; OnLoaded rebuilds the stage when the panel opens in
 * it.
 */
#include "game/puzzles/locks/password_box.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/core/log.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/delays.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

/// Closing waits this long after each step, and after the panel opens.
constexpr float kCloseAfterStep = 0.3f;
constexpr float kCloseAfterOpening = 1.0f;
/// A step to the right wraps its end tile round at once, one to the left half way.
constexpr float kRightWrapAt = 0.1f;
constexpr float kLeftWrapAt = 0.5f;
/// The most tiles that the row, and the wheel, hold before taking the shared one.
constexpr std::size_t kRowTakesAtMost = 4;
// Ten tiles split 4 and 6 or 5 and 5, and these limits let a track take the shared tile only when
// the other one has it. A row of 4 takes one and leaves 5 and 5; a wheel of 5 takes one and leaves
// 4 and 6.
constexpr std::size_t kWheelTakesAtMost = 5;
constexpr int kCodeDigits = 4;

using Tile = engine::Ref<engine::RectTransform>;

// The tile has to be set, as it is followed without a check here and in the helpers that build on
// this one.
engine::Transform& TransformOf(const Tile& tile) {
    return tile->Owner().GetTransform();
}

engine::Vec3 WorldOf(const Tile& tile) {
    return TransformOf(tile).Position();
}

/// The first tile with the least (or, with `greatest`, the most) of `key`.
template <class Key>
std::size_t Extreme(const std::vector<Tile>& tiles, Key key, bool greatest) {
    // An empty list gives 0 too, which is no valid index into it, so callers first make sure that
    // there is a tile. Among equals the earliest wins: keys 2, 5, 5 with `greatest` give index 1.
    std::size_t best = 0;
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        const float value = key(tiles[i]);
        const float bestValue = key(tiles[best]);
        if (greatest ? value > bestValue : value < bestValue) {
            best = i;
        }
    }
    return best;
}

float WorldX(const Tile& tile) {
    return WorldOf(tile).x;
}
float WorldY(const Tile& tile) {
    return WorldOf(tile).y;
}
float LocalX(const Tile& tile) {
    return TransformOf(tile).LocalPosition().x;
}

/// Adjacent swaps only where the order is strictly wrong, so that equals keep their order.
template <class Before>
void BubbleSort(std::vector<Tile>& tiles, Before before) {
    // Written as pass + 1 because the size is unsigned: size - 1 on an empty list would wrap to a
    // huge count. Each pass settles one more tile at the end, so five tiles take 4, 3, 2 and 1
    // comparisons.
    for (std::size_t pass = 0; pass + 1 < tiles.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < tiles.size() - pass; ++i) {
            if (before(tiles[i + 1], tiles[i])) {
                std::swap(tiles[i], tiles[i + 1]);
            }
        }
    }
}

/// The digit that a tile keeps, truncated toward zero.
int DigitOf(const Tile& tile) {
    // A z of 3.9 reads 3 and one of -0.5 reads 0. Nothing here holds the result to a single digit;
    // ReadClockCode does that.
    return static_cast<int>(std::trunc(TransformOf(tile).LocalScale().z));
}

}  // namespace

void PasswordBox::Describe(engine::Type<PasswordBox>& type) {
    type.Base<LittleGamePanel>()
        .Field("RotationPassword", &PasswordBox::RotationPassword)
        .Field("MovePassword", &PasswordBox::MovePassword)
        .Field("Mask", &PasswordBox::Mask)
        .Field("RotationCenter", &PasswordBox::RotationCenter)
        .Field("MoveCenter", &PasswordBox::MoveCenter)
        .Field("RotateTime", &PasswordBox::RotateTime)
        .Field("MoveTime", &PasswordBox::MoveTime)
        .Field("clockAnim", &PasswordBox::clockAnim)
        .Field("RightButton", &PasswordBox::RightButton)
        .Field("LeftButton", &PasswordBox::LeftButton)
        .Field("UpButton", &PasswordBox::UpButton)
        .Field("DownButton", &PasswordBox::DownButton)
        .Field("DownPosition", &PasswordBox::DownPosition)
        .Field("changeStateAction", &PasswordBox::changeStateAction)
        .Field("_checkID", &PasswordBox::_checkID)
        .Field("_NotHaveDialog", &PasswordBox::_NotHaveDialog)
        .Field("_HaveDialog", &PasswordBox::_HaveDialog)
        .Field("_errorDialog", &PasswordBox::_errorDialog)
        .Field("KeyAnim", &PasswordBox::KeyAnim)
        .Field("Tips", &PasswordBox::Tips)
        .Field("clockNav", &PasswordBox::clockNav)
        .Field("clockNav2", &PasswordBox::clockNav2)
        .Field("L1", &PasswordBox::L1)
        .Field("L2", &PasswordBox::L2)
        .Field("L4", &PasswordBox::L4)
        .Field("L5", &PasswordBox::L5)
        .Field("ImageDeck", &PasswordBox::ImageDeck)
        .Field("Icon", &PasswordBox::Icon)
        .Field("_uinav", &PasswordBox::_uinav)
        .Check(&PasswordBox::FindMistakes);
}

std::vector<std::string> PasswordBox::FindMistakes() const {
    std::vector<std::string> mistakes;
    const std::size_t tiles = RotationPassword.size() + MovePassword.size();
    if (tiles != kTiles) {
        mistakes.push_back(
            fmt::format("needs {} tiles on the row and the wheel, has {}", kTiles, tiles));
    }
    // With ten tiles in all, a row of 4 or 5 leaves the wheel 6 or 5, the two splits that the
    // taking rules are built on.
    if (MovePassword.size() < kRowTakesAtMost || MovePassword.size() > kRowTakesAtMost + 1) {
        mistakes.push_back(
            fmt::format("the row starts with 4 or 5 tiles, has {}", MovePassword.size()));
    }
    // The pictures are looked up by the digit itself, so their order in the list is 0 to 9.
    if (Icon.size() != 10) {
        mistakes.push_back(fmt::format("Icon needs 10 digits, has {}", Icon.size()));
    }
    const std::pair<bool, const char*> links[] = {
        {bool(RotationCenter), "RotationCenter"},
        {bool(MoveCenter), "MoveCenter"},
        {bool(DownPosition), "DownPosition"},
        {bool(_uinav), "_uinav"},
    };
    for (const auto& [set, name] : links) {
        if (!set) {
            mistakes.push_back(fmt::format("{} is not set", name));
        }
    }
    if (_checkID == 0) {
        mistakes.push_back("_checkID names no key");
    }
    return mistakes;
}

void PasswordBox::OnCreate() {
    LittleGamePanel::OnCreate();
    changeStateAction.BindTarget(engine::Ref<engine::Component>(*this));
    changeStateAction.OnInitialize();
    // The flags are {move, isRight}. The sideways arrows slide the row; Up turns the wheel by
    // +22.5 degrees and Down, as the "right" step, by -22.5.
    const std::pair<engine::Ref<NavigationButton>, std::pair<bool, bool>> arrows[] = {
        {RightButton, {true, true}},
        {LeftButton, {true, false}},
        {UpButton, {false, false}},
        {DownButton, {false, true}},
    };
    for (const auto& [button, step] : arrows) {
        if (button) {
            // The flags are captured by value, since `arrows` is local and gone by the time a
            // click comes.
            button->OnClickEvt.Connect(*this, [this, move = step.first, isRight = step.second] {
                OnArrow(move, isRight);
            });
        }
    }
    if (Tips) {
        Tips->OnClickEvt.Connect(*this, [this] { StartUsekey(); });
    }
    if (clockNav2) {
        clockNav2->OnClickEvt.Connect(*this, [this] { StartUsekey(); });
    }
}

void PasswordBox::OnArrow(bool move, bool isRight) {
    // The code was read off the wheel when the key stage began, so the tracks stay put during it.
    if (IsState(kAwaitingKey)) {
        return;
    }
    StartRoutine(move ? ToMovePassword(isRight) : ToRotatePassword(isRight));
    StartRoutine(UnSelectButton(_uinav));
}

void PasswordBox::StartUsekey() {
    if (IsState(kAwaitingKey)) {
        StartRoutine(Usekey());
    }
}

void PasswordBox::OnLoaded() {
    LittleGamePanel::OnLoaded();
    StartRoutine(DelayEnableClose(kCloseAfterOpening));
    // The arrows are chosen by the direction itself, not walked to; the kit keeps the rest.
    RouteKeys(*this, _uinav,
              {.move = NavigationKeys::MoveFocus::None,
               .trigger = NavigationKeys::Select::None,
               .tab = false},
              [this](const KeyEventData& key) { return OnKey(key); });
    // What follows rebuilds the key stage from the stored stage and code, without going through
    // Success again.
    if (!IsState(kAwaitingKey)) {
        return;
    }
    PlayState(clockAnim, "p2_def");
    Log::Info("直接二阶段", this);
    if (ImageDeck) {
        ImageDeck->Owner().SetActive(true);
    }
    int code = GameManager::Instance().GetGlobalState(kClockCodeState);
    Log::Info(fmt::format("{}", code), this);
    if (code < 0 || code > 9999) {
        // A code from elsewhere that is not four digits would show no digit; the wheel's is one.
        const int made = ReadClockCode();
        Log::Waring(fmt::format("clock code {} is not four digits; the wheel gives {}", code, made),
                    this);
        code = made;
        // Written back so that the stored code agrees with the images and the next opening finds a
        // valid one.
        GameManager::Instance().SetGlobalState(kClockCodeState, code);
    }
    ShowClockCode(code);
    SetTips(true);
    if (clockNav) {
        clockNav->SetEnabled(false);
    }
}

// Gives true for a Move or Trigger press even when the press is ignored, and false for other keys,
// so the result does not tell whether anything happened.
bool PasswordBox::OnKey(const KeyEventData& key) {
    if (key.IsDown(KeyType::Move)) {
        if (!GameState::IsEnabledInput() || IsState(kAwaitingKey) || !_uinav) {
            return true;
        }
        const engine::Vec2 dir = key.Value2;
        engine::Ref<NavigationButton> arrow;
        // Sideways wins on a diagonal: (0.7, 0.7) selects RightButton, and y counts only when x is
        // exactly 0.
        if (dir.x != 0.0f) {
            arrow = dir.x > 0.0f ? RightButton : LeftButton;
        } else if (dir.y != 0.0f) {
            arrow = dir.y > 0.0f ? UpButton : DownButton;
        }
        if (arrow) {
            _uinav->SelectItem(arrow);
        }
        return true;
    }
    if (key.IsDown(KeyType::Trigger)) {
        if (GameState::IsEnabledInput() && !DialogueManager::Instance().HasDialog() &&
            IsState(kAwaitingKey)) {
            StartRoutine(Usekey());
        }
        return true;
    }
    return false;
}

void PasswordBox::MoveTile(std::vector<Tile>& from, std::vector<Tile>& to, std::size_t index,
                           engine::Transform& parent) {
    // Copied before the erase, which shifts the later entries down: a reference would then name
    // another tile or lie past the end. The tile joins the back of the other list, so list order
    // says nothing about place until a sort.
    const Tile tile = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    to.push_back(tile);
    // The digit rides in the scale's z, which a change of parent would scale: keep it as it was.
    engine::Transform& transform = TransformOf(tile);
    const float digit = transform.LocalScale().z;
    tile->Owner().SetParent(parent.Owner());
    engine::Vec3 scale = transform.LocalScale();
    scale.z = digit;
    transform.SetLocalScale(scale);
}

void PasswordBox::RowTakesShared() {
    // The crossing lies at the wheel's right edge and the row's left end, hence the greatest x
    // here and the least in WheelTakesShared. Both go by world position, so the tracks must have
    // landed before either is called.
    if (MovePassword.size() <= kRowTakesAtMost && !RotationPassword.empty() && MoveCenter) {
        MoveTile(RotationPassword, MovePassword, Extreme(RotationPassword, WorldX, true),
                 *MoveCenter);
    }
}

void PasswordBox::WheelTakesShared() {
    if (RotationPassword.size() <= kWheelTakesAtMost && !MovePassword.empty() && RotationCenter) {
        MoveTile(MovePassword, RotationPassword, Extreme(MovePassword, WorldX, false),
                 *RotationCenter);
    }
}

engine::Routine PasswordBox::ToMovePassword(bool IsRight) {
    if (!MoveCenter || MovePassword.empty()) {
        co_return;
    }
    {
        const engine::ScopeExit input = GameState::HoldInput();
        // After a finished step the row already has its fifth tile; this serves a row that starts
        // out with four.
        RowTakesShared();
        // The ends are measured in the row's own space, which moves with the carrier, so they stay
        // right during the slide. With ends at x 0 and 680, a step to the right puts the right
        // tile at -170, and one to the left puts the left tile at 850.
        const engine::Vec3 L =
            TransformOf(MovePassword[Extreme(MovePassword, LocalX, false)]).LocalPosition();
        const engine::Vec3 R =
            TransformOf(MovePassword[Extreme(MovePassword, LocalX, true)]).LocalPosition();
        const Tile rightEnd = MovePassword[Extreme(MovePassword, WorldX, true)];
        const Tile leftEnd = MovePassword[Extreme(MovePassword, WorldX, false)];
        engine::Transform& carrier = *MoveCenter;
        const engine::Vec3 at = carrier.Position();
        // The carrier moves by one place while one tile changes ends, so the row covers the same
        // places after each step. This distance is in world units and kRowSpacing in the row's,
        // and the two have to stay matched or the row would drift off the crossing.
        const float step = IsRight ? kRowStep : -kRowStep;
        const engine::Vec2 to{at.x + step, at.y};
        const engine::TweenHandle slide = engine::TweenPosition(carrier, to, {.seconds = MoveTime});
        const float wrapAt = IsRight ? kRightWrapAt : kLeftWrapAt;
        co_await GameUtil::WaitForSeconds(wrapAt);
        if (IsRight && rightEnd) {
            TransformOf(rightEnd).SetLocalPosition(engine::Vec3(L.x - kRowSpacing, L.y, L.z));
        } else if (!IsRight && leftEnd) {
            TransformOf(leftEnd).SetLocalPosition(engine::Vec3(R.x + kRowSpacing, R.y, R.z));
        }
        // The rest of the step: with a MoveTime of 1, a step to the right waits 0.1 and then 0.9
        // seconds, one to the left 0.5 twice.
        co_await GameUtil::WaitForSeconds(MoveTime - wrapAt);
        // The slide runs on scaled time and the wait on real time: land it exactly, whichever
        // ends first, so that the row keeps to its places step after step.
        slide.Kill();
        carrier.SetPosition(to);
        CheckSuccess();
    }
    StartRoutine(DelayEnableClose(kCloseAfterStep));
}

engine::Routine PasswordBox::ToRotatePassword(bool IsRight) {
    if (!RotationCenter || RotationPassword.empty()) {
        co_return;
    }
    {
        const engine::ScopeExit input = GameState::HoldInput();
        // The crossing tile has to be on the wheel to turn with it. The row is left with four
        // until CheckSuccess gives it the tile that the turn has brought to the crossing.
        WheelTakesShared();
        // Picked before the turn, which changes the tiles' heights. U is the place that the top
        // tile leaves, to be filled by the bottom one after a step to the right.
        const Tile top = RotationPassword[Extreme(RotationPassword, WorldY, true)];
        const Tile bottom = RotationPassword[Extreme(RotationPassword, WorldY, false)];
        const engine::Vec3 U = WorldOf(top);
        engine::Transform& pivot = *RotationCenter;
        if (IsRight) {
            const float to = pivot.LocalAngle() - kWheelStep;
            const engine::TweenHandle turn =
                engine::TweenLocalAngle(pivot, to, {.seconds = RotateTime});
            co_await GameUtil::WaitForSeconds(RotateTime);
            // Landed exactly before the tile is moved, as for the row.
            turn.Kill();
            pivot.SetLocalAngle(to);
            if (bottom) {
                TransformOf(bottom).SetPosition(U);
            }
        } else {
            // This way the tile moves first: the turn then carries it from DownPosition into the
            // arc with the others. Moved after the turn, it would be left standing at DownPosition
            // itself.
            if (top && DownPosition) {
                TransformOf(top).SetPosition(DownPosition->Position());
            }
            const float to = pivot.LocalAngle() + kWheelStep;
            const engine::TweenHandle turn =
                engine::TweenLocalAngle(pivot, to, {.seconds = RotateTime});
            co_await GameUtil::WaitForSeconds(RotateTime);
            turn.Kill();
            pivot.SetLocalAngle(to);
        }
        CheckSuccess();
    }
    StartRoutine(DelayEnableClose(kCloseAfterStep));
}

void PasswordBox::Update() {
    LittleGamePanel::Update();
    if (!RotationCenter) {
        return;
    }
    // Turning the pivot would tilt its tiles, so each is turned back by the same angle: +22.5 for
    // a pivot at -22.5. Doing it in Update keeps them level during the turn as well.
    const float upright = -RotationCenter->LocalAngle();
    for (const Tile& tile : RotationPassword) {
        if (tile) {
            TransformOf(tile).SetLocalAngle(upright);
        }
    }
}

void PasswordBox::CheckSuccess() {
    // A turn leaves the row with four tiles, so it takes the one now on the crossing; after a row
    // step it has five and nothing moves. Either way the wheel ends with the five tiles that
    // ReadClockCode expects.
    RowTakesShared();
    BubbleSort(MovePassword, [](const Tile& a, const Tile& b) { return WorldX(a) < WorldX(b); });
    if (MovePassword.size() < std::size(kRowWord)) {
        return;
    }
    // Only the four leftmost tiles are compared, by object name; a fifth at the right end may be
    // any. The code is read from the scale's z instead, so a tile's name and its z must be changed
    // together.
    for (std::size_t i = 0; i < std::size(kRowWord); ++i) {
        if (!MovePassword[i] || MovePassword[i]->Owner().Name() != kRowWord[i]) {
            return;
        }
    }
    StartRoutine(Success());
}

int PasswordBox::ReadClockCode() {
    BubbleSort(RotationPassword,
               [](const Tile& a, const Tile& b) { return WorldY(a) > WorldY(b); });
    // Five tiles give four digits: with the highest above 300 in the wheel's space, entries 1 to 4
    // are read, otherwise 0 to 3.
    const bool topOutOfView = !RotationPassword.empty() && RotationPassword.front() &&
                              TransformOf(RotationPassword.front()).LocalPosition().y > kClockTop;
    const std::size_t first = topOutOfView ? 1 : 0;
    int code = 0;
    for (std::size_t i = first; i < first + kCodeDigits; ++i) {
        // A missing tile counts as 0 and each digit is held to 0 to 9, so the code stays within 0
        // to 9999. Digits 4, 2, 0 and 7 from the top build 4, 42, 420, 4207.
        const int digit =
            i < RotationPassword.size() && RotationPassword[i] ? DigitOf(RotationPassword[i]) : 0;
        code = code * 10 + std::clamp(digit, 0, 9);
    }
    return code;
}

void PasswordBox::ShowClockCode(int code) {
    const std::pair<engine::Ref<engine::UiImage>, int> digits[] = {
        {L1, code / 1000}, {L2, code % 1000 / 100}, {L4, code % 100 / 10}, {L5, code % 10}};
    for (const auto& [image, digit] : digits) {
        // 4207 splits into 4, 2, 0 and 7. A negative digit turns into a huge index here and fails
        // the size test, which leaves the image as it was.
        const auto index = static_cast<std::size_t>(digit);
        if (image && index < Icon.size()) {
            image->SetSprite(Icon[index]);
        }
    }
}

engine::Routine PasswordBox::Success() {
    {
        const engine::ScopeExit input = GameState::HoldInput(Token(0));
        if (Mask) {
            Mask->SetActive(true);
        }
        // Stage and code are set before the first wait, so they stand even if the panel goes away
        // during the animation.
        SetState(kAwaitingKey);
        GameManager::Instance().SetGlobalState(kClockCodeState, ReadClockCode());
        if (clockAnim) {
            clockAnim->Play("p2");
            co_await GameUtil::WaitAnimationEnd(clockAnim, "p2");
        }
        Log::Info("动画完成", this);
    }
    if (GameManager::Instance().GetItemCount(_checkID) < 1) {
        StartDialogue(_NotHaveDialog);
        co_await WaitNoDialogue();
    } else {
        StartDialogue(_HaveDialog);
        co_await WaitNoDialogue();
        const auto answer = std::make_shared<std::pair<bool, int>>();
        co_await PickKey(answer);
        if (answer->first && answer->second == _checkID) {
            {
                const engine::ScopeExit input = GameState::HoldInput();
                // While this is set Close does nothing, so the panel stays until the key's
                // animation is over. The block ends before EndPuzzle, so that the flag is down
                // again by then.
                InClose = true;
                const engine::ScopeExit closing([this] { InClose = false; });
                // PickKey asks without consuming, so the key is taken here, once it is known to be
                // the right one.
                GameManager::Instance().GainItemCount(_checkID, -1);
                co_await PlayStateSync(KeyAnim, "open");
            }
            EndPuzzle(*this, changeStateAction, /*useAnimation=*/true);
            co_return;
        }
        if (answer->first) {
            StartDialogue(_errorDialog);
        }
    }
    SetTips(true);
    if (clockNav) {
        clockNav->SetEnabled(false);
    }
    if (clockNav2) {
        clockNav2->SetEnabled(true);
    }
}

engine::Routine PasswordBox::Usekey() {
    // The item choice opens even without the key, but its answer is dropped, since nothing picked
    // there can be the key.
    if (GameManager::Instance().GetItemCount(_checkID) < 1) {
        co_await WaitNoDialogue();
        SetTips(false);
        co_await PickKey(std::make_shared<std::pair<bool, int>>());
        SetTips(true);
        co_return;
    }
    co_await WaitNoDialogue();
    const auto answer = std::make_shared<std::pair<bool, int>>();
    co_await PickKey(answer);
    if (!answer->first) {
        SetTips(true);
        co_return;
    }
    if (answer->second != _checkID) {
        StartDialogue(_errorDialog);
        SetTips(true);
        co_return;
    }
    // Set before the wait below: StartUsekey and the Trigger key ask for kAwaitingKey, so a second
    // press cannot take another key while the animation plays.
    SetState(kKeyUsed);
    {
        const engine::ScopeExit input = GameState::HoldInput();
        SetTips(false);
        GameManager::Instance().GainItemCount(_checkID, -1);
        co_await PlayStateSync(KeyAnim, "open");
    }
    EndPuzzle(*this, changeStateAction, /*useAnimation=*/true);
}

void PasswordBox::StartDialogue(int id) {
    // A template may leave a talk out.
    if (id != 0) {
        DialogueManager::Instance().StartDialogue(id);
    }
}

engine::Routine PasswordBox::WaitNoDialogue() {
    while (DialogueManager::Instance().HasDialog()) {
        co_await engine::NextFrame();
    }
}

engine::Routine PasswordBox::PickKey(std::shared_ptr<std::pair<bool, int>> answer) {
    // Kept apart from the answer, whose `used` is false both before a reply and after a refusal.
    // The callback holds its own share of both objects, so it still has somewhere to write if this
    // routine has ended.
    const auto reported = std::make_shared<bool>(false);
    ItemTabPanel::UseItem(
        {_checkID},
        [answer, reported](bool used, int item) {
            *answer = {used, item};
            *reported = true;
        },
        /*consume=*/false);
    while (!*reported) {
        co_await engine::NextFrame();
    }
}

void PasswordBox::SetTips(bool shown) {
    if (Tips) {
        Tips->Owner().SetActive(shown);
    }
}

void PasswordBox::Close(bool useAnimation) {
    // A close that comes meanwhile is dropped, not kept for later.
    if (InClose) {
        return;
    }
    LittleGamePanel::Close(useAnimation);
}

}  // namespace game
