#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/routine.h"
#include "game/core/base_mono.h"
#include "game/core/game_util.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

struct KeyEventData;

/// A character that the player steers in a game seen from above: it walks and runs in four
/// facing directions, and plays its states as a base name with a facing suffix. At most one role
/// has the focus, and only that one hears keys.
class PlayerController final : public BaseMono {
public:
    static void Describe(engine::Type<PlayerController>& type);

    /// The focused role, or null.
    static engine::Ref<PlayerController> Instance();
    static void FocusPlayer(engine::Ref<PlayerController> role);
    void Focus();
    bool IsFocusPlayer() const;

    engine::Vec2 Dir() const { return _dir; }
    bool IsMove() const { return _isMove; }
    bool IsRun() const { return _IsRun; }
    void StopMove();
    void SetDirection(DirectionEnum direction);
    void SetDir(engine::Vec2 dir);

    /// "idle", "move" or "run", with the facing suffix.
    void UpdateAnimation();
    /// Returns the whole state name.
    std::string PlayAnimation(std::string_view baseName);
    /// Plays the base name with the facing suffix while input is held, for that many seconds of
    /// unscaled time, or, for -1, until the state ends; then idles.
    void SetAnimation(std::string baseName, float time);

    engine::Ref<engine::Transform> PlayerPoint() const;
    /// "_u", "_d", "_l" or "_r".
    static std::string_view Suffix(engine::Vec2 dir);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void OnKey(const KeyEventData& key);
    bool HearsKeys() const;
    engine::Routine PlayScripted(std::string baseName, float time);

    float _speed = 4.2f;
    float _RunSpeed = 6.0f;
    engine::Ref<engine::Transform> _CheckDirectionPoint;
    engine::Ref<engine::Transform> _PlayerPoint;  ///< "PlayerPoint".
    engine::Vec2 _dir{0.0f, 1.0f};
    float speedWeight = 1.0f;
    bool _isMove = false;
    bool _IsRun = false;
    bool defRun = false;
    bool banWalk = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle _scripted;
};

}  // namespace game
