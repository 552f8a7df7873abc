/*
 * Applies a button's look to its image, object or animator.
 */
#include "game/ui/button_look.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"

namespace game {

void DescribeEnum(engine::Enum<ButtonMode>& type) {
    // In the order of the enumerators, as the names are matched by position.
    type.Sequence({"Sprite", "Object", "Animation"});
}

void ShowSprite(engine::Ref<engine::UiImage> image, const engine::Asset<engine::Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

void ShowObject(engine::Ref<engine::SceneObject> object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void PlayWaitingState(engine::Ref<engine::Animator> animator, std::string& state) {
    if (animator && !state.empty()) {
        animator->Play(state);
    }
    // Cleared even without an animator, so a stale state isn't played once one turns up.
    state.clear();
}

}  // namespace game
