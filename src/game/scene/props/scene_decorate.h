#pragma once

#include "engine/physics/contacts.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/base_scene_component.h"

namespace engine {
class Animator;
}

namespace game {

/// A decoration that animates when something comes into its area or leaves it.
class SceneDecorate final : public BaseSceneComponent,
                            public ICustomSave,
                            public engine::TriggerListener {
public:
    static void Describe(engine::Type<SceneDecorate>& type);

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool& Triggered() { return _useSave ? _isTriggered : _triggerd; }

    engine::Ref<engine::Animator> _animator;
    bool _triggerOnce = false;
    std::string _enterAnimation;
    bool _startDontTrigger = false;  ///< The next entry is ignored.
    std::string _exitAnimation;
    std::string _enterTrigger;
    bool _useSave = true;
    bool _isTriggered = false;
    bool _triggerd = false;     ///< Stands in for `_isTriggered` without `_useSave`.
    bool _PlayerCheck = false;  ///< Only a role's entry counts.
};

}  // namespace game
