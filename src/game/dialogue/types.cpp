#include "game/dialogue/types.h"

#include "engine/object/describe.h"
#include "game/dialogue/actors/dialog_actor_config.h"
#include "game/dialogue/actors/scene_dia_control.h"
#include "game/dialogue/actors/scene_npc.h"
#include "game/dialogue/actors/ui_dialog_actor.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/dialogue/dialog_system.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/history/dialogue_record_panel.h"
#include "game/dialogue/overlays/cartoon_panel.h"
#include "game/dialogue/overlays/check_panel.h"
#include "game/dialogue/overlays/subtitle_panel.h"
#include "game/dialogue/panels/choose_button.h"
#include "game/dialogue/panels/dialog_choose_panel.h"
#include "game/dialogue/panels/dialogue_panel.h"
#include "game/dialogue/text/text_animation.h"
#include "game/dialogue/text/text_sizing.h"

namespace game {

void RegisterDialogueTypes(engine::TypeRegistry& types) {
    types.Add<DialogSystem, DialogueManager>();
    types.Add<DialogActorConfig, SceneDiaControl, SceneNPC, UIDialogActor>();
    types.Add<ChooseButton, DialogChoosePanel, DialoguePanel>();
    types.Add<SyncRect, SyncTextSize, TestClickRichText, TextAnimation, TextAutoSize>();
    types.Add<CartoonPanel, CheckDocument, CheckPanel, DiaScene, DialogueHidden,
              DialogueRecordPanel, HideInDialog, HideReadBtn, SubtitlePanel>();
}

}  // namespace game
