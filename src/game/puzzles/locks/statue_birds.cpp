/*
 * Runs two bird statues that take a song pressed key by key. The song is a text of digits in the
 * common data, shared by both panels; UsablePwd reads it and makes a new one when it is missing or
 * names a key the caller lacks. On either statue a press joins `_currentPwd` and starts
 * CheckSuccess, which drops the presses on a mistake, waits for more, or finishes. The left statue
 * has two stages and can play its song through Replay; StageTwoStart, asked for through
 * ResetPassword, draws and plays a new one. The right statue only compares presses with the stored
 * song.
 */
#include "game/puzzles/locks/statue_birds.h"

#include <algorithm>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/object/scene_object.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_state.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/kit/animator_play.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"

namespace game {

namespace {

// Seconds handed to WaitSeconds between animation steps. These waits go by the clock and not by an
// animation's end, so a look that is made longer needs its number changed too.
constexpr float kWrongShown = 0.25f;
constexpr float kStageOneShown = 1.5f;
constexpr float kWingsFold = 0.95f;
constexpr float kEyeShown = 2.45f;
constexpr float kStageTwoTurn = 3.7f;
constexpr float kSongAfter = 0.3f;
constexpr float kReplayPause = 0.1f;
constexpr float kReplayPauseAfterPresses = 0.3f;
constexpr float kFirstOpening = 0.5f;

/// The first difference between the keys pressed and the song, checked from the latest press
/// back; a press beyond the song's end is one too.
bool PressesDiffer(const std::vector<int>& pressed, const std::vector<int>& song) {
    // Testing `i-- > 0` lets the unsigned index reach 0 without wrapping. A correct beginning is
    // no difference: against the song 2 5 0, the presses 2 5 give false, 2 5 1 gives true, and 2 5
    // 0 4 gives true for being too long.
    for (std::size_t i = pressed.size(); i-- > 0;) {
        if (i >= song.size() || pressed[i] != song[i]) {
            return true;
        }
    }
    return false;
}

/// Right and left walk the keys in order, on from the one last pressed (which can no longer be
/// chosen); the confirm key presses the focused one in the navigation's next update.
NavigationKeys SongKeys(engine::Ref<NavigationButton>& lastSelect) {
    // `from` keeps a reference to `lastSelect`, so the caller has to pass something that outlives
    // the routing; the panels pass their own member.
    return {.move = NavigationKeys::MoveFocus::NextLast,
            .trigger = NavigationKeys::Select::Deferred,
            .tab = false,
            .from = [&lastSelect] {
                // Taking the button empties the member, so it serves as a starting point once,
                // until another press sets it.
                return engine::Ref<UINavigationItem>(std::exchange(lastSelect, {}));
            }};
}

}  // namespace

namespace statue_bird {

// "305" gives 3, 0, 5. An empty result stands alike for no store, no song and a text with any
// character other than a digit, since one such character discards the whole.
std::vector<int> GetPwd() {
    const CommonDataPtr store = GameManager::Instance().AnyData();
    std::vector<int> song;
    if (!store) {
        return song;
    }
    for (const char digit : store->GetString(kPwdKey)) {
        if (digit < '0' || digit > '9') {
            return {};
        }
        song.push_back(digit - '0');
    }
    return song;
}

// Draws a song that uses each key once, in random order, and stores it over the earlier one. With
// three keys, draws of 1, 1 and 0 give "120": taking 1 leaves 0 and 2, the second draw takes 2,
// the last takes 0. A key is one character, so beyond ten keys the text would hold characters that
// GetPwd rejects.
void InitPwd(int keys) {
    // A negative count becomes 0 first; cast straight to size_t it would ask for a huge vector.
    std::vector<int> left(static_cast<std::size_t>(std::max(keys, 0)));
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<int>(i);
    }
    std::string song;
    while (!left.empty()) {
        const auto index =
            static_cast<std::size_t>(engine::RandomRange(0, static_cast<int>(left.size())));
        song += static_cast<char>('0' + left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (const CommonDataPtr store = GameManager::Instance().AnyData()) {
        store->SetValue(kPwdKey, std::string_view(song));
    }
    Log::Info("密码:" + song);
}

// Keeps the stored song if all its keys are below `keys`; its length is not looked at. With six
// keys "630" is replaced because of the 6, with nine it stays. A replacement changes the shared
// song, so the other statue reads it too. Without a store the result is empty.
std::vector<int> UsablePwd(int keys) {
    std::vector<int> song = GetPwd();
    const bool usable =
        !song.empty() && std::ranges::all_of(song, [keys](int key) { return key < keys; });
    if (!usable) {
        InitPwd(keys);
        song = GetPwd();
    }
    return song;
}

}  // namespace statue_bird

void S03_StatueBird_L::Describe(engine::Type<S03_StatueBird_L>& type) {
    type.Base<LittleGamePanel>()
        .Field("_password1", &S03_StatueBird_L::_password1)
        .Field("_password2", &S03_StatueBird_L::_password2)
        .Field("_navigation1", &S03_StatueBird_L::_navigation1)
        .Field("_navigation2", &S03_StatueBird_L::_navigation2)
        .Field("_Main", &S03_StatueBird_L::_Main)
        .Field("_Change", &S03_StatueBird_L::_Change)
        .Field("_Eye", &S03_StatueBird_L::_Eye)
        .Field("_button", &S03_StatueBird_L::_button)
        .Field("_interval", &S03_StatueBird_L::_interval)
        .Field("_interval2", &S03_StatueBird_L::_interval2)
        .Field("_interval3", &S03_StatueBird_L::_interval3)
        .Method("ResetPassword", &S03_StatueBird_L::ResetPassword)
        .Method("ButtonOnOnClickEvt", &S03_StatueBird_L::ButtonOnOnClickEvt)
        .Method("Error", &S03_StatueBird_L::Error)
        .Check(&S03_StatueBird_L::FindMistakes);
}

std::vector<std::string> S03_StatueBird_L::FindMistakes() const {
    std::vector<std::string> mistakes;
    if (_password1.size() != kStageOneKeys) {
        mistakes.push_back(
            fmt::format("_password1 needs {} keys, has {}", kStageOneKeys, _password1.size()));
    }
    if (_password2.size() != kStageTwoKeys) {
        mistakes.push_back(
            fmt::format("_password2 needs {} keys, has {}", kStageTwoKeys, _password2.size()));
    }
    if (!_navigation1 || !_navigation2) {
        mistakes.emplace_back("_navigation1 and _navigation2 must both be set");
        // The checks below read items through both references, so they can't run when one is
        // missing.
        return mistakes;
    }
    if (_navigation2->NavigationItems().size() < kGridButtons) {
        mistakes.push_back(fmt::format("_navigation2 needs the {} grid buttons first, has {} items",
                                       kGridButtons, _navigation2->NavigationItems().size()));
    }
    if (_navigation1->NavigationItems().size() != kStageOneKeys) {
        mistakes.push_back(
            fmt::format("_navigation1 needs the {} keys of the first stage, has {} items",
                        kStageOneKeys, _navigation1->NavigationItems().size()));
    }
    if (!_Main) {
        mistakes.emplace_back("_Main is not set");
    }
    return mistakes;
}

// Clicks come from the grid of `_navigation2` in both stages; `_navigation1` serves only the key
// routing of the first.
void S03_StatueBird_L::OnCreate() {
    LittleGamePanel::OnCreate();
    if (_button) {
        _button->OnClickEvt.Connect(*this, [this] { OnReplayClick(); });
    }
    if (!_navigation2) {
        return;
    }
    const auto& items = _navigation2->NavigationItems();
    // Items after the grid buttons get no handler here. Each handler holds its own copy of the
    // index.
    for (std::size_t i = 0; i < items.size() && i < kGridButtons; ++i) {
        if (const auto button = items[i].As<NavigationButton>()) {
            const int index = static_cast<int>(i);
            button->OnClickEvt.Connect(*this, [this, index] { OnGridClick(index); });
        }
    }
}

void S03_StatueBird_L::OnInitState() {
    LittleGamePanel::OnInitState();
    // A record from elsewhere may name a stage beyond the second.
    if (GetState() < 0 || GetState() > 1) {
        SetState(1);
    }
}

void S03_StatueBird_L::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // The stage is known only now that the record is read, so a new instance shows its stage here
    // rather than on creation.
    if (!std::exchange(_lookShown, true)) {
        // The exchange returns the flag's old value, so this block runs on the first load of an
        // instance only.
        if (_navigation1) {
            _navigation1->SetEnabled(!InStageTwo());
        }
        if (_navigation2) {
            _navigation2->SetEnabled(InStageTwo());
        }
        // No readable song yet means that the opening has to play and make one; otherwise the
        // stage's look is set at once.
        if (statue_bird::GetPwd().empty()) {
            StartRoutine(FirstOpening());
        } else {
            PlayState(_Change, InStageTwo() ? "p2_def" : "p1_def");
        }
    }
    // A statue shown again keeps the stones pressed before it was put down; their looks start
    // over with the panel, so they are pressed in again.
    for (const int key : _currentPwd) {
        PlayKey(key, "down");
    }
    _pwd = statue_bird::GetPwd();
    // Close set this flag, which turns replay clicks away until the panel is loaded again.
    startClose = false;
    StartRoutine(SubscribeNextFrame());
}

std::span<const SavedField> S03_StatueBird_L::SavedFields() const {
    static constexpr SavedField kFields[] = {
        SavedField::Of<&S03_StatueBird_L::_isInit>("_isInit"),
    };
    return kFields;
}

// Holds input for the opening and `_interval2`, then leaves another half second free before making
// sure of a song.
engine::Routine S03_StatueBird_L::FirstOpening() {
    const Token token = GameState::CreateToken();
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        PlayState(_Main, "open");
        co_await engine::WaitSeconds(kFirstOpening);
        co_await engine::WaitSeconds(_interval2);
    }
    co_await engine::WaitSeconds(kFirstOpening);
    // A key pressed or the song asked for meanwhile has made one already.
    _pwd = statue_bird::UsablePwd(StageKeys());
}

