/*
 * Keeps a list of the enabled players and runs them twice a frame: the animation phase moves them
 * on, and the camera phase shows their poses again without moving time. A player joins in OnEnable
 * and is dropped at the next animation phase that finds it inactive or destroyed.
 */
#include "engine/animation/clip_player.h"

#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"

namespace engine {

/// The service that runs the enabled players.
class ClipPlayers {
public:
    ClipPlayers() {
        Application& application = Application::Current();
        application.AddSystem(Phase::Animation, [this] { EvaluateAll(); });
        // What was played or activated since then must not be drawn in its old pose.
        application.AddSystem(Phase::Cameras, [this] { ForEach(&ClipPlayer::ShowPose); });
    }

    void Add(ClipPlayer& player) {
        // The flag stays set until EvaluateAll drops the player, so disabling and enabling it
        // between two frames does not list it twice.
        if (!std::exchange(player._isListed, true)) {
            _players.emplace_back(player);
        }
    }

private:
    void EvaluateAll() {
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) {
            // The assignment is intended: it clears the flag of a player that is being dropped, so
            // that it can be added again.
            return !player || !(player->_isListed = player->IsActiveAndEnabled());
        });
        ForEach([](ClipPlayer& player) {
            player.Evaluate(player._unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        });
    }

    template <class Visit>
    void ForEach(Visit visit) {
        // Visits may enable players and so grow the list, hence the index and the copied Ref
        // instead of iterators. Newcomers are visited in the same pass.
        for (std::size_t i = 0; i < _players.size(); ++i) {
            if (const Ref<ClipPlayer> player = _players[i];
                player && player->IsActiveAndEnabled()) {
                Guarded(player.Get(), [&] { std::invoke(visit, *player); });
            }
        }
    }

    std::vector<Ref<ClipPlayer>> _players;
};

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Property("controller", &ClipPlayer::Controller, &ClipPlayer::SetController)
        .Field("speed", &ClipPlayer::_speed)
        .Field("unscaledTime", &ClipPlayer::_unscaledTime)
        .Check(&ClipPlayer::FindMistake);
}

void ClipPlayer::SetController(Asset<AnimatorController> controller) {
    // Comes before the change, because Animator's states point into the old controller.
    Reset();
    _controller = std::move(controller);
    _poser.Rebind();
}

void ClipPlayer::Evaluate(float seconds) {
    // An event handler that calls Evaluate on its own player gets no effect, instead of recursing.
    if (!std::exchange(_isEvaluating, true)) {
        const ScopeExit done([this] { _isEvaluating = false; });
        Advance(seconds * _speed);
    }
}

void ClipPlayer::OnEnable() {
    Service<ClipPlayers>().Add(*this);
}

void ClipPlayer::Reset() {
    _playheads.clear();
}

void ClipPlayer::Present() {
    // Events are collected first and fired last: handlers see the new pose, and may clear
    // _playheads without breaking the loop over them.
    std::vector<Playhead::DueEvent> due;
    for (Playhead& playhead : _playheads) {
        playhead.TakeDueEvents(due);
    }
    _poser.Show(Owner(), _playheads);
    for (const auto& [clip, event] : due) {
        clip->Fire(*event, Owner());
    }
}

void ClipPlayer::ShowPose() {
    _isEvaluating = true;
    const ScopeExit done([this] { _isEvaluating = false; });
    _poser.Show(Owner(), _playheads);
}

std::string ClipPlayer::FindMistake() const {
    return Resources().IsChecking() && _controller ? _controller->FindMisfit(Owner()) : "";
}

}  // namespace engine
