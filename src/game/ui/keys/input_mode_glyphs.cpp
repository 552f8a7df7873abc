/*
 * Chooses between the keyboard, PS4, Xbox and phone variants of a key's look, for images, whole
 * objects and tokens inside text. The two components refresh when they are enabled and again on
 * each input mode change until they are disabled, and both choose through ForDevice, where a phone
 * overrides the input mode. InputModeCodeSet has no phone variant, so it goes straight to ForMode.
 * It listens to nothing: a text keeps the glyphs it was given until its caller runs ReplaceToken
 * on the source text again.
 */
#include "game/ui/keys/input_mode_glyphs.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"

namespace game {
namespace {

template <class T>
T ForMode(InputModeEnum mode, const T& keyboard, const T& ps4, const T& xbox) {
    // A mode other than Xbox and PS4 falls to the keyboard variant.
    return mode == InputModeEnum::Xbox ? xbox : mode == InputModeEnum::PS4 ? ps4 : keyboard;
}

template <class T>
T ForDevice(const T& keyboard, const T& ps4, const T& xbox, const T& mobile) {
    return GameUtil::IsMobile()
               ? mobile
               : ForMode(GameInputManager::Instance().InputMode(), keyboard, ps4, xbox);
}

}  // namespace

void InputModeImage::Describe(engine::Type<InputModeImage>& type) {
    type.Field("_target", &InputModeImage::_target)
        .Field("_keyboard", &InputModeImage::_keyboard)
        .Field("_ps4", &InputModeImage::_ps4)
        .Field("_xbox", &InputModeImage::_xbox)
        .Field("_mobile", &InputModeImage::_mobile)
        .Field("_keyboard2", &InputModeImage::_keyboard2)
        .Field("_ps42", &InputModeImage::_ps42)
        .Field("_xbox2", &InputModeImage::_xbox2)
        .Field("_mobile2", &InputModeImage::_mobile2)
        .Field("UseMode2", &InputModeImage::UseMode2);
}

void InputModeImage::Refresh() {
    if (!_target) {
        return;
    }
    const Glyph glyph = UseMode2 ? ForDevice(_keyboard2, _ps42, _xbox2, _mobile2)
                                 : ForDevice(_keyboard, _ps4, _xbox, _mobile);
    // Off a phone, an empty glyph leaves the image with the sprite it already has.
    if (glyph) {
        _target->SetSprite(glyph);
    } else if (GameUtil::IsMobile()) {
        _target->Owner().SetActive(false);
    }
    // This must follow SetSprite, or the size would come from the previous sprite.
    _target->SetNativeSize();
}

void InputModeImage::OnEnable() {
    AddGlobalEvent(EventList::OnInputModeChanged, [this] { Refresh(); });
    Refresh();
}

void InputModeGameObject::Describe(engine::Type<InputModeGameObject>& type) {
    type.Field("_keyboard", &InputModeGameObject::_keyboard)
        .Field("_ps4", &InputModeGameObject::_ps4)
        .Field("_xbox", &InputModeGameObject::_xbox)
        .Field("_mobile", &InputModeGameObject::_mobile);
}

void InputModeGameObject::OnEnable() {
    AddGlobalEvent(EventList::OnInputModeChanged, [this] { Refresh(); });
    Refresh();
}

void InputModeGameObject::Refresh() {
    const engine::Ref<engine::SceneObject> shown = ForDevice(_keyboard, _ps4, _xbox, _mobile);
    // Objects are compared with the chosen one, not slot by slot with the mode. If _ps4 and _xbox
    // hold the same object, a test by slot in PS4 mode would show it at _ps4 and hide it again at
    // _xbox.
    for (const engine::Ref<engine::SceneObject>& object : {_keyboard, _ps4, _xbox, _mobile}) {
        ShowObject(object, object == shown);
    }
}

void InputModeCodeSet::Describe(engine::Type<InputModeCodeSet>& type) {
    type.Field("ID", &InputModeCodeSet::ID)
        .Field("Name", &InputModeCodeSet::Name)
        .Field("_keyboard", &InputModeCodeSet::_keyboard)
        .Field("_ps4", &InputModeCodeSet::_ps4)
        .Field("_xbox", &InputModeCodeSet::_xbox);
}

int InputModeCodeSet::SpriteIndex(InputModeEnum mode) const {
    return ForMode(mode, _keyboard, _ps4, _xbox);
}

std::string InputModeCodeSet::ReplaceToken(std::string text, std::string_view token,
                                           std::span<const InputModeCodeSet> sets) {
    const auto set = std::ranges::find(sets, token, &InputModeCodeSet::ID);
    const int index =
        set == sets.end() ? 0 : set->SpriteIndex(GameInputManager::Instance().InputMode());
    // Doubled braces are literal in fmt, so the token "Jump" gives "{Jump}".
    const std::string braced = fmt::format("{{{}}}", token);
    const std::string glyph = fmt::format("<sprite={}>", index);
    // The search resumes at the glyph just written. That holds no brace, so it cannot match again
    // and the loop ends.
    for (std::size_t at = text.find(braced); at != std::string::npos; at = text.find(braced, at)) {
        text.replace(at, braced.size(), glyph);
    }
    return text;
}

}  // namespace game
