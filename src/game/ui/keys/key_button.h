#pragma once

#include "engine/object/signal.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/base_mono.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/button_look.h"
#include "game/ui/keys/key_direction.h"

namespace game {

class BaseUI;
class FocusUI;

/// A button that is bound to a key. It clicks when the key or the pointer that pressed it is
/// released. Outside a panel it hears no keys; the pointer always works.
class KeyButton final : public BaseMono,
                        public engine::PointerHoverHandler,
                        public engine::PointerPressHandler {
public:
    enum class PageDirection { Previous, Next };

    static void Describe(engine::Type<KeyButton>& type);

    bool IsMove() const { return _key == KeyType::Move; }
    bool IsReadPageMove() const { return _key == KeyType::ReadPageMove; }
    bool IsSprite() const { return _buttonMode == ButtonMode::Sprite; }
    bool IsObject() const { return _buttonMode == ButtonMode::Object; }
    bool IsAnimation() const { return _buttonMode == ButtonMode::Animation; }

    /// A gray button does not click.
    void SetGray(bool gray);

    engine::Signal<> OnClickEvt;
    bool BanInput = false;  ///< Keys count even while input is disabled.

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override { PlayWaitingState(_targetAnimator, _curAnimation); }
    void OnDisable() override { RemoveGlobalEvent(); }

    void OnPointerEnter(engine::UiPointerEvent& event) override;
    void OnPointerExit(engine::UiPointerEvent& event) override;
    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerUp(engine::UiPointerEvent& event) override;

    void OnKey(const KeyEventData& key);
    bool TakesKeys() const;
    /// A panel that blocks those below lies over its own.
    bool IsCovered() const;
    bool GoesItsWay(const KeyEventData& key) const;
    void SetDown(bool down);

    void UpdateState();
    void PlaySounds();
    template <class T>
    const T& Pick(const T& normal, const T& high, const T& press, const T& gray) const;

    KeyType _key = KeyType::Move;
    bool _useGameKey = false;
    Diection _diection = Diection::Left;
    PageDirection _pageDirection = PageDirection::Previous;
    ButtonMode _buttonMode = ButtonMode::Sprite;

    engine::Ref<engine::Animator> _targetAnimator;
    std::string _normalAnimation;
    std::string _highAnimation;
    std::string _pressAnimation;
    std::string _grayAnimation;
    std::string _curAnimation;  ///< Waits for the next update.

    engine::Ref<engine::UiImage> _targetSpriteRender;
    engine::Asset<engine::Sprite> _normalSprite;
    engine::Asset<engine::Sprite> _highSprite;
    engine::Asset<engine::Sprite> _pressSprite;
    engine::Asset<engine::Sprite> _graySprite;

    engine::Ref<engine::SceneObject> _normalObj;  ///< Never switched: the others cover it.
    engine::Ref<engine::SceneObject> _highObj;
    engine::Ref<engine::SceneObject> _pressObj;
    engine::Ref<engine::SceneObject> _grayObj;

    std::string _downSound;
    std::string _enterSound;

    engine::Ref<BaseUI> _panel;
    engine::Ref<FocusUI> _baseUI;
    bool _isEnter = false;
    bool _isDown = false;
    bool _isGray = false;
    bool _lastDown = false;  ///< These two are as they were last sounded.
    bool _lastEnter = false;
};

void DescribeEnum(engine::Enum<KeyButton::PageDirection>& type);

}  // namespace game
