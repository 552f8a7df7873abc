#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

class Rigidbody;

/// Pins its object's body to another body, or to the world, so that it can only turn about the
/// anchor. It takes hold as the two lie in the first step in which all three are enabled, and
/// disabling it parts them. The two bodies do not collide.
class HingeJoint final : public Component {
public:
    static void Describe(Type<HingeJoint>& type);

    /// In the object's local units.
    Vec2 Anchor() const { return _anchor; }

    /// None for the world.
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }

    /// Lets go, and takes hold anew.
    void Connect(Ref<Rigidbody> body, Vec2 anchor);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string FindMistake() const;

    Vec2 _anchor;
    Ref<Rigidbody> _connectedBody;
};

}  // namespace engine
