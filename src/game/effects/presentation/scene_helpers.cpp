/*
 * Small scene components that share no state and act on their own owners or on objects they refer
 * to. One switches between two objects as it wakes, one adds up game time and then destroys its
 * owner, one hides its owner at once, and one only carries a note. The Describe functions register
 * fields and methods by name with the engine.
 */
#include "game/effects/presentation/scene_helpers.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/boot/main_game.h"
#include "game/core/game_util.h"

namespace game {

void PlatformObject::Describe(engine::Type<PlatformObject>& type) {
    type.Field("_mobile", &PlatformObject::_mobile)
        .Field("_pc", &PlatformObject::_pc)
        .Method("ToMobile", &PlatformObject::ToMobile)
        .Method("ToPC", &PlatformObject::ToPC);
}

void PlatformObject::Awake() {
    if (GameUtil::IsMobile()) {
        ToMobile();
    } else {
        ToPC();
    }
}

void PlatformObject::ToMobile() {
    // Either reference may be empty; the other object is still switched.
    if (_mobile) {
        _mobile->SetActive(true);
    }
    if (_pc) {
        _pc->SetActive(false);
    }
}

void PlatformObject::ToPC() {
    if (_mobile) {
        _mobile->SetActive(false);
    }
    if (_pc) {
        _pc->SetActive(true);
    }
}

void EffectAutoDestroy::Describe(engine::Type<EffectAutoDestroy>& type) {
    type.Field("_destroyTime", &EffectAutoDestroy::_destroyTime)
        .Field("_time", &EffectAutoDestroy::_time);
}

void EffectAutoDestroy::Update() {
    // The test comes before the addition, so the owner goes one update after the time is reached:
    // with _destroyTime 1.0 and steps of 0.5, two updates bring _time to 1.0 and the third
    // destroys. A time of 0 destroys at the first update.
    if (_time < _destroyTime) {
        _time += MainGame::DeltaTime();
    } else {
        engine::Destroy(Owner());
    }
}

void Mirror::Describe(engine::Type<Mirror>& type) {
    type.Field("_color", &Mirror::_color)
        .Field("_mask", &Mirror::_mask)
        .Field("_reflect", &Mirror::_reflect)
        .Field("_reflectIntensity", &Mirror::_reflectIntensity)
        .Field("_sortLayer", &Mirror::_sortLayer)
        .Field("_sortIndex", &Mirror::_sortIndex)
        .Field("_render", &Mirror::_render)
        .Field("_camera", &Mirror::_camera)
        .Field("_renderTexture", &Mirror::_renderTexture);
}

std::vector<std::string> Mirror::GetSortLayer() {
    std::vector<std::string> names;
    for (const std::string_view name : engine::EnumOf<engine::SortingLayer>().Names()) {
        names.emplace_back(name);
    }
    return names;
}

void Mirror::Awake() {
    // This switches off the whole object, not just this component.
    Owner().SetActive(false);
}

void Remark::Describe(engine::Type<Remark>& type) {
    type.Field("RemarkInfo", &Remark::RemarkInfo);
}

}  // namespace game
