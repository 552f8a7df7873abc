#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

class Camera;

/// The planes of a picture, back to front.
enum class SortingLayer { Sky, Far, Back, Default, Front, Effects, UI };
void DescribeEnum(Enum<SortingLayer>& type);
void DescribeEnum(Enum<Masking>& type);

/// A component that is drawn while it is active and enabled, by every camera whose mask has its
/// object's layer. Drawing goes by sorting layer, then order, then from high z to low, then by age.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Masking GetMasking() const { return _masking; }
    void SetMasking(Masking masking) { _masking = masking; }

    /// What it is drawn with: its own copy if it has one, else the shared one. Null is plain.
    const Material* GetMaterial() const {
        return _ownMaterial ? _ownMaterial.get() : _sharedMaterial.Get().get();
    }
    const Asset<Material>& SharedMaterial() const { return _sharedMaterial; }
    /// Discards its own copy.
    void SetMaterial(Asset<Material> material);

    /// Its own copy of the material, made on first use. It then takes a draw call of its own.
    Material& OwnMaterial();

    /// While that camera exists no other draws it, and that one does whatever its mask says.
    void SetOnlyCamera(Ref<Camera> camera) { _onlyCamera = camera; }
    Ref<Camera> OnlyCamera() const { return _onlyCamera; }

    /// An overlay is drawn by no camera but over all of them, with the screen's pixels as its
    /// world.
    void SetOverlay(bool overlay) { _overlay = overlay; }
    bool IsOverlay() const { return _overlay; }

    /// Adds its geometry. It runs once for each camera that draws it, and not at all on frames that
    /// are not drawn, so it must change nothing that the game can observe.
    virtual void Draw(DrawList& list) = 0;

    /// A part of the world that its drawing covers with opaque pixels, upright, when it is neither
    /// faded nor masked: what is drawn before it there need not be drawn. None by default.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }

    /// Whether what it adds to a list says all that it shows: the same geometry, paints and
    /// colours make the same pixels, whatever else changes (no material values, lights, masks or
    /// pictures drawn at run time). Such a renderer, while it stands still, may be drawn once into
    /// a backdrop that the frames after reuse. False by default.
    virtual bool MayBeCached() const { return false; }

protected:
    /// An override of any of these must call it.
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    friend class Stage;

    /// A copy of the renderer looks the same, and does not follow later changes of this one.
    Asset<Material> MaterialToCopy() const;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    Masking _masking = Masking::None;
    int _stageSlot = -1;
    bool _overlay = false;
    int _layer = 0;  ///< The object's, while it is on the stage: cameras ask on every frame.
    Ref<Camera> _onlyCamera;
    std::shared_ptr<Material> _ownMaterial;
    Asset<Material> _sharedMaterial;
};

}  // namespace engine
