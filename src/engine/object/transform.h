#pragma once

#include <memory>

#include "engine/math/affine.h"
#include "engine/object/component.h"

namespace engine {

/// Where an object is. Every scene object has one, as its first component.
///
/// The world is flat: z only adds up, to break ties in drawing order. Angles are degrees,
/// counter-clockwise, and read back in [0, 360). A turn about x or y foreshortens, as a card does
/// when it flips.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position) {
        _position = position;
        Invalidate();
    }
    /// Keeps z, as do all the setters that take a `Vec2`.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

    float LocalAngle() const { return _pose->angles.z; }
    void SetLocalAngle(float degrees);
    Vec3 LocalEulerAngles() const { return _pose->angles; }
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 LocalScale() const { return _pose->scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _pose->scale.z)); }

    Vec3 Position() const;
    /// The z of `Position`. Sorting asks it of everything on every frame, and a root answers
    /// from its own line, without the rest of its pose.
    float WorldZ() const { return _isRoot ? _position.z : Position().z; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);

    /// Moves by an offset in the world.
    void Translate(Vec2 offset);

    float Angle() const;
    void SetAngle(float degrees);

    /// The product of the scales above it. With `Angle` it gives `LocalToWorld`, unless an
    /// unevenly scaled ancestor shears the object.
    Vec3 WorldScale() const;

    const Affine& LocalToWorld() const {
        if (_stale) {
            Refresh();
        }
        return _pose->world;
    }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().TransformPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const;

private:
    friend class Component;
    friend class Scene;
    friend class SceneObject;

    /// Whatever lies below a stale transform is stale too, so there is nothing more to do then.
    void Invalidate() {
        if (!_stale) {
            InvalidateSubtree();
        }
    }
    void InvalidateSubtree();
    void Refresh() const;
    Affine LocalToParent() const;

    /// How much the turns about y and x shorten the x and y axes.
    Vec2 Foreshortening() const;

    /// 1, or -1 where a mirror above makes a local turn go the other way in the world.
    float TurnDirection() const;

    /// Under a new parent, gives the object the world pose that it had under the old one.
    void SetWorldPose(Vec3 position, float angle, Vec3 scale);

    /// All that a move neither reads nor writes. Kept apart, and pooled like objects, so that a
    /// transform fills one cache line: a phase that moves many objects then walks their transforms
    /// densely, in the order they were made.
    struct Pose {
        static void* operator new(std::size_t size) { return detail::AllocatePooled(size); }
        static void operator delete(void* memory, std::size_t size) {
            detail::FreePooled(memory, size);
        }

        SceneObject* owner = nullptr;
        const Transform* parent = nullptr;
        Vec3 angles;
        Vec3 scale{1.0f};
        Affine world;
        float worldZ = 0.0f;
    };

    const std::unique_ptr<Pose> _pose = std::make_unique<Pose>();
    Vec3 _position;
    mutable bool _stale = true;
    bool _observed = false;     ///< A component of the object overrides `OnTransformChanged`.
    bool _hasChildren = false;  ///< Or had once: a move with neither flag tells nobody.
    bool _isRoot = true;        ///< It has no parent.
};

}  // namespace engine
