/*
 * Plays a timed title card. Initialize starts Run, which fades the master volume, holds input for
 * most of the given time, brings up a transition and ends in Close, where the callback is called.
 * OnShow takes UI mode, and Close, OnHidden and OnDestroy each give it back, whichever comes
 * first. Two flags, `_holdsUiMode` and `_hasLoweredVolume`, record what the card still has to
 * undo.
 */
#include "game/ui/screens/chapter_load_panel.h"

#include "engine/object/describe.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/sound/sound_mgr.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/transition_panel.h"

namespace game {
namespace {

void SetLocalX(const engine::RectTransform& rect, float x) {
    engine::Transform& transform = rect.GetTransform();
    transform.SetLocalPosition(engine::Vec2(x, transform.LocalPosition().y));
}

}  // namespace

void ChapterLoadPanel::Describe(engine::Type<ChapterLoadPanel>& type) {
    type.Base<AdditiveUI>()
        .Field("ChapterNumber", &ChapterLoadPanel::ChapterNumber)
        .Field("NumL", &ChapterLoadPanel::NumL)
        .Field("NumR", &ChapterLoadPanel::NumR)
        .Field("ChapterName", &ChapterLoadPanel::ChapterName)
        .Field("NameL", &ChapterLoadPanel::NameL)
        .Field("NameR", &ChapterLoadPanel::NameR)
        .Field("NameM", &ChapterLoadPanel::NameM);
}

std::string ChapterLoadPanel::NameFor(int chapterId) {
    return fmt::format("ChapterLoading/ChapterLoad_{}", chapterId);
}

void ChapterLoadPanel::Initialize(float time, std::function<void()> callback) {
    _callback = std::move(callback);
    _duration = time;
    StartRoutine(Run());
}

void ChapterLoadPanel::Close() {
    LeaveUiMode();
    // The member is emptied before the call, so the callback runs at most once even if it leads
    // back into Close.
    if (const auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
    ResumeVolumes();
    Close(true);
}

void ChapterLoadPanel::OnShow() {
    constexpr float kMusicFadeSeconds = 2.0f;
    AdditiveUI::OnShow();
    // Takes UI mode only if the card doesn't hold it yet, so that each SetUIMode is matched by one
    // RemoveUIMode in LeaveUiMode.
    if (!std::exchange(_holdsUiMode, true)) {
        GameInputManager::Instance().SetUIMode();
    }
    CursorManager::Instance().RestUntilMouseMoves();
    SoundMgr::Instance().ClearBackground(kMusicFadeSeconds);
}

void ChapterLoadPanel::OnHidden() {
    AdditiveUI::OnHidden();
    LeaveUiMode();
    ResumeVolumes();
}

void ChapterLoadPanel::OnDestroy() {
    LeaveUiMode();
    // ResumeVolumes clears the flag, so this acts only for a card destroyed with the volume still
    // lowered.
    if (_hasLoweredVolume && !engine::Application::Current().IsShuttingDown()) {
        ResumeVolumes();
    }
    AdditiveUI::OnDestroy();
}

void ChapterLoadPanel::Update() {
    constexpr float kOrnamentGap = 45.0f;
    // Half the number's width plus the gap: a width of 200 puts the ornaments at -145 and 145.
    // Worked out each frame, so they follow the number when its width changes.
    const float reach = ChapterNumber->Width() / 2.0f + kOrnamentGap;
    SetLocalX(*NumL, -reach);
    SetLocalX(*NumR, reach);

    constexpr float kWidestShortName = 375.0f;
    constexpr float kRuleOverhang = 139.0f;
    constexpr float kRuleGap = 15.0f;
    constexpr float kRuleHeight = 5.0f;
    // Names up to 375 wide keep the template's rule. A name 400 wide gets a rule of 539, and each
    // half is 539 / 2 - 15 = 254.5; the halves are measured from `NameM`, so it must be resized
    // first.
    if (ChapterName->Width() > kWidestShortName) {
        NameM->SetSize({ChapterName->Width() + kRuleOverhang, kRuleHeight});
        const engine::Vec2 half(NameM->Width() / 2.0f - kRuleGap, kRuleHeight);
        NameL->SetSize(half);
        NameR->SetSize(half);
    }
}

engine::Routine ChapterLoadPanel::Run() {
    constexpr float kSecondsOfFading = 1.5f;
    constexpr float kFadeInSeconds = 0.5f;
    constexpr float kCoveredSeconds = 2.5f;
    co_await SilenceMaster();
    // Not held as the panel: the end of its opening animation would let go of it.
    engine::ScopeExit input = GameState::HoldInput();
    // The 1.5 s taken off are the second spent in SilenceMaster and the half second of the
    // transition below. With the default of 8 that makes 1 + 6.5 + 0.5 = 8.
    co_await engine::WaitSeconds(_duration - kSecondsOfFading);

    const auto transition = GameUI::Show("TransitionPanel_2").As<TransitionPanel>();
    if (transition) {
        transition->ChangeToSlowly();
    }
    // Waits even if no transition came up, so the card's total time stays the same.
    co_await engine::WaitSeconds(kFadeInSeconds);
    if (transition) {
        transition->ToClose(kCoveredSeconds);
    }
    // Input is released before Close, so the callback runs without the hold.
    input.RunNow();
    Close();
}

engine::Routine ChapterLoadPanel::SilenceMaster() {
    constexpr int kSteps = 10;
    constexpr float kSecondsPerStep = 0.1f;
    _hasLoweredVolume = true;
    for (int left = kSteps - 1; left >= 0; --left) {
        // Goes 0.9, 0.8 and so on down to 0. The cast matters: integer division would give 0 at
        // the first step.
        SoundMgr::Instance().Master().SetVolume(static_cast<float>(left) / kSteps);
        co_await GameUtil::WaitForSeconds(kSecondsPerStep);
    }
}

void ChapterLoadPanel::ResumeVolumes() {
    _hasLoweredVolume = false;
    SoundMgr::Instance().ResumeAllVolum();
}

void ChapterLoadPanel::LeaveUiMode() {
    if (std::exchange(_holdsUiMode, false)) {
        GameInputManager::Instance().RemoveUIMode();
    }
}

}  // namespace game
