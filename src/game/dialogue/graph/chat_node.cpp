/*
 * Gives a dialogue line its behaviour: which text it shows, whether it may be offered, and which
 * scripts run as it is entered, chosen or left. Entering or choosing a line goes through
 * SetOnceFlag, which stores a flag in the game's data, and DoViewCondition reads that flag back
 * before the line is offered again. The methods used during a talk are const, so progress lives in
 * that data under EnterStateKey and not in the node.
 */
#include "game/dialogue/graph/chat_node.h"

#include <fmt/format.h>

#include "engine/object/random.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/language_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/actors/dialog_actor_config.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/lua/lua_env.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

constexpr int kSourceLanguageId = 1;

// If the language table has no such row, no language counts as the source, and even the source
// text is then reached only as the fallback for a missing translation.
bool IsSourceLanguage(std::string_view language) {
    const auto source = ConfigMgr::Instance().GetConfig<LanguageTitleConfig>(kSourceLanguageId);
    return source && language == source->lang_name;
}

}  // namespace

std::string NewGuid() {
    constexpr int kHexDigit = 16;
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // Hyphens go in before digits 8, 12, 16 and 20, which gives groups of 8-4-4-4-12 and 36
        // characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            guid += '-';
        }
        int digit = engine::RandomRange(0, kHexDigit);
        if (i == 12) {
            digit = 4;  // A random identity is of version 4...
        } else if (i == 16) {
            // The remainder is 0 to 3, so the digit is 8, 9, a or b: a drawn 14 becomes 8 + 2 =
            // 10, written "a".
            digit = 8 + digit % 4;  // ...and of the variant of RFC 4122.
        }
        guid += "0123456789abcdef"[digit];
    }
    return guid;
}

int ChatNode::ActorConfig::FaceId(std::string_view where) const {
    if (_luaFaceStr.empty()) {
        return _faceId;
    }
    const std::optional<int> face = LuaEnv::Instance().RunInt(_luaFaceStr, where);
    // Face 0 is a valid answer. No number, or one below 0, falls back to _faceId, which may itself
    // be -1.
    return face && *face >= 0 ? *face : _faceId;
}

std::vector<std::pair<int, std::string>> ChatNode::ActorConfig::GetActors() {
    std::vector<std::pair<int, std::string>> actors = {{-1, "未选择"}};
    if (const engine::Ref<DialogActorConfig> table = DialogActorConfig::Instance()) {
        for (const DialogActorConfig::ActorData& actor : table->Datas()) {
            actors.emplace_back(actor.HeadId(),
                                fmt::format("[{}] {}", actor.HeadId(), actor.ToString()));
        }
    }
    return actors;
}

std::vector<std::pair<int, std::string>> ChatNode::ActorConfig::GetFace() const {
    std::vector<std::pair<int, std::string>> faces = {{-1, "未选择"}};
    const engine::Ref<DialogActorConfig> table = DialogActorConfig::Instance();
    // A missing table or an unknown speaker leaves just the -1 entry. `table` must outlive the
    // loop, since `actor` points to data found through it.
    if (const auto* actor = table ? table->FindHeadData(_actorId) : nullptr) {
        for (const DialogActorConfig::FaceData& face : actor->FaceDatas()) {
            faces.emplace_back(face.FaceId(), fmt::format("[{}] {}", face.FaceId(), face._comment));
        }
    }
    return faces;
}

std::vector<std::pair<int, std::string>> ChatNode::ActorConfig::GetDiaAnim() {
    constexpr int kOthers = 6;
    std::vector<std::pair<int, std::string>> codes = {
        {-1, "未选择"}, {1, "待机"}, {2, "说话"}, {3, "笑"}};
    // Codes 4 to 9: i = 1 gives 4, labelled "其他1", and i = 6 gives 9.
    for (int i = 1; i <= kOthers; ++i) {
        codes.emplace_back(3 + i, fmt::format("其他{}", i));
    }
    return codes;
}

std::string ChatNode::GetDialogText() const {
    return GetDialogText(LangMgr::GetCurrentLanguage(), true).value_or(_text);
}

std::optional<std::string> ChatNode::GetDialogText(std::string_view language,
                                                   bool safeValue) const {
    if (IsSourceLanguage(language)) {
        return _text;
    }
    const auto translation = std::ranges::find(_languageDatas, language, &LanguageData::_language);
    // An empty translation counts as missing, so an entry that has been added but not yet written
    // still shows the source text when `safeValue` is set.
    if (translation != _languageDatas.end() && !translation->_text.empty()) {
        return translation->_text;
    }
    return safeValue ? std::optional(_text) : std::nullopt;
}

