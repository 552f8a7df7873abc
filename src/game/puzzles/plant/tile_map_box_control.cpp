/*
 * Turns height into sorting orders in a single pass at start. The child renderers and those under
 * the group objects are gathered first, then ordered, and the floor comes last. PositionCorrect
 * picks the rule: either a renderer is ordered by its own height, or it keeps its present order
 * and is shifted by the row of the block. A row spans twenty orders.
 */
#include "game/puzzles/plant/tile_map_box_control.h"

#include <cmath>

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

/// Each row of height takes this many orders.
constexpr int kRowOrders = 20;

int Trunc(float value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

void TileMapBoxControl::AddRenderer::Describe(engine::Type<AddRenderer>& type) {
    type.Field("AddObject", &AddRenderer::AddObject)
        .Field("AddMain", &AddRenderer::AddMain)
        .Field("AddCount", &AddRenderer::AddCount);
}

void TileMapBoxControl::Describe(engine::Type<TileMapBoxControl>& type) {
    type.Field("correct", &TileMapBoxControl::correct)
        .Field("PositionCorrect", &TileMapBoxControl::PositionCorrect)
        .Field("floor", &TileMapBoxControl::floor)
        .Field("m_Renderers", &TileMapBoxControl::m_Renderers)
        .Field("m_add", &TileMapBoxControl::m_add)
        .Field("AddOriginalSort", &TileMapBoxControl::AddOriginalSort);
}

// The sign of the block's height, not of y, picks the formula, so one block stays on one scale.
// With correct at 0, a block below zero gives 52 at y -2.25 and 55 at -2.5; a block above zero
// gives -42 at 2.25 and -45 at 2.5.
int TileMapBoxControl::SpriteOrder(float y) const {
    const int tenths = Trunc(10.0f * std::abs(y - static_cast<float>(Trunc(y))));
    const float blockY = GetTransform().Position().y;
    return blockY < 0.0f ? tenths - kRowOrders * Trunc(y) + correct + 10
                         : kRowOrders - tenths - kRowOrders * Trunc(y + 1.0f) + correct;
}

// With correct at 0, a block at -3.5 lifted by 2 rows turns order 4 into (2 + 3) * 20 + 4 = 104.
int TileMapBoxControl::BlockOrder(int rows, int order) const {
    const float blockY = GetTransform().Position().y;
    const int row = blockY < 0.0f ? Trunc(blockY) : Trunc(blockY + 1.0f);
    return (rows - row) * kRowOrders + order + correct;
}

bool TileMapBoxControl::InSomeGroup(const engine::Ref<engine::Renderer>& renderer) const {
    return std::ranges::any_of(m_add, [&](const AddRenderer& group) {
        return std::ranges::find(group.AddMain, renderer) != group.AddMain.end();
    });
}

void TileMapBoxControl::Start() {
    m_Renderers = Owner().GetComponentsInChildren<engine::Renderer>();
    for (AddRenderer& group : m_add) {
        group.AddMain.clear();
        for (const auto& object : group.AddObject) {
            if (object) {
                std::ranges::copy(object->Owner().GetComponentsInChildren<engine::Renderer>(
                                      engine::Inactive::Include),
                                  std::back_inserter(group.AddMain));
            }
        }
    }

    for (const AddRenderer& group : m_add) {
        for (const auto& renderer : group.AddMain) {
            renderer->SetSortingOrder(PositionCorrect
                                          ? SpriteOrder(renderer->GetTransform().Position().y)
                                          : BlockOrder(group.AddCount, renderer->SortingOrder()));
        }
    }
    for (const auto& renderer : m_Renderers) {
        if (PositionCorrect) {
            renderer->SetSortingOrder(SpriteOrder(renderer->GetTransform().Position().y));
        } else if (!InSomeGroup(renderer)) {
            // Renderers of a group were shifted above. The shift builds on the current order, so a
            // second one would count the block's row twice.
            renderer->SetSortingOrder(BlockOrder(0, renderer->SortingOrder()));
        }
    }
    if (floor) {
        const float blockY = GetTransform().Position().y;
        const float fy = floor->GetTransform().Position().y;
        // Written last, so it holds even when the floor is also a child. At -3.5 with correct at 0
        // it gets 70, the lowest order of sprites in that row, which run from 70 to 79.
        floor->SetSortingOrder(correct - kRowOrders * Trunc(blockY < 0.0f ? fy : fy + 1.0f) + 10);
    }
}

}  // namespace game