engine::Routine S03_StatueBird_L::SubscribeNextFrame() {
    co_await engine::NextFrame();
    _isInit = true;
    // The stage is read after the frame's wait, so the keys go to the navigation in use at that
    // moment.
    RouteKeys(*this, StageNavigation(), SongKeys(_lastSelect));
}

// Does nothing while input is disabled, which keeps the panel from being put down in the middle of
// a held routine. A routine that closes the panel itself has to release its hold first, as
// CheckSuccess does.
void S03_StatueBird_L::Close(bool useAnimation) {
    if (!GameState::IsEnabledInput()) {
        return;
    }
    startClose = true;
    LittleGamePanel::Close(useAnimation);
}

void S03_StatueBird_L::OnReplayClick() {
    if (!startClose) {
        StartRoutine(Replay());
    }
}

// Replays without looking at `startClose`, unlike OnReplayClick.
void S03_StatueBird_L::ButtonOnOnClickEvt() {
    StartRoutine(Replay());
}

// Acts on 2 alone; any other number is ignored.
void S03_StatueBird_L::ResetPassword(int stateNum) {
    if (stateNum == 2) {
        StartRoutine(StageTwoStart());
    }
}

const std::vector<engine::Ref<engine::Animator>>& S03_StatueBird_L::StageKeyLooks() const {
    return InStageTwo() ? _password2 : _password1;
}

