#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/data/configs/row_id.h"
#include "game/scene/events/base_event_data_component.h"

namespace engine {
class Animator;
class Sprite;
class UiImage;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class LittleGamePanel;
class UINavigation;
struct CursorSkinConfig;
class UINavigationItem;

enum class LittleGameTriggerEventType { OnClick, OnEnter, OnExit };
void DescribeEnum(engine::Enum<LittleGameTriggerEventType>& type);

/// An event of a hotspot. Its type names it for the designer; a click runs events of any type.
class LittleGameTriggerEventData final : public BaseSceneEventData {
public:
    static void Describe(engine::Type<LittleGameTriggerEventData>& type);

    LittleGameTriggerEventType EventType() const { return _eventType; }
    /// The cursor while it can run; 0 or less shows none.
    int Cursor() const { return _cursor; }

    std::string ToString() const override;

private:
    LittleGameTriggerEventType _eventType = LittleGameTriggerEventType::OnClick;
    RowId<CursorSkinConfig> _cursor;
};

/// A place inside a puzzle panel that the pointer lights up and a click works: it runs the first
/// of its events whose condition holds. The panel's `LittleGameMouseEventEmit` tells it of the
/// pointer, so a pad's game pointer hovers it as well.
class LittleGameTrigger : public BaseEventDataComponent<LittleGameTriggerEventData> {
public:
    using EventData = LittleGameTriggerEventData;
    using EventType = LittleGameTriggerEventType;

    /// What a new highlight over a picture is made from.
    static constexpr std::string_view kHighLightPrefab = "Prefabs/Tips/AddHighLight";

    static void Describe(engine::Type<LittleGameTrigger>& type);

    /// The mouse button has gone down over it.
    void ToClick();
    virtual void OnKeyDown() {}
    virtual void OnKeyUp() {}
    virtual void OnPointerClick() {}
    virtual void OnPointerEnter();
    virtual void UpdateCursor();
    virtual void OnPointerExit();

    /// None while one of its events runs, else the first whose condition holds.
    std::shared_ptr<EventData> FindCanDoingAction() const;
    void SetEnable(bool value);
    bool IsEnabled() const { return _isEnabled; }
    bool IsEnter() const { return _isEnter; }
    int GetPriority() const { return _priority; }
    void UpdateHighObj();
    void CloseAddLight();

    std::string_view EventTitle() const override { return "事件"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnActionStart(BaseSceneEventData& event) override;
    void OnActionEnd(BaseSceneEventData& event, bool success) override;

private:
    bool IsPanelWarking() const;
    void ShowHighObjs(bool shown);
    void SetSkeletalAlpha(float alpha);
    engine::Ref<engine::SceneObject> MakeHighLight(engine::UiImage& over);
    void FollowNavigationFocus(bool focused);
    engine::Routine ExitAfterClick();
    engine::Routine ReplayEnter();

    engine::Ref<engine::UiImage> _view;
    std::vector<engine::Ref<engine::UiImage>> _views;
    engine::Asset<engine::Sprite> _highSp;
    std::string _highAni;
    std::string _normalAni;
    engine::Ref<engine::SceneObject> _highObj;
    bool _AddHighObj = false;
    bool _Skeletal = false;
    bool _disableCloseLittleGame = false;
    std::string _focusSound;
    int _priority = 0;
    engine::Ref<UINavigationItem> _targetUINavItem;
    engine::Ref<UINavigation> _targetUINav;

    std::shared_ptr<const engine::Sprite> _normalSp;
    std::vector<engine::Ref<engine::SceneObject>> _highObjs;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<LittleGamePanel> _game;
    bool _isEnabled = true;
    bool _isSetCursor = false;
    bool _isEnter = false;
    bool _initIn = false;
};

}  // namespace game
