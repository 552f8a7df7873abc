/*
 * Fills a portrait slot from the table of speakers. SetFace looks up the speaker, writes the name
 * and instantiates the face under one of two parents; the other setters adjust what is there. The
 * slot owns `_curFace` and destroys it before making another or hiding itself. SetFaceOffset moves
 * the current face, so it has to come after SetFace.
 */
#include "game/dialogue/actors/ui_dialog_actor.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/language/lang_mgr.h"
#include "game/dialogue/actors/dialog_actor_config.h"

namespace game {

void UIDialogActor::Describe(engine::Type<UIDialogActor>& type) {
    type.Field("_headParent", &UIDialogActor::_headParent)
        .Field("_preheadParent", &UIDialogActor::_preheadParent)
        .Field("_name", &UIDialogActor::_name);
}

void UIDialogActor::DestroyFace() {
    if (_curFace) {
        engine::Destroy(*_curFace);
    }
    _curFace = nullptr;
}

void UIDialogActor::SetFace(int headId, int faceId) {
    const engine::Ref<DialogActorConfig> table = DialogActorConfig::Instance();
    const DialogActorConfig::ActorData* actor = table ? table->FindHeadData(headId) : nullptr;
    if (!actor) {
        SetVisible(false);
        return;
    }
    // Done before the new face is looked up, or the previous speaker's picture would stay beside
    // the new name when the face id is unknown.
    DestroyFace();
    if (_name) {
        _name->SetText(LangMgr::GetValue(actor->HeadName()));
    }
    const DialogActorConfig::FaceData* face = actor->FindFace(faceId);
    if (!face || !face->_faceObject) {
        return;
    }
    // Faces in front go under `_preheadParent`, which SetFlipX and SetFaceVisible leave alone.
    const bool front = face->_comment == DialogActorConfig::kFrontComment;
    const engine::Ref<engine::Transform> parent = front ? _preheadParent : _headParent;
    if (parent) {
        _curFace = engine::Instantiate(face->_faceObject->Root(), parent->Owner());
        _curFace->SetActive(true);
    }
}

void UIDialogActor::SetVisible(bool visible) {
    if (!visible) {
        DestroyFace();
    }
    Owner().SetActive(visible);
}

void UIDialogActor::SetFlipX(bool flip) {
    if (_headParent) {
        // The scale is set outright, not multiplied by -1, so calling this twice with the same
        // value changes nothing.
        _headParent->SetLocalScale({flip ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
}

void UIDialogActor::SetNameVisible(bool visible) {
    if (_name) {
        _name->Owner().SetActive(visible);
    }
}

void UIDialogActor::SetFaceVisible(bool visible) {
    if (_headParent) {
        _headParent->Owner().SetActive(visible);
    }
}

void UIDialogActor::SetNameOffset(engine::Vec2 offset) {
    if (_name) {
        _name->Owner().GetComponent<engine::RectTransform>()->SetAnchoredPosition(offset);
    }
}

void UIDialogActor::SetFaceOffset(engine::Vec2 offset) {
    if (_curFace) {
        if (const auto rect = _curFace->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(offset);
        }
    }
}

}  // namespace game
