#pragma once

#include "engine/math/vector.h"
#include "game/core/base_mono.h"
#include "game/dialogue/actors/scene_npc.h"

namespace engine {
class Text;
}

namespace game {

/// A portrait of the dialogue panel: a face of a speaker and the speaker's name.
class UIDialogActor final : public BaseMono {
public:
    static void Describe(engine::Type<UIDialogActor>& type);

    /// An unknown speaker hides the slot; an unknown face shows the name alone.
    void SetFace(int headId, int faceId);
    void SetVisible(bool visible);
    void SetFlipX(bool flip);
    void SetNameVisible(bool visible);
    void SetFaceVisible(bool visible);
    void SetNameOffset(engine::Vec2 offset);
    void SetFaceOffset(engine::Vec2 offset);

    engine::Ref<engine::SceneObject> CurFace() const { return _curFace; }

    /// The slot's own way to animate a character of the level while it speaks; the dialogue
    /// manager uses its own.
    NpcTalkAnimation SceneAnimation;

private:
    void DestroyFace();

    engine::Ref<engine::Transform> _headParent;
    engine::Ref<engine::Transform> _preheadParent;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::SceneObject> _curFace;
};

}  // namespace game
