/*
 * Keeps an entry for each touching pair of colliders and turns the changes between steps into
 * enter, stay and exit notices. In a step, BeginStep resets the found marks, NoteOverlap and
 * NoteContact set them, and Announce ends the pairs left without one. Notices go through one
 * queue, which SendPending empties. Entries point at collider records, so Remove must end a
 * collider's pairs before its record goes.
 */
#include "engine/physics/world/touch_list.h"

#include "engine/object/log.h"
#include "engine/object/scope_exit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// The value of Event picks the entry, so both tables must keep its order.
constexpr std::array kTriggerCalls{&TriggerListener::OnTriggerEnter,
                                   &TriggerListener::OnTriggerStay,
                                   &TriggerListener::OnTriggerExit};
constexpr std::array kCollisionCalls{&CollisionListener::OnCollisionEnter,
                                     &CollisionListener::OnCollisionStay,
                                     &CollisionListener::OnCollisionExit};

template <class Listener, class Argument>
void CallListeners(const SceneObject& object, void (Listener::*call)(Argument&),
                   Argument& argument) {
    // By index: a listener may add components, which then hear nothing of this notice.
    const std::size_t count = object.Components().size();
    // IsDoomed is asked again before each component, since the listener before it may have doomed
    // the object.
    for (std::size_t i = 0; i < count && !object.IsDoomed(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsAwake()) {
            Guarded(&component, [&] { (listener->*call)(argument); });
        }
    }
}

}  // namespace

void TouchList::BeginStep() {
    for (auto& [key, touch] : _touches) {
        touch.found =
            key.isTrigger && std::ranges::none_of(touch.records, &ColliderRecord::awaitsTriggers);
        touch.points.clear();
    }
}

void TouchList::NoteOverlap(ColliderRecord& a, ColliderRecord& b) {
    Find(a, b, true);
}

void TouchList::NoteContact(ColliderRecord& a, ColliderRecord& b, ContactPoint point) {
    Touch& touch = Find(a, b, false);
    // Find puts the lower id first. If that made `a` the second side, a normal of (0, 1) is stored
    // as (0, -1).
    touch.points.push_back({point.point, touch.records[0] == &a ? point.normal : -point.normal});
}

void TouchList::Announce() {
    for (auto touch = _touches.begin(); touch != _touches.end();) {
        touch = touch->second.found ? std::next(touch) : End(touch);
    }
    // Exits go out before enters, and enters before stays. A new pair that lasts through its Enter
    // also gets a Stay in the same step.
    SendPending();
    AnnounceToEach(Event::Enter);
    AnnounceToEach(Event::Stay);
}

void TouchList::Remove(const ColliderRecord& record) {
    for (auto touch = _touches.begin(); touch != _touches.end();) {
        const auto [a, b] = touch->second.records;
        touch = a == &record || b == &record ? End(touch) : std::next(touch);
    }
}

void TouchList::SendPending() {
    // A nested call returns at once, and the loop of the outer one sends what was queued. The
    // front notice is popped only after it is sent, and adding to the end of a deque leaves the
    // reference to it valid.
    if (std::exchange(_sending, true)) {
        return;
    }
    const ScopeExit done([this] { _sending = false; });
    for (; !_pending.empty(); _pending.pop_front()) {
        Send(_pending.front());
    }
}

bool TouchList::AreTouching(const Collider& a, const Collider& b) const {
    const auto [older, younger] = std::minmax({a.GetInstanceId(), b.GetInstanceId()});
    // The bodies and the kind are left at zero, so the search starts ahead of the pair's entries
    // and finds it with whichever bodies it has, trigger or not.
    const Key first{.colliders = {older, younger}};
    const auto touch = _touches.lower_bound(first);
    return touch != _touches.end() && touch->first.colliders == first.colliders;
}

TouchList::Touch& TouchList::Find(ColliderRecord& a, ColliderRecord& b, bool isTrigger) {
    // Ids 7 and 3 are swapped to 3 and 7, so both orders lead to the same entry.
    if (a.collider.GetInstanceId() > b.collider.GetInstanceId()) {
        return Find(b, a, isTrigger);
    }
    const auto sideOf = [](const ColliderRecord& it) {
        return Side{it.collider, it.body ? &it.body->Owner() : nullptr};
    };
    const std::array sides{sideOf(a), sideOf(b)};
    Touch& touch = _touches[{{sides[0].collider.Id(), sides[1].collider.Id()},
                             {sides[0].bodyObject.Id(), sides[1].bodyObject.Id()},
                             isTrigger}];
    touch.records = {&a, &b};
    touch.sides = sides;
    touch.found = true;
    return touch;
}

TouchList::Touches::iterator TouchList::End(Touches::iterator touch) {
    // A pair whose Enter never went out ends without an Exit. The notice copies the sides, as the
    // entry is gone by the time it is sent.
    if (touch->second.entered) {
        _pending.push_back({Event::Exit, touch->first.isTrigger, touch->second.sides});
    }
    return _touches.erase(touch);
}

void TouchList::AnnounceToEach(Event event) {
    // By key: a listener may end any pair.
    for (auto next = _touches.begin(); next != _touches.end();) {
        const Key key = next->first;
        Touch& touch = next->second;
        // The entry counts as entered before its notice is sent, so if a listener ends the pair
        // during Enter, an Exit still follows.
        if (event == Event::Stay || !std::exchange(touch.entered, true)) {
            _pending.push_back({event, key.isTrigger, touch.sides, touch.points});
            SendPending();
        }
        // The entry may be gone by now, but the copied key still finds the one after it.
        next = _touches.upper_bound(key);
    }
}

void TouchList::Send(Notice& notice) {
    if (!notice.sides[0].collider || !notice.sides[1].collider ||
        Application::Current().IsShuttingDown()) {
        return;
    }
    for (const int i : {0, 1}) {
        const Side& side = notice.sides[i];
        const Collision collision{*side.collider, *notice.sides[1 - i].collider, notice.points};
        Tell(side.collider->Owner(), notice, collision);
        // A body's object hears of it too, unless the collider sits on that same object, which
        // would then be told twice.
        if (side.bodyObject && side.bodyObject.Get() != &side.collider->Owner()) {
            Tell(*side.bodyObject, notice, collision);
        }
        // The normals point toward the first side, so they are turned around before the second is
        // told.
        for (ContactPoint& point : notice.points) {
            point.normal = -point.normal;
        }
    }
}

void TouchList::Tell(const SceneObject& object, const Notice& notice, const Collision& collision) {
    const auto event = static_cast<std::size_t>(notice.event);
    if (notice.isTrigger) {
        CallListeners(object, kTriggerCalls[event], collision.other);
    } else {
        CallListeners(object, kCollisionCalls[event], collision);
    }
}

}  // namespace engine