engine::Ref<UINavigation> S03_StatueBird_L::StageNavigation() const {
    return InStageTwo() ? _navigation2 : _navigation1;
}

// Turns a grid button into a key number. In stage two they are the same. In the first, buttons 1 2
// 3 become keys 0 1 2 and buttons 5 6 7 become keys 3 4 5, so six keys are numbered without gaps.
// LetKeysUp holds the reverse mapping and has to change with this one.
int S03_StatueBird_L::KeyOfButton(int button) const {
    if (InStageTwo()) {
        return button;
    }
    // The first stage leaves the diagonal of the grid dark.
    if (button == 0 || button == 4 || button == 8) {
        return -1;
    }
    return button < 4 ? button - 1 : button - 2;
}

// A dark button returns before anything is recorded. Any other press is added to the list first,
// since the CheckSuccess started at the end judges the whole list.
void S03_StatueBird_L::OnGridClick(int button) {
    const int key = KeyOfButton(button);
    if (key < 0) {
        return;
    }
    Log::Info(InStageTwo() ? fmt::format("2阶段点击{}", button) : fmt::format("1阶段点击{}", key),
              this);
    _currentPwd.push_back(key);
    PlayKey(key, "down");
    const auto pressed = GridButton(button);
    if (pressed) {
        // The button stays shut until a mistake, a replay or the start of stage two frees it,
        // which fits a song that InitPwd draws without repeats.
        pressed->SetCanSelect(false);
    }
    _lastSelect = pressed;
    StartRoutine(CheckSuccess());
}

