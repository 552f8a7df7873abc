#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace game {

/// An insect on a wall: it crawls to random points of a rectangle, rests between crawls, and
/// scurries off when the player's light comes near.
class Test_WallCrawl final : public engine::Component {
public:
    static void Describe(engine::Type<Test_WallCrawl>& type);

    /// Inside the axis-aligned ellipse of those half-widths; never for one that is flat.
    static bool inOval(engine::Vec2 point, engine::Vec2 centre, float x, float y);

    bool IsCrawling() const { return StartMove; }

private:
    void Update() override;

    /// Whether it goes on crawling.
    bool Crawl(float delta);
    bool IsLightNear() const;
    void SetOff();

    engine::Ref<engine::Transform> LowerLeft;
    engine::Ref<engine::Transform> UpperRight;
    engine::Ref<engine::Transform> PlayerLight;
    engine::Ref<engine::Transform> Target;
    float MoveSpeed = 5.0f;
    float RotateSpeed = 5.0f;
    float MoveTimeSet = 1.0f;
    float RestTimeSet = 1.0f;
    float MoveTime = 0.0f;
    float RestTime = 0.0f;
    bool StartMove = false;
};

}  // namespace game
