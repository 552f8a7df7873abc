#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Makes the renderers at and below its object sort as one, as the limbs of a puppet must. Their
/// own layers and orders count only among themselves.
class SortingGroup final : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Fades each of its renderers.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    void OnEnable() override;
    void OnDisable() override;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    float _alpha = 1.0f;
};

}  // namespace engine
