#pragma once

#include "game/ui/panels/sub_view_ui.h"

namespace game {

/// The list of accepted quests.
// TODO: the entries, their progress and the control tips; it shows nothing yet.
class QuestView final : public SubViewUI {};

}  // namespace game
