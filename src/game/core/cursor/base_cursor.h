#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"

namespace engine {
class RectTransform;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

/// The root of a cursor's template. Its pivot is the point that it points with.
class BaseCursor : public engine::Component {
public:
    enum class State { Normal, OnPress };

    /// Goes to the input manager's pointer.
    virtual void UpdatePosition();
    virtual void SetState(State state) = 0;

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// A cursor with a sprite for each state.
class ImageCursor final : public BaseCursor {
public:
    static void Describe(engine::Type<ImageCursor>& type);

    void SetState(State state) override;

private:
    void Awake() override;

    engine::Asset<engine::Sprite> _normal;
    engine::Asset<engine::Sprite> _press;
    engine::Ref<engine::UiImage> _image;  ///< Left out, the object's own.
};

}  // namespace game