engine::Ref<NavigationButton> S03_StatueBird_L::GridButton(int button) const {
    if (!_navigation2 || button < 0 ||
        static_cast<std::size_t>(button) >= _navigation2->NavigationItems().size()) {
        return nullptr;
    }
    return _navigation2->NavigationItems()[static_cast<std::size_t>(button)].As<NavigationButton>();
}

void S03_StatueBird_L::PlayKey(int key, std::string_view state) const {
    const auto& looks = StageKeyLooks();
    if (key >= 0 && static_cast<std::size_t>(key) < looks.size()) {
        PlayState(looks[static_cast<std::size_t>(key)], state);
    }
}

// The looks come up in any case, the buttons are freed only on request: after a mistake or before
// a replay they must be pressable again, while after a finished song they stay shut.
void S03_StatueBird_L::LetKeysUp(const std::vector<int>& keys, bool selectable) {
    for (const int key : keys) {
        PlayKey(key, "up");
        if (!selectable) {
            continue;
        }
        // A key of the first stage is the grid button past the dark diagonal before it.
        const int button = InStageTwo() ? key : key < 3 ? key + 1 : key + 2;
        if (const auto pressed = GridButton(button)) {
            pressed->SetCanSelect(true);
        }
    }
}

// Runs once for each press and ends in one of three ways: a mistake, a correct beginning, or the
// whole song. With the song 2 0 1, pressing 2 ends quietly, and pressing 1 next raises both keys
// and starts the player over.
engine::Routine S03_StatueBird_L::CheckSuccess() {
    const Token token = GameState::CreateToken();
    const bool stageTwo = InStageTwo();
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        // Read again at every check; this also makes a song when the first press comes before
        // FirstOpening has made one.
        _pwd = statue_bird::UsablePwd(StageKeys());
        co_await engine::WaitSeconds(_interval);
        if (PressesDiffer(_currentPwd, _pwd)) {
            PlayState(_Eye, stageTwo ? "wrong_R" : "wrong_L");
            co_await engine::WaitSeconds(kWrongShown);
            LetKeysUp(_currentPwd, /*selectable=*/true);
            // Cleared only after LetKeysUp, which needs the list to know which keys to raise.
            _currentPwd.clear();
            co_await engine::WaitSeconds(_interval2);
            co_return;
        }
        // Right so far: the presses stay in the list for the check that the next press starts.
        if (_currentPwd.size() < _pwd.size()) {
            co_return;
        }
        if (!stageTwo) {
            SetState(1);
            PlayState(_Eye, "right_Two");
            PlayState(_Change, "right_Two");
            co_await engine::WaitSeconds(kStageOneShown);
            LetKeysUp(_currentPwd, /*selectable=*/false);
            co_await engine::WaitSeconds(_interval2);
            co_await engine::WaitSeconds(kWingsFold);
        } else {
            LetKeysUp(_currentPwd, /*selectable=*/false);
            co_await engine::WaitSeconds(_interval2);
            PlayState(_Eye, "right_R");
            co_await engine::WaitSeconds(kEyeShown);
        }
        // Both stages leave this way: the closing animation is awaited first, and the ending runs
        // while input is still held.
        co_await PlayStateSync(_Main, "close");
        EndPuzzle(*this, kEnding);
    }
    // Has to come after the block. Close returns early while input is disabled, and the hold ends
    // with the block.
    Close(/*useAnimation=*/false);
}

