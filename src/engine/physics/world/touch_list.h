#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/world/collider_record.h"

namespace engine {

/// The pairs of colliders that touch. It compares each step's with the last one's, and tells the
/// listeners.
class TouchList {
public:
    /// Before a step's findings: no pair touches unless it is found again, but for the overlaps
    /// of triggers where neither collider awaits a new search.
    void BeginStep();

    void NoteOverlap(ColliderRecord& a, ColliderRecord& b);

    /// The point's normal points toward `a`.
    void NoteContact(ColliderRecord& a, ColliderRecord& b, ContactPoint point);

    /// Sends the step's notices.
    void Announce();

    /// Ends a collider's pairs. Their exits wait for `SendPending`.
    void Remove(const ColliderRecord& record);

    /// Inside a listener it does nothing: notices never nest, and these follow the current one.
    void SendPending();

    bool AreTouching(const Collider& a, const Collider& b) const;

private:
    enum class Event { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;
    };

    /// A pair ends when a collider gets another body or becomes a trigger, so that each exit goes
    /// to those who had the enter.
    struct Key {
        std::array<InstanceId, 2> colliders;
        std::array<InstanceId, 2> bodies;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Touch {
        std::array<const ColliderRecord*, 2> records;
        std::array<Side, 2> sides;
        std::vector<ContactPoint> points;  ///< With normals toward the first side.
        bool found = false;
        bool entered = false;
    };

    struct Notice {
        Event event;
        bool isTrigger;
        std::array<Side, 2> sides;
        std::vector<ContactPoint> points;
    };

    using Touches = std::map<Key, Touch>;

    Touch& Find(ColliderRecord& a, ColliderRecord& b, bool isTrigger);
    Touches::iterator End(Touches::iterator touch);
    void AnnounceToEach(Event event);
    static void Send(Notice& notice);
    static void Tell(const SceneObject& object, const Notice& notice, const Collision& collision);

    Touches _touches;
    std::deque<Notice> _pending;
    bool _sending = false;
};

}  // namespace engine
