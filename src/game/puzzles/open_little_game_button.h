#pragma once

#include "game/core/base_mono.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Animator;
}

namespace game {

class NavigationButton;
struct KeyEventData;

/// A button inside a puzzle that opens a nested puzzle by one list and closes it by another. It
/// takes clicks and the R key only once its owner has made it available (`ToOpen`).
class OpenLittleGameButton final : public BaseMono, public ICustomSave {
public:
    static void Describe(engine::Type<OpenLittleGameButton>& type);

    /// Available, with its opening animation.
    void ToOpen();
    void ToClose();

    bool InOpen() const { return _inOpen; }
    bool Available() const { return IsOpen; }

    /// Its owner saves it; it saves whether it is available.
    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnUIKey(const KeyEventData& key);
    engine::Routine Opening();

    engine::Ref<engine::Animator> _selectWatchAnim;
    engine::Ref<NavigationButton> _button;
    ActionList OpenLittleGame;
    ActionList CloseLittleGame;
    bool IsRight = false;
    float curLeftTime = -1.0f;
    bool IsOpen = false;
    bool _inOpen = false;  ///< The R key opened the nested puzzle, which it has not closed yet.
};

}  // namespace game