engine::Routine S03_StatueBird_L::Replay() {
    const engine::ScopeExit input = GameState::HoldInput(GameState::CreateToken());
    // Taken before the list is cleared, as it picks the pause: 0.3 seconds when pressed keys have
    // to come up, 0.1 when none were down.
    const bool pressed = !_currentPwd.empty();
    LetKeysUp(_currentPwd, /*selectable=*/true);
    co_await engine::WaitSeconds(pressed ? kReplayPauseAfterPresses : kReplayPause);
    _currentPwd.clear();
    _pwd = statue_bird::UsablePwd(StageKeys());
    // The loops walk a copy because `_pwd` is assigned in other methods too, and a change during a
    // wait would invalidate an iteration over the member itself.
    const std::vector<int> song = _pwd;
    for (const int key : song) {
        PlayKey(key, "down");
        co_await engine::WaitSeconds(_interval);
    }
    // The keys go down one by one and stay down; after this wait they all rise together.
    co_await engine::WaitSeconds(_interval3);
    for (const int key : song) {
        PlayKey(key, "up");
    }
    co_await engine::WaitSeconds(_interval2);
}

// Leads from the first stage to the second with input held throughout: navigation, animations, the
// new song, then the grid for the player.
engine::Routine S03_StatueBird_L::StageTwoStart() {
    const engine::ScopeExit input = GameState::HoldInput(GameState::CreateToken());
    if (_navigation1) {
        _navigation1->SetEnabled(false);
    }
    if (_navigation2) {
        _navigation2->SetEnabled(true);
    }
    PlayState(_Eye, "right_L");
    co_await engine::WaitSeconds(kEyeShown);
    PlayState(_Change, "p2");
    co_await engine::WaitSeconds(kStageTwoTurn);
    // Draws a new song in any case. UsablePwd would keep the first stage's song, since keys 0 to 5
    // exist on the full grid too.
    statue_bird::InitPwd(StageKeys());
    _pwd = statue_bird::GetPwd();
    const std::vector<int> song = _pwd;
    for (const int key : song) {
        PlayState(_password2[static_cast<std::size_t>(key)], "down");
        co_await engine::WaitSeconds(_interval);
    }
    co_await engine::WaitSeconds(_interval3);
    for (const int key : song) {
        PlayState(_password2[static_cast<std::size_t>(key)], "up");
    }
    co_await engine::WaitSeconds(_interval2);
    co_await engine::WaitSeconds(kSongAfter);
    // Opens the whole grid, both the diagonal that was dark and the buttons shut by the first
    // stage's presses.
    for (int button = 0; button < kGridButtons; ++button) {
        if (const auto grid = GridButton(button)) {
            grid->SetCanSelect(true);
        }
    }
    // A finished first stage leaves its presses in the list; kept, they would be judged against
    // the new song.
    _currentPwd.clear();
    // OnLoaded routed the keys for the stage of that time, so they are routed again to the second
    // navigation.
    RouteKeys(*this, _navigation2, SongKeys(_lastSelect));
}

void S03_StatueBird_R::Describe(engine::Type<S03_StatueBird_R>& type) {
    type.Base<LittleGamePanel>()
        .Field("_pws", &S03_StatueBird_R::_pws)
        .Field("_animators", &S03_StatueBird_R::_animators)
        .Field("_success", &S03_StatueBird_R::_success)
        .Field("_interval", &S03_StatueBird_R::_interval)
        .Field("_interval2", &S03_StatueBird_R::_interval2)
        .Check(&S03_StatueBird_R::FindMistakes);
}

