#pragma once

#include <string>

#include "engine/object/component.h"

namespace game {

/// A ground, such as mud, on which roles move differently.
class SpacialGround final : public engine::Component {
public:
    static void Describe(engine::Type<SpacialGround>& type);

    // What is appended to the names of a role's clips here.
    const std::string& MoveExt() const { return _moveExt; }
    const std::string& IdleExt() const { return _idleExt; }
    const std::string& RunExt() const { return _runExt; }

    /// The factor on the speed of walking, and that on the faster ones.
    float Obstruction() const { return _obstruction; }
    float Obstruction2() const { return _obstruction2; }

private:
    std::string _moveExt;
    std::string _idleExt;
    std::string _runExt;
    float _obstruction = 1.0f;
    float _obstruction2 = 1.0f;
};

/// Tells which sounds a role makes on a ground, a ladder or a box: the row of the role's sound
/// table with this ground id.
class SoundMaterial final : public engine::Component {
public:
    static void Describe(engine::Type<SoundMaterial>& type);

    int GroundId() const { return _groundId; }

private:
    int _groundId = 0;
};

/// The sorting order of a role that stands on this object or uses it.
class RoleLayerMaterial final : public engine::Component {
public:
    static void Describe(engine::Type<RoleLayerMaterial>& type);

    int RoleLayer() const { return _roleLayer; }

private:
    int _roleLayer = 100;
};

}  // namespace game