bool ChatNode::SetDialogText(std::string_view language, std::string text) {
    if (IsSourceLanguage(language)) {
        // std::exchange stores the new text and returns the old one. The left side is a reference
        // that is read only when the two are compared, so this sets new against old.
        return _text != std::exchange(_text, std::move(text));
    }
    const auto translation = std::ranges::find(_languageDatas, language, &LanguageData::_language);
    if (translation == _languageDatas.end()) {
        // A new entry counts as a change even if its text is empty.
        _languageDatas.push_back({std::string(language), std::move(text)});
        return true;
    }
    return translation->_text != std::exchange(translation->_text, std::move(text));
}

bool ChatNode::DoViewCondition() const {
    // Only _triggerOnce hides a spent line; _triggerOnceGray sets the same flag but leaves the
    // line on offer. Testing the flag first also keeps the condition script from running for a
    // line that is already spent.
    if (_triggerOnce && EnterState()) {
        return false;
    }
    return _condition.empty() || LuaEnv::Instance().Condition(_condition, Where());
}

void ChatNode::SetOnceFlag() const {
    if (_triggerOnce || _triggerOnceGray) {
        SetEnterState(true);
    }
}

void ChatNode::DoEnter() const {
    // The flag is stored before the script runs, so it is already set while the script executes.
    SetOnceFlag();
    if (_chatType == ChatType::Text && !_onEnter.empty()) {
        LuaEnv::Instance().Run(_onEnter, Where());
    }
    // 0 means no sound, and an id without a row in the sound table is silent. Unlike the script,
    // the sound doesn't depend on the chat type.
    if (_soundEffect != 0) {
        if (const auto sound = ConfigMgr::Instance().GetConfig<DialogueSoundConfig>(_soundEffect)) {
            GameUtil::PlaySoundInstance(sound->sound_effect_event);
        }
    }
}

void ChatNode::DoSelect() const {
    SetOnceFlag();
    if (_chatType == ChatType::Choose && !_onSelect.empty()) {
        LuaEnv::Instance().Run(_onSelect, Where());
    }
}

// Keeps no record of having run: a second call runs the script again, so the caller must hold it
// to one call per entry.
void ChatNode::DoExit() const {
    if (_chatType == ChatType::Text && !_onExit.empty()) {
        LuaEnv::Instance().Run(_onExit, Where());
    }
}

bool ChatNode::IsLock() const {
    if (_chatType == ChatType::Text) {
        return false;
    }
    const auto world = GameManager::Instance().CurrentWorld();
    // Without a current world a choice counts as unlocked.
    return world && world->IsLockDialog(_lockId);
}

std::string ChatNode::GetLockText() const {
    return LangMgr::GetValue(_lockStr);
}

const ChatNode::ActorConfig* ChatNode::GetActor() const {
    if (_playerActor._visible) {
        return &_playerActor;
    }
    return _npcActor._visible ? &_npcActor : nullptr;
}

// Two dialogues that use the same graph keep separate flags, because the dialogue id is part of
// the key. Changing this format, or a node's _guid, makes flags stored earlier impossible to find.
std::string ChatNode::EnterStateKey() const {
    const auto graph = Graph();
    const int dialogue = graph && graph->Config ? graph->Config->id : 0;
    return fmt::format("ChatNode ID:{0} GUID:{1} EnterState", dialogue, _guid);
}

bool ChatNode::EnterState() const {
    const CommonDataPtr data = GameManager::Instance().AnyData();
    return data && data->GetBool(EnterStateKey());
}

void ChatNode::SetEnterState(bool entered) const {
    // With no data to write to, the flag is dropped, and EnterState goes on returning false.
    if (const CommonDataPtr data = GameManager::Instance().AnyData()) {
        data->SetValue(EnterStateKey(), entered);
    }
}

void ChatNode::RebuildGUID() {
    // Until this runs, a copy shares its original's identity and so its entered flag.
    _guid = NewGuid();
}

std::string ChatNode::Where() const {
    const auto graph = Graph();
    if (!graph) {
        return _guid;
    }
    const int dialogue = graph->Config ? graph->Config->id : 0;
    return fmt::format("对话 {} {} 节点 {}", dialogue, graph->Path(), _guid);
}

}  // namespace game
