/*
 * Adds classes of the UI to one type registry, in groups that roughly follow the folders of the
 * headers above. The classes are passed as template arguments, so no panel object is needed and no
 * state is kept here. The caller gets no result back.
 */
#include "game/ui/types.h"

#include "engine/object/describe.h"
#include "game/ui/archives/archive_views.h"
#include "game/ui/archives/archives_panel.h"
#include "game/ui/archives/archives_panel_item.h"
#include "game/ui/hud/clear_of_prompts.h"
#include "game/ui/hud/game_panel.h"
#include "game/ui/hud/move_layer.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/hud/quest_push_panel.h"
#include "game/ui/hud/quest_view.h"
#include "game/ui/hud/room_title.h"
#include "game/ui/hud/run_state_hint.h"
#include "game/ui/hud/select_watch_button.h"
#include "game/ui/hud/tem_quest_percentage.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/items/item_tab_panel_icon_item.h"
#include "game/ui/items/item_tips_panel.h"
#include "game/ui/keys/covered_hints.h"
#include "game/ui/keys/input_mode_glyphs.h"
#include "game/ui/keys/key_button.h"
#include "game/ui/keys/key_sound.h"
#include "game/ui/keys/mobile_key.h"
#include "game/ui/keys/switch_role_hint.h"
#include "game/ui/localized/lang_text_setting.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/chapter_panel.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/menus/credits.h"
#include "game/ui/menus/data_select_panel.h"
#include "game/ui/menus/end_panels.h"
#include "game/ui/menus/exit_panel.h"
#include "game/ui/menus/profile_data_select_panel.h"
#include "game/ui/menus/setting_panel.h"
#include "game/ui/menus/start_panel.h"
#include "game/ui/navigation/button_feedback.h"
#include "game/ui/navigation/button_sound.h"
#include "game/ui/navigation/key_scroll.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/navigation_links.h"
#include "game/ui/navigation/navigation_toggle.h"
#include "game/ui/navigation/scroll_slider.h"
#include "game/ui/navigation/ui_cursor_control.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/navigation/ui_navigation_item.h"
#include "game/ui/panels/phone_placement.h"
#include "game/ui/particles/ui_particle_effect.h"
#include "game/ui/photos/begative_panel.h"
#include "game/ui/photos/view_photo_panel.h"
#include "game/ui/screens/chapter_load_panel.h"
#include "game/ui/screens/loading_tips.h"
#include "game/ui/screens/scene_name.h"
#include "game/ui/screens/transition_panel.h"
#include "game/ui/small_panels/novice_guide.h"
#include "game/ui/small_panels/small_panels.h"
#include "game/ui/toasts/archives_tips.h"
#include "game/ui/toasts/dialogue_unlock_panel.h"
#include "game/ui/toasts/pad_tips.h"
#include "game/ui/toasts/save_failed_tips.h"

namespace game {

// A class removed from its header stops the build here, but a new class that is left out of these
// lists compiles without a word. Whoever adds a panel to them must add both its include and its
// name.
void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Add<LangImage, LangSprite, LangTextMesh, LangTextSetting>();
    types.Add<DirNavigation, ManualNavigation, UICursorControl, UINavigation, UINavigationItem>();
    types.Add<ButtonFeedback, ButtonSound, NavAniButton, NavigationButton, NavigationToggle,
              ScrollSlider, KeyScroll>();
    types.Add<InputModeGameObject, InputModeImage, KeyButton, KeySound, MobileKey>();
    // CoversFootHints has no header of its own name and comes in with one of the others, as do
    // QuestFinishControl and FilmMaskPanel below.
    types.Add<ClearOfPrompts, CoveredHints, CoversFootHints, PhonePlacement, SwitchRoleHint>();
    types.Add<GamePanel, MoveLayer, QuestView, RoomTitle, RunStateHint>();
    types.Add<QuestComponent, QuestFinishControl, QuestPushPanel, TemQuestPercentage>();
    types.Add<SelectWatchButton, UIParticleEffect, UIParticleEffectController>();
    types.Add<ConfirmPanel, StartPanel>();
    // The names must match the class declarations letter for letter, ChapterSeletionItem included.
    types.Add<ChapterPanel, ChapterSeletionItem, DataSelectPanel, DataSelectPanelItem, ExitPanel,
              ProfileDataSelectPanel, SelectDataItem, SettingPanel>();
    types.Add<HideEng, NameAnimPlay, ProductionStaffFontControl, ProductionStaffPanel,
              ShadowMaskMatOp, StaffPanel, ThanksPanel>();
    // ItemTipsPanel comes from the items folder and the other four from toasts; those four hide
    // themselves in OnShown.
    types.Add<ArchivesTips, DialogueUnlockPanel, ItemTipsPanel, PadTips, SaveFailedTips>();
    // The description of TransitionPanel names two methods, ToClose and ToOpen, besides its
    // fields.
    types.Add<ChapterLoadPanel, FilmMaskPanel, LoadingTips, SceneName, TransitionPanel>();
    // AwaitedPopUI is not in the list: it is the shared base of NoviceGuide and SelectRolePanel,
    // whose descriptions name PopUI as their base instead. LoadingPanel adds nothing to PopUI but
    // is a type of its own, and so has its own entry. Like SavePanel and SoundPanel, it declares
    // no Describe.
    types.Add<FPSPanel, GameOverPanel, LoadingPanel, NoviceGuide, SavePanel, SelectRolePanel,
              SoundPanel>();

    types.Add<ItemTabPanel, ItemTabPanelIconItem>();
    types.Add<ArchivesPanel, ArchivesPanelItem, ArchivesPanelTab>();
    types.Add<ArchivesGamePanel, ArchivesPanelImage, ArchivesPanelInfo, ArchivesPanelPhoto,
              ArchivesPanelRole>();
    types.Add<BegativePanel, BegativePanelItem, ViewPhotoPanel>();
}

}  // namespace game