std::vector<std::string> S03_StatueBird_R::FindMistakes() const {
    std::vector<std::string> mistakes;
    // Ten is the limit because the stored song gives each key a single digit.
    if (_pws.empty() || _pws.size() > 10) {
        mistakes.push_back(fmt::format("_pws needs 1 to 10 keys, has {}", _pws.size()));
    }
    if (_animators.size() != _pws.size()) {
        mistakes.push_back(fmt::format("_animators needs a look for each of the {} keys, has {}",
                                       _pws.size(), _animators.size()));
    }
    if (!_success) {
        mistakes.emplace_back("_success is not set");
    }
    return mistakes;
}

void S03_StatueBird_R::OnCreate() {
    LittleGamePanel::OnCreate();
    _navigation = Owner().GetComponent<UINavigation>();
    for (std::size_t i = 0; i < _pws.size(); ++i) {
        if (_pws[i]) {
            const int key = static_cast<int>(i);
            _pws[i]->OnClickEvt.Connect(*this, [this, key] { OnKeyClick(key); });
        }
    }
}

void S03_StatueBird_R::OnLoaded() {
    LittleGamePanel::OnLoaded();
    // Lets a reopened panel take presses again after a visit that ended with the whole song in.
    _singing = false;
    for (const int key : _currentPwd) {
        if (static_cast<std::size_t>(key) < _animators.size()) {
            PlayState(_animators[static_cast<std::size_t>(key)], "down");
        }
    }
    RouteKeys(*this, _navigation, SongKeys(_lastSelect));
    // The song that the left statue stored serves, unless it names a key that this one lacks.
    _pwd = statue_bird::UsablePwd(static_cast<int>(_pws.size()));
}

void S03_StatueBird_R::OnKeyClick(int key) {
    // Once the whole song is in, its success plays with input free: a key pressed then is past
    // the song's end.
    if (_singing) {
        return;
    }
    const auto index = static_cast<std::size_t>(key);
    _currentPwd.push_back(key);
    if (index < _animators.size()) {
        PlayState(_animators[index], "down");
    }
    if (_pws[index]) {
        _pws[index]->SetCanSelect(false);
    }
    _lastSelect = _pws[index];
    // Decided on the press itself, so the guard already stands when CheckSuccess lets go of input.
    // With a song of three, the third press sets it if all three fit; a wrong third leaves it
    // false, and CheckSuccess then starts the player over.
    if (_currentPwd.size() >= _pwd.size()) {
        _singing = !PressesDiffer(_currentPwd, _pwd);
    }
    StartRoutine(CheckSuccess());
}

// Raises and frees the pressed keys but leaves the list as it is; the mistake branch of
// CheckSuccess clears it afterwards.
void S03_StatueBird_R::LetKeysUp() {
    for (const int key : _currentPwd) {
        const auto index = static_cast<std::size_t>(key);
        if (index < _animators.size()) {
            PlayState(_animators[index], "up");
        }
        if (index < _pws.size() && _pws[index]) {
            _pws[index]->SetCanSelect(true);
        }
    }
}

// The hold covers only the first pause and a mistake. A correct beginning returns after it, and a
// whole song goes on with input free.
engine::Routine S03_StatueBird_R::CheckSuccess() {
    const Token token = GameState::CreateToken();
    {
        const engine::ScopeExit input = GameState::HoldInput(token);
        co_await engine::WaitSeconds(_interval);
        if (PressesDiffer(_currentPwd, _pwd)) {
            LetKeysUp();
            _currentPwd.clear();
            // Without this, a flag left set would make OnKeyClick ignore the next try.
            _singing = false;
            co_await engine::WaitSeconds(_interval2);
            co_return;
        }
    }
    if (_currentPwd.size() < _pwd.size()) {
        co_return;
    }
    // Frees the buttons before the success animation has played, so from here `_singing` alone
    // makes OnKeyClick drop further presses.
    LetKeysUp();
    co_await engine::WaitSeconds(_interval2);
    co_await PlayStateSync(_success, "success");
    EndPuzzle(*this, kEnding);
}

}  // namespace game
