#pragma once

#include <vector>

#include "game/core/base_mono.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// Sets the drawing order of a block of tiles once, by height, so that what stands lower on the
/// screen draws in front. Groups of renderers may be lifted by rows of their own.
class TileMapBoxControl final : public BaseMono {
public:
    struct AddRenderer {
        static void Describe(engine::Type<AddRenderer>& type);

        std::vector<engine::Ref<engine::Transform>> AddObject;
        std::vector<engine::Ref<engine::Renderer>> AddMain;  ///< Found when the block starts.
        int AddCount = 0;
    };

    static void Describe(engine::Type<TileMapBoxControl>& type);

    /// The order of a renderer at that height that follows its own place.
    int SpriteOrder(float y) const;

private:
    void Start() override;

    /// The same, for the rows of the block and the order that the renderer has.
    int BlockOrder(int rows, int order) const;
    bool InSomeGroup(const engine::Ref<engine::Renderer>& renderer) const;

    int correct = 0;
    bool PositionCorrect = false;
    engine::Ref<engine::SpriteRenderer> floor;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    std::vector<AddRenderer> m_add;
    std::vector<int> AddOriginalSort;
};

/// Marks the root of the plant level's tile blocks.
class TileBoxManager final : public BaseMono {
public:
    static void Describe(engine::Type<TileBoxManager>&) {}

private:
    void Start() override {}
};

/// Marks one tile block.
class TileBoxControl final : public BaseMono {
public:
    static void Describe(engine::Type<TileBoxControl>&) {}
};

}  // namespace game
