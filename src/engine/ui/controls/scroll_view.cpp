/*
 * Scrolls a content rectangle inside a viewport and keeps the bars and listeners in step with it.
 * Drags, the wheel, the bars and SetPosition move the content through MoveContent, which holds it
 * to the allowed range. The `laidOut` signal runs Settle, which lets the content coast, shows the
 * result on the bars and reports a changed position. Content and viewport are compared by their
 * lower left corners, in the viewport's space.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/auto_layout.h"
#include "engine/ui/ui_updater.h"

namespace engine {

namespace {

/// Lengths below this are rounding errors.
constexpr float kNegligible = 0.01f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("horizontalBar", &ScrollView::_horizontalBar)
        .Field("verticalBar", &ScrollView::_verticalBar)
        .Field("hideIdleBars", &ScrollView::_hideIdleBars)
        .Field("wheelStep", &ScrollView::_wheelStep)
        .Field("onScrolled", &ScrollView::_onScrolled)
        .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

void ScrollView::SetVerticalBar(Ref<Scrollbar> bar) {
    if (_verticalBar) {
        _verticalBar->changed.Disconnect(*this);
    }
    _verticalBar = bar;
    if (IsAwake()) {
        ListenToBars();
    }
}

Vec2 ScrollView::Position() const {
    Vec2 position(0.0f, 1.0f);
    if (!_content) {
        return position;
    }
    const Vec2 overflow = Overflow();
    // How much lies hidden to the left and below. If content 300 high starts 50 below a view 100
    // high, the vertical position is 50 / 200 = 0.25.
    const Vec2 hidden = Viewport().LocalRect().min - ContentBounds().min;
    for (const Axis axis : kBothAxes) {
        if (overflow[axis] > kNegligible) {
            position[axis] = Clamp01(hidden[axis] / overflow[axis]);
        }
    }
    return position;
}

void ScrollView::SetPosition(Axis axis, float position) {
    if (!_content) {
        return;
    }
    // The overflow depends on the content's size, which may be out of date until it is laid out.
    LayOutNow(_content->Owner());
    const Vec2 wanted = Viewport().LocalRect().min - Overflow() * Clamp01(position);
    Vec2 offset;
    offset[axis] = wanted[axis] - ContentBounds().min[axis];
    if (std::abs(offset[axis]) > kNegligible) {
        _velocity = {};
        MoveContent(offset);
    }
}

void ScrollView::OnEnable() {
    ListenToBars();
    Service<UiUpdater>().laidOut.Connect(*this, [this] { Settle(); });
}

void ScrollView::OnDisable() {
    Service<UiUpdater>().laidOut.Disconnect(*this);
    _grip.reset();
    _velocity = {};
}

void ScrollView::OnBeginDrag(UiPointerEvent& event) {
    if (event.IsLeft()) {
        UiPointerEvent press = event;
        // Gripped where the press was, so the first OnDrag also covers the way the pointer went
        // before the drag began.
        press.position = event.pressPosition;
        _grip = press.LocalPosition(Viewport().Owner());
    }
}

void ScrollView::OnDrag(UiPointerEvent& event) {
    if (event.IsLeft() && _grip && _content) {
        const Vec2 at = event.LocalPosition(Viewport().Owner());
        const Vec2 offset = at - *std::exchange(_grip, at);
        _dragged += offset;
        MoveContent(offset);
    }
}

void ScrollView::OnEndDrag(UiPointerEvent& event) {
    if (event.IsLeft()) {
        _grip.reset();
    }
}

void ScrollView::OnScroll(UiPointerEvent& event) {
    if (_content) {
        // Without vertical scrolling the wheel's y works sideways: a scroll of (0, -1) becomes x =
        // 1, which moves the content 80 to the left at the default step.
        const Vec2 notches = _vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0.0f);
        _velocity = {};
        MoveContent(-notches * _wheelStep);
    }
}

Rect ScrollView::ContentBounds() const {
    // Local poses alone, so that it holds while a panel is scaled down to nothing.
    Rect bounds = _content->LocalRect();
    // Climbs from the content to just below the viewport, applying each object's scale and
    // position. Rotation is not taken into account.
    for (Ref<SceneObject> it = _content->Owner(); it && it != Ref(Viewport().Owner());
         it = it->Parent()) {
        const Vec2 scale = it->GetTransform().LocalScale();
        const Vec2 origin = it->GetTransform().LocalPosition();
        bounds = Affine{{scale.x, 0.0f}, {0.0f, scale.y}, origin}.TransformBounds(bounds);
    }
    return bounds;
}

Vec2 ScrollView::Overflow() const {
    return ContentBounds().Size() - Viewport().Size();
}

void ScrollView::MoveContent(Vec2 offset) {
    const Rect view = Viewport().LocalRect();
    const Vec2 from = ContentBounds().min;
    const Vec2 overflow = Overflow();
    Vec2 anchored = _content->AnchoredPosition();
    for (const Axis axis : kBothAxes) {
        // Larger content may leave no gap: 300 in a view from 0 to 100 keeps its lower edge
        // between -200 and 0. Content that fits is placed by its pivot: with a size of 60 and a
        // pivot of 1, the lower edge goes to 40, so the upper one meets the view's. A zero offset
        // thus still corrects content that was resized.
        const float to =
            overflow[axis] > 0.0f
                ? Clamp(from[axis] + offset[axis], view.min[axis] - overflow[axis], view.min[axis])
                : view.min[axis] - overflow[axis] * _content->Pivot()[axis];
        if (Scrolls(axis) && std::abs(to - from[axis]) > kNegligible) {
            anchored[axis] += to - from[axis];
        }
    }
    _content->SetAnchoredPosition(anchored);
}

void ScrollView::ListenToBars() {
    for (const Axis axis : kBothAxes) {
        if (const Ref<Scrollbar> bar = Bar(axis)) {
            // Dropped first, so that enabling it again does not leave two connections.
            bar->changed.Disconnect(*this);
            bar->changed.Connect(*this, [this, axis](float value) {
                if (!_isSettingBar) {
                    SetPosition(axis, value);
                }
            });
        }
    }
}

void ScrollView::Settle() {
    if (!_content) {
        return;
    }
    // Comes before the bars and the report, so that both show where the content ends up in this
    // pass.
    Coast();
    for (const Axis axis : kBothAxes) {
        ShowOnBar(axis);
    }
    // `_reported` starts empty, so the first pass with content reports too. It is stored before
    // the listeners run.
    if (const Vec2 position = Position(); std::exchange(_reported, position) != position) {
        _onScrolled.Invoke(position);
        scrolled.Emit(position);
    }
}

void ScrollView::Coast() {
    constexpr float kGripResponse = 20.0f;  // Per second.
    constexpr float kFriction = 4.0f;       // Likewise.
    constexpr float kSlowest = 5.0f;
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(_dragged, {});
    // While held, the velocity only follows the drag, since OnDrag has already moved the content:
    // 10 units in 0.02 s are 500 per second, and a blend of 20 * 0.02 = 0.4 takes it from 0 to
    // 200. Once let go, it decays by the time passed, not by the frame, and drops to zero below
    // kSlowest.
    if (!_grip) {
        _velocity *= Length(_velocity) < kSlowest ? 0.0f : std::exp(-kFriction * seconds);
    } else if (seconds > 0.0f) {
        _velocity = Lerp(_velocity, dragged / seconds, kGripResponse * seconds);
    }
    MoveContent(_grip ? Vec2() : _velocity * seconds);
}

void ScrollView::ShowOnBar(Axis axis) {
    const Ref<Scrollbar> bar = Bar(axis);
    if (!bar || !_content) {
        return;
    }
    const bool overflows = Overflow()[axis] > kNegligible;
    if (_hideIdleBars) {
        bar->Owner().SetActive(overflows);
    }
    bar->SetHandleSize(overflows ? Viewport().Size()[axis] / ContentBounds().Size()[axis] : 1.0f);
    // Keeps the bar's `changed` from coming back through SetPosition, which could stop the
    // coasting.
    _isSettingBar = true;
    bar->SetValue(Position()[axis]);
    _isSettingBar = false;
}

}  // namespace engine
