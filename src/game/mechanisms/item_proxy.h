#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class Animator;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// An item that lies in the level, to be picked up by `PickUpItemAction`.
class ItemProxy final : public engine::Component {
public:
    /// How the role reaches for it.
    enum class AnimationType { Stand, Squat };

    static void Describe(engine::Type<ItemProxy>& type);

    int ItemId() const { return _itemId; }
    int Count() const { return _count; }
    engine::Ref<engine::Animator> GetAnimator() const { return _animator; }
    AnimationType Animation() const { return _animation; }
    const std::string& AniName() const { return _aniName; }

private:
    void Awake() override;

    int _itemId = 0;  ///< Of the item table.
    int _count = 1;
    engine::Ref<engine::Animator> _animator;  ///< When empty, its own or its children's.
    AnimationType _animation = AnimationType::Stand;
    std::string _aniName = "close";  ///< Played on the object as it is taken.
};

void DescribeEnum(engine::Enum<ItemProxy::AnimationType>& type);

}  // namespace game
