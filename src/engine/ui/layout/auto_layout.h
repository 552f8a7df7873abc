#pragma once

// Automatic layout: groups place their children and fitters size their own object. It is done
// once a frame where something has changed, widths first, since a text's height follows its width.

#include "engine/ui/ui_component.h"

namespace engine {

/// Content that knows how much room it wants.
class Measurable {
public:
    virtual float PreferredLength(Axis axis) const = 0;

protected:
    ~Measurable() = default;
};

/// The room that an object wants: what its `LayoutElement` says, or else what its content does.
std::optional<float> FindPreferredLength(const SceneObject& object, Axis axis);

/// Has the layout that the object takes part in, if any, done again before the frame is drawn.
void InvalidateLayout(SceneObject& object);

/// Does that layout at once, for code that must read the result.
void LayOutNow(SceneObject& object);

/// A component that has a say in the layout.
class LayoutComponent : public UiComponent {
protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate();
};

/// Tells a layout group or a fitter how to treat this object.
class LayoutElement final : public LayoutComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    std::optional<float> PreferredLength(Axis axis) const {
        return axis == kHorizontal ? _width : _height;
    }
    void SetPreferredWidth(std::optional<float> width);
    void SetPreferredHeight(std::optional<float> height);

    /// Its share of the room that is left over in a row or a column.
    float Flexible() const { return _flexible; }

    /// Whether its parent's group leaves it alone.
    bool IsIgnored() const { return _ignored; }

private:
    std::optional<float> _width;
    std::optional<float> _height;
    float _flexible = 0.0f;
    bool _ignored = false;
};

/// Sizes its object to its content: a text, a layout group or a `LayoutElement`.
class SizeFitter final : public LayoutComponent {
public:
    static void Describe(Type<SizeFitter>& type);

    void Fit(Axis axis);

private:
    bool _width = false;
    bool _height = false;
};

/// Places its active children that have a rectangle.
class LayoutGroup : public LayoutComponent, public Measurable {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Sizes and places the children along one axis, and lays out what is inside them.
    void Arrange(Axis axis);

protected:
    using Items = std::vector<RectTransform*>;

    /// The length that the items take together, without the padding.
    virtual float Measure(const Items& items, Axis axis) const = 0;
    virtual void Place(const Items& items, Axis axis) = 0;

    /// The length inside the padding.
    float Room(Axis axis) const;

    /// How far from the left or the top something of that length begins, as the group aligns it.
    float AlignedOffset(Axis axis, float length) const;

    /// `offset` counts from the left or the top, inside the padding.
    void PlaceItem(RectTransform& item, Axis axis, float offset, float length) const;

private:
    float PreferredLength(Axis axis) const final;
    Items CollectItems() const;

    Insets _padding;
    Anchors _alignment = Anchors::At({0.0f, 1.0f});
};

}  // namespace engine
