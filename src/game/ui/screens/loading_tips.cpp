/*
 * Shows a random picture and tip while the game loads, and decides when the screen may go. Wait is
 * the routine to await: after a minimum time it either closes the screen itself or starts
 * OpenNextButton and waits for the player. Clicks and keys both end in GoOn, which does nothing
 * until `_allowTime` reaches 1. OnShow sets picture and text, so what SetConfig shows lasts only
 * if it is called afterwards.
 */
#include "game/ui/screens/loading_tips.h"

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"
#include "game/ui/keys/key_button.h"

namespace game {
namespace {

// `choices` must not be empty, as there would be no element to return; OnShow tests for that
// before both calls.
template <class T>
const T& PickFrom(const std::vector<T>& choices) {
    return choices[engine::RandomRange(0, static_cast<int>(choices.size()))];
}

bool ContinueKeyWentDown() {
    const engine::Input& devices = engine::Devices();
    return devices.Keys().WentDown(engine::Key::E) ||
           devices.PadButtonWentDown(engine::PadButton::South) ||
           devices.PadButtonWentDown(engine::PadButton::East);
}

}  // namespace

void LoadingTips::Describe(engine::Type<LoadingTips>& type) {
    type.Base<AdditiveUI>()
        .Field("_sprites", &LoadingTips::_sprites)
        .Field("_tips", &LoadingTips::_tips)
        .Field("_icons", &LoadingTips::_icons)
        .Field("_bg", &LoadingTips::_bg)
        .Field("_text", &LoadingTips::_text)
        .Field("_parent", &LoadingTips::_parent)
        .Field("_default", &LoadingTips::_default)
        .Field("_eButton", &LoadingTips::_eButton)
        .Field("_inputSet", &LoadingTips::_inputSet);
}

void LoadingTips::SetRole(RoleVisibleState state) {
    const auto index = static_cast<std::size_t>(state);
    // Also catches a negative state, which becomes a huge index in the cast. The default icon is
    // hidden only after this test.
    if (index >= _icons.size() || !_icons[index]) {
        Log::Waring(fmt::format("the loading screen has no role icon {}", index), this);
        return;
    }
    _default->SetActive(false);
    GameUtil::CreatePrefab(_icons[index], _parent);
}

void LoadingTips::SetConfig(int loadingConfig, bool isAllowNext) {
    // Without a row the random picture and tip stay, but `isAllowNext` still takes effect.
    if (const auto config = ConfigMgr::Instance().GetConfig<LoadingConfig>(loadingConfig)) {
        _bg->SetSprite(GameUtil::LoadLangObject<engine::Sprite>(config->image));
        _text->SetText(LangMgr::GetValue(config->title));
    }
    AllowNext = isAllowNext;
}

engine::Routine LoadingTips::Wait() {
    constexpr float kLeastSeconds = 4.0f;
    co_await GameUtil::WaitForSeconds(kLeastSeconds);
    // The screen may have been closed or disabled during the wait.
    if (!IsActiveAndEnabled()) {
        co_return;
    }
    // Read only now, so SetConfig can still change it during the first four seconds.
    if (AllowNext) {
        Close(true);
        co_return;
    }
    // Runs beside this routine, which meanwhile watches for `IsNext` or for the screen to go.
    StartRoutine(OpenNextButton());
    while (!IsNext && IsActiveAndEnabled()) {
        co_await engine::NextFrame();
    }
}

void LoadingTips::OnCreate() {
    AdditiveUI::OnCreate();
    // A click closes with the animation, a key or pad button without it.
    _eButton->OnClickEvt.Connect(*this, [this] { GoOn(true); });
}

void LoadingTips::OnShow() {
    AdditiveUI::OnShow();
    if (_sprites.empty()) {
        Log::Waring("the loading screen has no pictures", this);
    } else {
        _bg->SetSprite(PickFrom(_sprites));
    }
    InitText = _text->GetText();
    if (_tips.empty()) {
        Log::Waring("the loading screen has no tips", this);
    } else {
        _text->SetText(WithGlyph(LangMgr::GetValue(PickFrom(_tips))));
    }
    _eButton->Owner().SetActive(false);
}

void LoadingTips::Update() {
    if (ContinueKeyWentDown()) {
        GoOn(false);
    }
}

// Replaces the first braced token only; a tip without braces, or with one left open, comes back
// unchanged.
std::string LoadingTips::WithGlyph(std::string tip) const {
    const std::size_t open = tip.find('{');
    if (open == std::string::npos) {
        return tip;
    }
    const std::size_t close = tip.find('}', open);
    if (close == std::string::npos) {
        Log::Waring(fmt::format("a brace is never closed in the tip '{}'", tip), this);
        return tip;
    }
    // For "Press {Jump} now" the braces are at 6 and 11, so this takes 4 characters from 7:
    // "Jump". It is a copy of its own, which moving `tip` below doesn't disturb.
    const std::string token = tip.substr(open + 1, close - open - 1);
    engine::LogInfo("s===={}", token);
    return InputModeCodeSet::ReplaceToken(std::move(tip), token, _inputSet);
}

engine::Routine LoadingTips::OpenNextButton() {
    // The game is paused while it loads, so the click blocker would be in the button's way.
    if (const auto blocker = engine::FindObject("ClickBlock(Clone)")) {
        blocker->SetActive(false);
    }
    _parent->SetActive(true);
    _eButton->Owner().SetActive(true);
    // Off until the fade is complete, so a half-visible button can't be clicked.
    _eButton->SetEnabled(false);
    const auto button = engine::Ref(_eButton->Owner().GetOrAddComponent<engine::CanvasGroup>());
    button->SetAlpha(0.0f);

    constexpr float kHalfway = 0.5f;
    // First half of the fade: the icon goes from 1 to 0, with 0.5 at `_allowTime` 0.25. The group
    // is looked up each frame and may be missing, as there may be no icon under `_parent`.
    for (_allowTime = 0.0f; _allowTime < kHalfway; co_await engine::NextFrame()) {
        _allowTime += engine::Time::Delta();
        if (const auto icon = _parent->GetComponentInChildren<engine::CanvasGroup>()) {
            icon->SetAlpha(engine::Clamp01((kHalfway - _allowTime) * 2.0f));
        }
    }
    while (_allowTime < 1.0f) {
        // Capped at exactly 1, which ends the button's alpha at 1 and opens the test in GoOn. At
        // 0.75 the alpha is 0.5.
        _allowTime = std::min(1.0f, _allowTime + engine::Time::Delta());
        button->SetAlpha((_allowTime - kHalfway) * 2.0f);
        co_await engine::NextFrame();
    }
    _eButton->SetEnabled(true);
}

void LoadingTips::GoOn(bool useAnimation) {
    // `_allowTime` starts at 0 and only OpenNextButton raises it, so input is ignored during the
    // minimum wait, and throughout if the screen closes by itself.
    if (_allowTime >= 1.0f) {
        Close(useAnimation);
        IsNext = true;
    }
}

}  // namespace game
