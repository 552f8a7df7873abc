#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class WaypointPath;
}  // namespace engine

namespace game {

class S03_StoneCodeBtn;
class S03_StoneCodeSlot;
class UINavigation;
struct KeyEventData;

/// Carved stones in slots joined by curved tracks. Choosing a stone slides it along its track to
/// the first free slot that its own links to; a slot lights while the stone of its code stands on
/// it, and the wall opens once every stone stands on its own slot. Where the stones stand is not
/// kept: each opening starts from the template's layout.
class S03_StoneCode final : public LittleGamePanel {
public:
    /// The wall opens over the panel, and the base closes it after.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::Success;
    /// Its common state once it has opened, kept with its record, for the level to read.
    static constexpr int kSolvedState = 1;
    /// Tracks shorter than these (in the world, as measured) sound short, then longer; the rest
    /// sound as curves.
    static constexpr float kShortTrack = 0.2f;
    static constexpr float kLongTrack = 0.4f;
    /// A stone takes this many seconds for each unit of its track's measured length.
    static constexpr float kSecondsPerLength = 2.0f;
    /// A stone stands on a slot within this distance in x and in y.
    static constexpr float kStandsOn = 0.1f;

    /// A track between two slots, run either way.
    struct SlotPath {
        static void Describe(engine::Type<SlotPath>& type);

        const engine::Ref<S03_StoneCodeSlot>& A() const { return _a; }
        const engine::Ref<S03_StoneCodeSlot>& B() const { return _b; }
        const engine::Ref<engine::WaypointPath>& Path() const { return _path; }

        engine::Ref<S03_StoneCodeSlot> _a;
        engine::Ref<S03_StoneCodeSlot> _b;
        engine::Ref<engine::WaypointPath> _path;
    };

    static void Describe(engine::Type<S03_StoneCode>& type);

    /// Slides the stone to the first free slot that its slot links to; nothing when there is none.
    void MoveBtn(engine::Ref<S03_StoneCodeBtn> stone);
    /// The first of the slot's links on which no stone stands, or none.
    engine::Ref<S03_StoneCodeSlot> FinEmptySlot(const engine::Ref<S03_StoneCodeSlot>& slot) const;
    /// The measured length of the first track between the two slots (0 without one): the 2D
    /// lengths of every second segment of its curve, from the first.
    float PathLength(const engine::Ref<S03_StoneCodeSlot>& a,
                     const engine::Ref<S03_StoneCodeSlot>& b) const;
    /// The point of that track that a stone from `a` to `b` stands on after share `t` of its
    /// slide; the origin without a track.
    engine::Vec3 Lerp(const engine::Ref<S03_StoneCodeSlot>& a,
                      const engine::Ref<S03_StoneCodeSlot>& b, float t) const;
    /// Lights each slot exactly while the stone of its code stands on it.
    void Refresh();
    /// Opens the wall when every slot with a stone on it is lit, once.
    void CheckSuccess();
    void FocusFirst();
    void FocusNext(engine::Vec2 direction);
    /// The first slot, or stone, within reach of the point, in the template's order; or none.
    engine::Ref<S03_StoneCodeSlot> GetSlot(engine::Vec3 position) const;
    engine::Ref<S03_StoneCodeBtn> GetBtn(engine::Vec3 position) const;

    const std::vector<engine::Ref<S03_StoneCodeSlot>>& Slots() const { return _slots; }
    const std::vector<engine::Ref<S03_StoneCodeBtn>>& Btns() const { return _btns; }

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    std::vector<std::string> FindMistakes() const;
    const SlotPath* FindPath(const engine::Ref<S03_StoneCodeSlot>& a,
                             const engine::Ref<S03_StoneCodeSlot>& b, bool& backwards) const;
    void OnKey(const KeyEventData& key);
    /// Puts every stone back where the template stands it, for an opening of a panel that was
    /// kept after it closed.
    void PutStonesBack();
    engine::Routine MoveRoutine(engine::Ref<S03_StoneCodeBtn> stone,
                                engine::Ref<S03_StoneCodeSlot> from,
                                engine::Ref<S03_StoneCodeSlot> to);
    engine::Routine SuccessRoutine();

    std::vector<SlotPath> _slotPaths;
    std::vector<engine::Ref<S03_StoneCodeSlot>> _slots;
    std::vector<engine::Ref<S03_StoneCodeBtn>> _btns;
    engine::Ref<UINavigation> _uiNavigation;
    engine::Ref<engine::Animator> _success;
    std::string _shortSound;
    std::string _longSound;
    std::string _curveSound;
    /// The success routine has started; a second test while it runs opens nothing more.
    bool _opening = false;
    /// Where each stone stood when the panel was made, in the order of `_btns`.
    std::vector<engine::Vec3> _startPlaces;
};

}  // namespace game
