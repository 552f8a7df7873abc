/*
 * Runs a prompt bubble through an open, hover, click and close cycle driven by its animator. Show
 * and Hide flip one shown flag and return early when nothing would change. Timed steps go through
 * PlayThen, which plays a state and starts a routine that calls back when the state ends. One
 * handle holds the current wait, so starting something new first stops the old one. Meanwhile
 * LateUpdate moves the body over its target in the level.
 */
#include "game/scene/props/tips_obj.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/main_context.h"
#include "game/ui/keys/input_mode_glyphs.h"

namespace game {
namespace {

std::vector<engine::Ref<InputModeImage>> GlyphsBelow(const engine::SceneObject& object) {
    return object.GetComponentsInChildren<InputModeImage>(engine::Inactive::Include);
}

// Sprite names get a suffix under a parent named "high": "Q_M" loads "Sprites/ItemIcon/Q_M_hight"
// there and "Sprites/ItemIcon/Q_M" elsewhere.
void GiveSecondSprites(InputModeImage& glyph) {
    const auto parent = glyph.Owner().Parent();
    const bool isHigh = parent && parent->Name() == "high";
    const auto load = [isHigh](std::string_view name) {
        return GameUtil::GetSprite(
            fmt::format("Sprites/ItemIcon/{}{}", name, isHigh ? "_hight" : ""));
    };
    glyph._keyboard2 = glyph._mobile2 = load("Q_M");
    glyph._ps42 = load("F_P");
    glyph._xbox2 = load("F_X");
}

}  // namespace

void TipsObj::Describe(engine::Type<TipsObj>& type) {
    type.Field("_animator", &TipsObj::_animator)
        .Field("_title", &TipsObj::_title)
        .Field("_body", &TipsObj::_body);
}

void TipsObj::Show(int title, Callback onTap, bool direct) {
    // A bubble that is already shown keeps its title and callback; the new arguments are dropped.
    if (std::exchange(_curState, true)) {
        return;
    }
    _callback = std::move(onTap);
    if (_title) {
        _title->SetText(title == 0 ? "" : LangMgr::GetValue(title));
        _title->Owner().SetActive(title != 0);
    }
    _isHidding = false;
    // Cancels a close that is still playing, whose callback would otherwise deactivate the bubble
    // just shown.
    _wait.Stop();
    Owner().SetActive(true);
    if (!direct) {
        PlayThen("open", {});
    }
}

void TipsObj::Hide(bool direct) {
    if (!std::exchange(_curState, false)) {
        return;
    }
    _isHidding = true;
    _wait.Stop();
    // PlayThen starts no wait on an inactive object, so its callback would never come; such a
    // bubble is switched off at once.
    if (direct || !Owner().IsActiveInHierarchy()) {
        return Owner().SetActive(false);
    }
    PlayThen("close", [this] {
        _isHidding = false;
        Owner().SetActive(false);
    });
}

void TipsObj::SetButtonE() {
    for (const auto& glyph : GlyphsBelow(Owner())) {
        glyph->UseMode2 = false;
        glyph->Refresh();
    }
}

void TipsObj::SetButtonQ() {
    for (const auto& glyph : GlyphsBelow(Owner())) {
        // Sprites already set on the glyph are kept; the defaults are loaded only where the
        // keyboard one is missing.
        if (!glyph->_keyboard2) {
            GiveSecondSprites(*glyph);
        }
        glyph->UseMode2 = true;
        glyph->Refresh();
    }
}

void TipsObj::StandOver(engine::Ref<engine::Transform> object, engine::Vec2 offset) {
    _object = object;
    _offset = offset;
}

engine::Rect TipsObj::Bounds() const {
    if (!_curState || !_body || !Owner().IsActiveInHierarchy()) {
        return {};
    }
    // Stays unset until the first non-empty part, so no default rectangle enters the union.
    std::optional<engine::Rect> bounds;
    for (const auto& rect : _body->Owner().GetComponentsInChildren<engine::RectTransform>()) {
        const engine::Rect part = rect->WorldBounds();
        if (!part.IsEmpty()) {
            bounds = bounds ? bounds->Union(part) : part;
        }
    }
    return bounds.value_or(engine::Rect{});
}

void TipsObj::LateUpdate() {
    const MainContext& context = MainContext::Instance();
    const auto parent = Owner().Parent();
    if (!_body || !_object || !parent || !context.GameCamera()) {
        return;
    }
    const engine::Vec2 onScreen =
        context.GameCamera()->WorldToScreen(engine::Vec2(_object->Position()) + _offset);
    const engine::Vec2 onCanvas = context.Canvas()->ScreenToWorld(onScreen);
    // The point is in the parent's space but is set as the body's local position. With the body
    // directly under an unscaled, unrotated bubble at (0, 30), a point of (100, 50) ends up at
    // (100, 80).
    _body->SetLocalPosition(parent->GetTransform().InverseTransformPoint(onCanvas));
}

void TipsObj::OnPointerClick(engine::UiPointerEvent& /*event*/) {
    if (!_isHidding) {
        // A second tap during the click animation restarts the wait, so the callback runs once,
        // not twice.
        _wait.Stop();
        PlayThen("click", _callback);
    }
}

void TipsObj::PlayUnlessHiding(std::string_view state) {
    if (!_isHidding) {
        _animator->Play(state);
    }
}

void TipsObj::PlayThen(std::string state, Callback onEnd) {
    _animator->Play(state);
    if (Owner().IsActiveInHierarchy()) {
        _wait = StartRoutine(WaitForEnd(std::move(state), std::move(onEnd)));
    }
}

// Ends when the state has played through or the animator has left it, and calls back in both
// cases. Two frames pass before the first check.
engine::Routine TipsObj::WaitForEnd(std::string state, Callback onEnd) {
    co_await engine::NextFrame();
    do {
        co_await engine::NextFrame();
    } while (_animator->IsInState(state) && _animator->CurrentState().normalizedTime < 1.0f);
    // Cleared before the callback, which may start a new wait; clearing afterwards would lose that
    // handle.
    _wait = {};
    if (onEnd) {
        onEnd();
    }
}

}  // namespace game
