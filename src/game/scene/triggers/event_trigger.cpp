/*
 * Describes the prompt fields of an event and builds its prompt from them.
 */
#include "game/scene/triggers/event_trigger.h"

namespace game {

void PromptedEventData::Describe(engine::Type<PromptedEventData>& type) {
    type.Base<BaseSceneEventData>()
        .Field("_useTips", &PromptedEventData::_useTips)
        .Field("_tipsId", &PromptedEventData::_tipsId)
        .Field("_tipsTitle", &PromptedEventData::_tipsTitle)
        .Field("_useOutline", &PromptedEventData::_useOutline);
}

Prompt PromptedEventData::GetPrompt(int defaultTips) const {
    // An id of zero or less means none: with a default of 12, `_tipsId` 0 gives 12 and 7 gives 7.
    return {_useTips, _tipsId > 0 ? _tipsId : defaultTips, _tipsTitle, _useOutline};
}

}  // namespace game
