/*
 * Lets a creature crawl to random spots in a rectangle, with rests in between that a nearby light
 * cuts short. Update runs Crawl while StartMove is set; when a crawl ends, the same frame goes on
 * to the rest. SetOff picks the next spot, moves Target there and starts the next crawl.
 */
#include "game/entities/creatures/wall_crawl.h"

#include "engine/math/scalar.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/random.h"

namespace game {

void Test_WallCrawl::Describe(engine::Type<Test_WallCrawl>& type) {
    type.Field("LowerLeft", &Test_WallCrawl::LowerLeft)
        .Field("UpperRight", &Test_WallCrawl::UpperRight)
        .Field("PlayerLight", &Test_WallCrawl::PlayerLight)
        .Field("Target", &Test_WallCrawl::Target)
        .Field("MoveSpeed", &Test_WallCrawl::MoveSpeed)
        .Field("RotateSpeed", &Test_WallCrawl::RotateSpeed)
        .Field("MoveTimeSet", &Test_WallCrawl::MoveTimeSet)
        .Field("RestTimeSet", &Test_WallCrawl::RestTimeSet)
        .Field("MoveTime", &Test_WallCrawl::MoveTime)
        .Field("RestTime", &Test_WallCrawl::RestTime)
        .Field("StartMove", &Test_WallCrawl::StartMove);
}

// The edge itself counts as outside. With radii 3 and 5, an offset of (2, 3) gives about 0.80 and
// is inside, while (2, 4) gives about 1.08 and is not.
bool Test_WallCrawl::inOval(engine::Vec2 point, engine::Vec2 centre, float x, float y) {
    if (!(x > 0.0f) || !(y > 0.0f)) {
        return false;  // An ellipse without breadth holds no point, and would divide by 0.
    }
    const engine::Vec2 offset = centre - point;
    return offset.x * offset.x / (x * x) + offset.y * offset.y / (y * y) < 1.0f;
}

void Test_WallCrawl::Update() {
    const float delta = engine::Time::Delta();
    if (StartMove && Crawl(delta)) {
        return;
    }
    // Counts down between crawls only, because a crawl still under way returns above.
    RestTime -= delta;
    if (RestTime > 0.0f && !IsLightNear()) {
        return;
    }
    SetOff();
}

// Moves along its own heading instead of straight at Target, so its way bends. Returns whether the
// crawl goes on.
bool Test_WallCrawl::Crawl(float delta) {
    constexpr float kThere = 0.5f;
    engine::Transform& transform = GetTransform();
    const engine::Vec2 at = transform.Position();
    const engine::Vec2 up = engine::Rotated({0.0f, 1.0f}, transform.Angle());
    if (Target) {
        const float angle = engine::SignedAngle(up, engine::Vec2(Target->Position()) - at);
        // Just the side of the angle counts, not its size: the turn is a full step each frame and
        // may swing past Target, to be turned back on the next.
        transform.SetAngle(transform.Angle() + engine::Sign(angle) * RotateSpeed * delta);
    }
    const engine::Vec2 heading = engine::Rotated({0.0f, 1.0f}, transform.Angle());
    transform.SetPosition(engine::Vec3(at + heading * MoveSpeed * delta, transform.Position().z));
    MoveTime -= delta;
    const bool isThere = Target && engine::Distance(engine::Vec2(transform.Position()),
                                                    engine::Vec2(Target->Position())) < kThere;
    // The time limit also ends a crawl that circles Target without coming within kThere. MoveTime
    // is then drawn anew for the next crawl, at 60 to 100 percent of MoveTimeSet.
    if (MoveTime <= 0.0f || isThere) {
        StartMove = false;
        MoveTime = MoveTimeSet * engine::RandomRange(0.6f, 1.0f);
    }
    return StartMove;
}

bool Test_WallCrawl::IsLightNear() const {
    constexpr float kReachX = 3.0f;
    constexpr float kReachY = 5.0f;
    return PlayerLight &&
           inOval(PlayerLight->Position(), GetTransform().Position(), kReachX, kReachY);
}

void Test_WallCrawl::SetOff() {
    constexpr int kDraws = 20;
    constexpr float kFarEnough = 3.0f;
    // This is the rest that follows the coming crawl.
    RestTime = RestTimeSet * engine::RandomRange(0.6f, 1.0f);
    bool found = false;
    if (LowerLeft && UpperRight && Target) {
        const engine::Vec2 low = LowerLeft->Position();
        const engine::Vec2 high = UpperRight->Position();
        const engine::Vec2 at = GetTransform().Position();
        // The number of draws is limited because a small rectangle may hold no point far enough
        // away: from the middle of a 2 by 2 one, the corners are only about 1.41 off. Target then
        // keeps its old place, and the crawl starts all the same.
        for (int i = 0; i < kDraws && !found; ++i) {
            const engine::Vec2 point(engine::RandomRange(low.x, high.x),
                                     engine::RandomRange(low.y, high.y));
            if (engine::Distance(point, at) >= kFarEnough) {
                Target->SetPosition(engine::Vec3(point, 0.0f));
                found = true;
            }
        }
    }
    if (!found) {
        engine::WriteLog(engine::LogLevel::Info, "随机路径稀缺，将随意选择一条", this);
    }
    StartMove = true;
}

}  // namespace game
