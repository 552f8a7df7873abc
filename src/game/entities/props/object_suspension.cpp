/*
 * Keeps at most one instance of a chosen template floating above the component. Update compares
 * the wanted index with the one on show, swaps the instance through Show when they differ, and
 * then moves it along with the component. Forget is the common way out, for an index of -1, before
 * a swap and on destruction.
 */
#include "game/entities/props/object_suspension.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/object/scene.h"

namespace game {

void ObjectSuspension::Describe(engine::Type<ObjectSuspension>& type) {
    type.Field("_Object", &ObjectSuspension::_Object)
        .Field("_Hight", &ObjectSuspension::_Hight)
        .Field("_initObjectCone", &ObjectSuspension::_initObjectCone);
}

void ObjectSuspension::Start() {
    if (_Object.empty()) {
        engine::WriteLog(engine::LogLevel::Error, "悬浮物体缺失", this);
    }
}

void ObjectSuspension::Update() {
    if (_initObjectCone == -1) {
        Forget();
        return;
    }
    if (_initObjectCone != NowCode) {
        // An index outside the list changes nothing: what is on show stays, and isn't moved on
        // this frame.
        if (_initObjectCone < 0 || _initObjectCone >= static_cast<int>(_Object.size())) {
            return;
        }
        Show(_initObjectCone);
    }
    if (NowObject) {
        // Placed afresh on each update because it is no child of this object. With a height of
        // 0.5, a component at (2, 1, 0) holds it at (2, 1.5, 0).
        NowObject->GetTransform().SetPosition(GetTransform().Position() +
                                              engine::Vec3(0.0f, _Hight, 0.0f));
    }
}

/// It stands at the top of the scene, so it would outlive the component unless taken with it.
void ObjectSuspension::OnDestroy() {
    Forget();
}

void ObjectSuspension::Show(int index) {
    Forget();
    if (const auto shape = _Object[index].Get()) {
        NowObject = &engine::Instantiate(shape->Root());
    }
    // Set even when the template gave no object, or Update would try the same index again on every
    // frame. It must follow Forget, which resets it to -1.
    NowCode = index;
}

void ObjectSuspension::Forget() {
    if (NowObject) {
        engine::Destroy(NowObject);
    }
    NowObject = nullptr;
    NowCode = -1;
}

}  // namespace game
