#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/tree_value.h"

namespace engine::bt {

/// Runs its children in turn, within one tick while they finish at once. It fails as soon as
/// one fails, and succeeds when all have succeeded.
class Sequence final : public TreeTask {
public:
    static void Describe(Type<Sequence>& type);

    std::span<const std::shared_ptr<TreeTask>> Children() const override { return _children; }

private:
    void OnStart() override { _current = 0; }
    TaskStatus OnUpdate() override;
    void OnEnd() override;
    std::string CheckChildren() const;

    std::vector<std::shared_ptr<TreeTask>> _children;
    std::size_t _current = 0;
};

/// Succeeds after some seconds of scaled time.
class Wait final : public TreeTask {
public:
    static void Describe(Type<Wait>& type);

private:
    void OnStart() override { _elapsed = 0.0f; }
    TaskStatus OnUpdate() override;

    TreeValue<float> _seconds;
    float _elapsed = 0.0f;
};

}  // namespace engine::bt
