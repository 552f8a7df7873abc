/*
 * Enrols the group on the stage while it is enabled; Stage::Sort walks that list to give the
 * renderers under each group one common place.
 */
#include "engine/render/sorting_group.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::_sortingLayer)
        .Field("sortingOrder", &SortingGroup::_sortingOrder)
        .Field("alpha", &SortingGroup::_alpha);
}

void SortingGroup::OnEnable() {
    Service<Stage>().groups.push_back(this);
}

void SortingGroup::OnDisable() {
    std::erase(Service<Stage>().groups, this);
}

}  // namespace engine
