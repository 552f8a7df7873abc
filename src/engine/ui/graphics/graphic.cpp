/*
 * Turns a graphic's state into quads in two stages: `Refresh` makes the mesh in the object's
 * space, and `AddTo` places, tints and batches it for a canvas. A change to the vertices goes
 * through `InvalidateMesh`, which queues a refresh; a change to how they are drawn goes through
 * `InvalidateCanvas`, which keeps the mesh. The latter does nothing while `_canvas` is null, as it
 * is after `InvalidateOrder`.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/ui_updater.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("material", &Graphic::SharedMaterial, &Graphic::SetMaterial)
        .Field("takesPointer", &Graphic::_takesPointer);
}

void Graphic::SetColor(Color color) {
    if (color != _color) {
        // The new colour is stored before the hook runs, so an override reads it from `GetColor`
        // and gets the old one as its argument.
        OnColorChanged(std::exchange(_color, color));
    }
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint) {
        InvalidateCanvas();
    }
}

const Material* Graphic::GetMaterial() const {
    return _ownMaterial ? _ownMaterial.get() : _sharedMaterial.Get().get();
}

void Graphic::SetMaterial(Asset<Material> material) {
    _sharedMaterial = std::move(material);
    _ownMaterial = nullptr;
    InvalidateCanvas();
}

Material& Graphic::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = std::make_shared<Material>(_sharedMaterial ? *_sharedMaterial : Material());
        // `GetMaterial` now returns another pointer, and the batches are keyed by it.
        InvalidateCanvas();
    }
    return *_ownMaterial;
}

bool Graphic::IsHitAt(Vec2 world) const {
    return GetRectTransform().ContainsWorldPoint(world);
}

void Graphic::InvalidateMesh() {
    _meshStale = true;
    QueueRefresh();
}

void Graphic::QueueRefresh() {
    // `_queued` holds it to one entry until `Refresh` runs. A disabled graphic stays stale and is
    // queued by `OnEnable`.
    if (!_queued && IsActiveAndEnabled()) {
        _queued = true;
        Service<UiUpdater>().QueueRefresh(*this);
    }
}

void Graphic::InvalidateCanvas() {
    if (_canvas) {
        _canvas->InvalidateGeometry();
    }
}

void Graphic::OnEnable() {
    InvalidateOrder();
    QueueRefresh();
}

void Graphic::OnDisable() {
    InvalidateOrder();
}

void Graphic::OnHierarchyChanged() {
    InvalidateOrder();
    QueueRefresh();
}

void Graphic::InvalidateOrder() {
    // The canvas it was listed by is told first, since after a move it may no longer be above the
    // owner.
    if (const Ref<Canvas> previous = std::exchange(_canvas, nullptr)) {
        Canvas::InvalidateOrderAt(previous->Owner());
    }
    if (IsActiveAndEnabled()) {
        Canvas::InvalidateOrderAt(Owner());
    }
}

void Graphic::Refresh() {
    // Cleared before `PrepareMesh`, which may queue another refresh, as a text does while its
    // scale changes.
    _queued = false;
    if (!IsActiveAndEnabled()) {
        return;
    }
    PrepareMesh();
    // Read only after `PrepareMesh`, which may itself make the mesh stale.
    if (!std::exchange(_meshStale, false)) {
        return;
    }
    ++Service<UiUpdater>().stats.meshes;
    InvalidateCanvas();
    _mesh.clear();
    BuildMesh(_mesh);
    for (const Ref<VertexModifier>& modifier : Owner().GetComponents<VertexModifier>()) {
        if (modifier.As<Component>()->IsEnabled()) {
            for (MeshPart& part : _mesh) {
                modifier->ModifyVertices(*this, part.quads);
            }
        }
    }
}

void Graphic::AddTo(Batches& batches, Placement& placement) const {
    const Color tint = DrawTint() * kWhite.WithAlpha(placement.alpha);
    if (tint.a <= 0.0f) {
        return;
    }
    Affine toWorld = GetTransform().LocalToWorld();
    if (const auto& grid = placement.pixelsToWorld; grid && SnapsToPixels()) {
        const Vec2 pixel = grid->Inverse().TransformPoint(toWorld.origin);
        // Only the origin is rounded, so the mesh shifts whole and keeps its shape: an origin at
        // pixel 10.4 goes to 10.
        toWorld.origin = grid->TransformPoint(glm::round(pixel));
    }
    for (const MeshPart& part : _mesh) {
        std::vector<Vertex>& quads = placement.scratch;
        // Works on a copy, because the mesh must stay in local space for the next draw.
        quads = part.quads;
        // Drops vertices that do not fill a quad, which a modifier may leave: 10 become 8.
        quads.resize(quads.size() - quads.size() % std::tuple_size_v<Quad>);
        bool shows = GetMaterial() != nullptr;
        for (Vertex& vertex : quads) {
            vertex.position = toWorld.TransformPoint(vertex.position);
            vertex.color = vertex.color * tint;
            shows = shows || vertex.color.a > 0.0f;
        }
        // A plain part that is wholly transparent, such as a layer that only takes presses, would
        // blend every pixel under it to no effect.
        if (shows) {
            batches.AddQuads({part.texture.get(), GetMaterial(), placement.clip}, quads);
        }
    }
}

}  // namespace engine
