#pragma once

#include "engine/object/component.h"

namespace engine {
class CanvasGroup;
struct Rect;
}  // namespace engine

namespace game {

/// Fades what it sits on, the quest list, while a prompt of the level stands over it, so that
/// the prompt can be read; it comes back once the prompt has moved away or gone.
class ClearOfPrompts final : public engine::Component {
public:
    static void Describe(engine::Type<ClearOfPrompts>& type);

private:
    void Awake() override;
    void LateUpdate() override;

    bool IsUnderAPrompt() const;

    engine::Ref<engine::CanvasGroup> _group;
    float _fadedAlpha = 0.2f;
    float _fadeSeconds = 0.2f;
};

}  // namespace game
