#include "game/ui/hud/room_title.h"

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/scene_name.h"

namespace game {

void RoomTitle::Describe(engine::Type<RoomTitle>& type) {
    type.Field("_together", &RoomTitle::_together)
        .Field("_seconds", &RoomTitle::_seconds)
        .Field("_fadeSeconds", &RoomTitle::_fadeSeconds);
}

void RoomTitle::Awake() {
    _text = Owner().GetComponent<engine::Text>();
    // A group of its own on each, so that none that another fade or animation drives is taken.
    _groups.push_back(Owner().AddComponent<engine::CanvasGroup>());
    for (const engine::Ref<engine::SceneObject>& other : _together) {
        if (other) {
            _groups.push_back(other->AddComponent<engine::CanvasGroup>());
        }
    }
    SetAlpha(0.0f);
}

void RoomTitle::LateUpdate() {
    const std::string& name = _text ? _text->GetText() : _shownName;
    if (name != _shownName) {
        _shownName = name;
        _age = 0.0f;
    } else {
        _age += engine::Time::UnscaledDelta();
    }
    // A place card that names the room on coming in is news enough; the same name beside it
    // would say it twice.
    if (GameUI::IsShown<SceneName>()) {
        _age = _seconds + _fadeSeconds;
    }
    if (_shownName.empty()) {
        SetAlpha(0.0f);
        return;
    }
    const float fading = _fadeSeconds > 0.0f ? (_age - _seconds) / _fadeSeconds : _age - _seconds;
    SetAlpha(1.0f - std::clamp(fading, 0.0f, 1.0f));
}

void RoomTitle::SetAlpha(float alpha) {
    for (const engine::Ref<engine::CanvasGroup>& group : _groups) {
        if (group && group->Alpha() != alpha) {
            group->SetAlpha(alpha);
        }
    }
}

}  // namespace game
