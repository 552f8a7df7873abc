#include "game/dialogue/types.h"

#include "engine/object/describe.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/dialogue/dialog_system.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/history/dialogue_record_panel.h"
#include "game/dialogue/overlays/cartoon_panel.h"
#include "game/dialogue/overlays/check_panel.h"
#include "game/dialogue/overlays/subtitle_panel.h"

namespace game {

void RegisterDialogueTypes(engine::TypeRegistry& types) {
    types.Add<DialogSystem, DialogueManager>();
    types.Add<CartoonPanel, CheckDocument, CheckPanel, DiaScene, DialogueHidden,
              DialogueRecordPanel, HideInDialog, HideReadBtn, SubtitlePanel>();
}

}  // namespace game
