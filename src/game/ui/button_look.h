#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class UiImage;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// How a button shows its state: by an image's sprite, by objects or by an animator's state.
enum class ButtonMode { Sprite, Object, Animation };
void DescribeEnum(engine::Enum<ButtonMode>& type);

// A template may leave out any part of a look, so these pass over a target that is missing.

void ShowSprite(engine::Ref<engine::UiImage> image, const engine::Asset<engine::Sprite>& sprite);
void ShowObject(engine::Ref<engine::SceneObject> object, bool shown);
/// Plays the state, if one is waiting, and clears it.
void PlayWaitingState(engine::Ref<engine::Animator> animator, std::string& state);

}  // namespace game
