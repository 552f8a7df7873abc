/*
 * Three independent UI components that set themselves up in Awake and then copy a value from
 * elsewhere in every Update. One turns another image's alpha into a highlight strength, one
 * carries a world position through two cameras to place a panel, and one gives a rectangle the
 * size its text prefers. Missing references make an update stop early or skip that part.
 */
#include "game/effects/presentation/ui_helpers.h"

#include <algorithm>

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/auto_layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/main_context.h"

namespace game {

namespace {
// The value of _transparency when the followed image is fully shown.
constexpr float kHighlightShare = 0.3f;
constexpr float kWorldScale = 0.01f;
constexpr float kReferenceWidth = 1920.0f;
}  // namespace

void ColorFollow::Describe(engine::Type<ColorFollow>& type) {
    type.Field("spriteRenderers", &ColorFollow::spriteRenderers)
        .Field("TargetFollow", &ColorFollow::TargetFollow)
        .Field("FollowParent", &ColorFollow::FollowParent)
        .Field("AddHighLight", &ColorFollow::AddHighLight);
}

void ColorFollow::Awake() {
    StartAlpha.clear();
    // An empty reference still gets an entry, so StartAlpha keeps the same indexes as
    // spriteRenderers.
    for (const auto& image : spriteRenderers) {
        StartAlpha.push_back(image ? image->Alpha() : 0.0f);
        if (image) {
            image->SetMaterial(nullptr);
            // The image gets a material of its own, built on the highlight shader, which Update
            // then writes to.
            image->OwnMaterial() = engine::Material(AddHighLight.Get());
        }
    }
    // The parent replaces any target set beforehand, even when it has no image; the target is then
    // empty and Update does nothing. The starting alpha must be read after this choice.
    if (FollowParent) {
        const auto parent = Owner().Parent();
        TargetFollow = parent ? parent->GetComponent<engine::UiImage>() : nullptr;
    }
    StartTargetAlpha = TargetFollow ? TargetFollow->Alpha() : 0.0f;
}

void ColorFollow::Update() {
    if (!TargetFollow) {
        return;
    }
    // An image that was invisible from the start counts as fully shown: no share of nothing.
    const float shown =
        StartTargetAlpha > 0.0f ? std::min(TargetFollow->Alpha() / StartTargetAlpha, 1.0f) : 1.0f;
    // With a starting alpha of 0.8 and a present one of 0.4, shown is 0.5 and _transparency
    // becomes 0.15. An alpha above the starting one is capped at a share of 1, which gives 0.3.
    for (const auto& image : spriteRenderers) {
        if (image) {
            image->OwnMaterial().SetFloat("_transparency", shown * kHighlightShare);
        }
    }
}

void WorldCanvas::Describe(engine::Type<WorldCanvas>& type) {
    type.Field("_resetPosition", &WorldCanvas::_resetPosition)
        .Field("InPosition", &WorldCanvas::InPosition)
        .Field("_Dia", &WorldCanvas::_Dia)
        .Field("_DiaMain", &WorldCanvas::_DiaMain);
}

void WorldCanvas::Awake() {
    if (const auto canvas = Owner().GetComponent<engine::Canvas>()) {
        const MainContext& context = MainContext::Instance();
        if (_Dia) {
            canvas->SetMode(engine::CanvasMode::Camera);
            canvas->SetCamera(context.UICamera());
        } else {
            canvas->SetMode(engine::CanvasMode::World);
            canvas->SetCamera(context.WorldUICamera());
        }
    }
    // A hundred canvas units become one unit of the parent; z keeps its scale.
    GetTransform().SetLocalScale(engine::Vec3(kWorldScale, kWorldScale, 1.0f));
    if (_resetPosition) {
        GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    }
}

void WorldCanvas::Update() {
    if (!_Dia || !_DiaMain) {
        return;
    }
    // InPosition is refreshed before the cameras are tested, so it stays current even when the
    // panel cannot be placed. Without a parent it is the origin.
    const auto parent = Owner().Parent();
    InPosition = parent ? parent->GetTransform().Position() : engine::Vec3(0.0f);
    const auto main = engine::Camera::Main();
    const auto ui = MainContext::Instance().UICamera();
    if (!main || !ui) {
        return;
    }
    // The main camera turns the world position into a screen point, and the UI camera turns that
    // point back into a position in its own view, so the panel appears over the object.
    const engine::Vec2 screen = main->WorldToScreen(engine::Vec2(InPosition));
    _DiaMain->GetTransform().SetPosition(ui->ScreenToWorld(screen));
    // Only the width counts: a screen 960 wide gives a scale of 0.5, one 3840 wide gives 2.
    const float share = static_cast<float>(engine::Screen::Size().x) / kReferenceWidth;
    _DiaMain->GetTransform().SetLocalScale(engine::Vec3(share, share, 1.0f));
}

void TextPreferred::Describe(engine::Type<TextPreferred>& type) {
    type.Field("_layoutElement", &TextPreferred::_layoutElement)
        .Field("_syncWidth", &TextPreferred::_syncWidth)
        .Field("_syncHeight", &TextPreferred::_syncHeight);
}

void TextPreferred::Awake() {
    _text = Owner().GetComponent<engine::Text>();
    _rect = Owner().GetComponent<engine::RectTransform>();
}

void TextPreferred::Update() {
    if (!_text || !_rect) {
        return;
    }
    // Starting from the present size leaves an axis that is not synced as it is.
    engine::Vec2 size = _rect->Size();
    if (_syncWidth) {
        size.x = _text->PreferredWidth();
    }
    if (_syncHeight) {
        size.y = _text->PreferredHeight();
    }
    // The rectangle is written only when its size changes, while the layout element below is given
    // the synced values at every update.
    if (size != _rect->Size()) {
        _rect->SetSize(size);
    }
    if (_layoutElement) {
        if (_syncWidth) {
            _layoutElement->SetPreferredWidth(size.x);
        }
        if (_syncHeight) {
            _layoutElement->SetPreferredHeight(size.y);
        }
    }
}

}  // namespace game
