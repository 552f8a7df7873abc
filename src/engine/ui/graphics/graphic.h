#pragma once

#include "engine/assets/asset.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;
class Graphic;

/// A component that changes the vertices of the graphic on its object whenever they are made.
/// It calls `Graphic::InvalidateMesh` when it would change them differently.
class VertexModifier {
public:
    /// `quads` holds four vertices for each, in the object's space, and may be replaced whole.
    /// A text with inline sprites calls this once for each texture.
    virtual void ModifyVertices(const Graphic& graphic, std::vector<Vertex>& quads) = 0;

protected:
    ~VertexModifier() = default;
};

/// Something that a canvas draws in its object's rectangle.
class Graphic : public UiComponent {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Multiplies the colour. It is how a control shows its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    /// What it is drawn with: its own copy if it has one, else the shared one. Null is plain.
    const Material* GetMaterial() const;
    const Asset<Material>& SharedMaterial() const { return _sharedMaterial; }
    /// Discards its own copy.
    void SetMaterial(Asset<Material> material);
    /// Its own copy of the material, made on first use. It then takes a draw call of its own.
    Material& OwnMaterial();

    /// Off, the pointer passes through it.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

    virtual bool IsHitAt(Vec2 world) const;

    /// Has its vertices made again before the frame is drawn.
    void InvalidateMesh();

protected:
    struct MeshPart {
        std::shared_ptr<const Texture> texture;
        std::vector<Vertex> quads;
    };
    using Mesh = std::vector<MeshPart>;

    virtual void BuildMesh(Mesh& mesh) = 0;

    /// Runs in `Phase::Layout` after `QueueRefresh`, before a stale mesh is made again.
    virtual void PrepareMesh() {}
    void QueueRefresh();

    virtual void OnColorChanged(Color /*previous*/) { InvalidateMesh(); }

    /// What the mesh's colours are multiplied by when it is drawn.
    virtual Color DrawTint() const { return _tint; }

    /// Whether the object's origin is drawn on the nearest corner of a pixel.
    virtual bool SnapsToPixels() const { return false; }

    /// The mesh is good, but must be drawn differently.
    void InvalidateCanvas();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { InvalidateMesh(); }
    void OnTransformChanged() override { InvalidateCanvas(); }
    void OnHierarchyChanged() override;

private:
    friend class Canvas;
    friend class UiUpdater;

    /// What a canvas knows of how a graphic is drawn.
    struct Placement {
        float alpha = 1.0f;
        std::optional<Rect> clip;
        std::optional<Affine> pixelsToWorld;  ///< None where there is no grid to snap to.
        std::vector<Vertex> scratch;
    };

    void Refresh();
    void AddTo(Batches& batches, Placement& placement) const;
    void InvalidateOrder();

    Color _color;
    Color _tint;
    bool _takesPointer = true;
    bool _meshStale = true;
    bool _queued = false;
    Asset<Material> _sharedMaterial;
    std::shared_ptr<Material> _ownMaterial;
    Ref<Canvas> _canvas;  ///< The one that listed it last.
    Mesh _mesh;
};

}  // namespace engine
