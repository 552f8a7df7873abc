/*
 * Listens to the PC store's client and acts on two of its events. Start, in the WeGame build only,
 * adds one handler for each event id. The anti-addiction event carries JSON, which ReadActions
 * turns into a list of actions, and the first of them becomes the text of a notice; the system
 * state event may quit the game. Reading is strict about what the notice shows and lenient about
 * the rest, with Malformed carrying a failure from the helpers to the one place that logs it.
 */
#include "game/platform/wegame_control.h"

#include <nlohmann/json.hpp>

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "game/boot/main_game.h"
#include "game/core/log.h"
#include "game/platform/notices/notice_panels.h"
#include "game/ui/panels/game_ui.h"

namespace game {
namespace {

using nlohmann::json;

/// What a message lacks, thrown while it is read.
struct Malformed {
    std::string what;
};

// Returns a reference into the parsed object, so the result must not outlive it. A member of the
// wrong type counts as missing: a title given as a number is reported just like no title.
const json& Member(const json& object, std::string_view name, json::value_t type,
                   std::string_view where) {
    const auto member = object.find(name);
    if (member == object.end() || member->type() != type) {
        throw Malformed{fmt::format("{}缺少{}", where, name)};
    }
    return *member;
}

/// Members that the game does not read are taken when they are there.
template <class T>
T Optional(const json& object, std::string_view name, T fallback) {
    const auto member = object.find(name);
    if (member == object.end()) {
        return fallback;
    }
    if constexpr (std::same_as<T, std::string>) {
        return member->is_string() ? member->get<std::string>() : fallback;
    } else {
        // A negative number or a fraction is not an unsigned number in the parser's terms, so -5
        // or 2.5 yields the fallback instead of being converted.
        return member->is_number_unsigned() ? member->get<T>() : fallback;
    }
}

// With shown set, a missing title or content rejects the whole message through Malformed;
// otherwise it becomes an empty string. The id, name and duration fall back to empty or zero in
// both cases.
WegameControl::Action ReadAction(const json& object, std::string_view where, bool shown) {
    WegameControl::Action action;
    if (const auto type = object.find("type"); type != object.end() && type->is_object()) {
        action.type = {.id = Optional(*type, "id", 0u),
                       .name = Optional(*type, "name", std::string())};
    }
    action.display_duration_seconds = Optional(object, "display_duration_seconds", 0u);
    if (shown) {
        action.title = Member(object, "title", json::value_t::string, where).get<std::string>();
        action.content = Member(object, "content", json::value_t::string, where).get<std::string>();
    } else {
        action.title = Optional(object, "title", std::string());
        action.content = Optional(object, "content", std::string());
    }
    return action;
}

std::string_view NameOf(PcStore::SystemState state) {
    switch (state) {
        case PcStore::SystemState::Online:
            return "Online";
        case PcStore::SystemState::Offline:
            return "Offline";
        case PcStore::SystemState::Exited:
            return "Exited";
        case PcStore::SystemState::AntiAddictionExit:
            return "AntiAddictionExit";
        default:
            return "Unknown";
    }
}

}  // namespace

std::optional<WegameControl::JsonActions> WegameControl::ReadActions(std::string_view text) {
    // With exceptions off, text that is not JSON gives a discarded value instead of a throw, and
    // the test below turns it into the same Malformed as a root that is not an object.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    try {
        if (root.is_discarded() || !root.is_object()) {
            throw Malformed{"不是JSON对象"};
        }
        JsonActions message{.xx = Optional(root, "xx", std::string())};
        const json& list = Member(root, "actions", json::value_t::array, "消息");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = fmt::format("actions[{}]", i);
            if (!list[i].is_object()) {
                throw Malformed{where + "不是对象"};
            }
            const json& action = Member(list[i], "action", json::value_t::object, where);
            // Only the first action is shown, so only it must have its texts. A list whose second
            // action lacks a title is read; if the first lacks it, the message is refused with
            // actions[0].action named in the log.
            message.actions.push_back({ReadAction(action, where + ".action", i == 0)});
        }
        return message;
    } catch (const Malformed& malformed) {
        Log::Waring(fmt::format("防沉迷消息无法读取：{}", malformed.what));
        return std::nullopt;
    }
}

void WegameControl::Start() {
    if (!MainGame::Instance().IsWeGame()) {
        return;
    }
    PcStore* store = PcStore::Find();
    if (!store) {
        Log::Error("PC商店的客户端不存在");
        return;
    }
    Log::Info("正常完成初始化");
    engine::LogInfo("PC商店的SDK已初始化");
    // The handlers are tied to this object as their owner and are not called after it ends, which
    // is why they can capture a plain this.
    store->AddHandler(
        PcStore::kAntiAddictionEvent, *this,
        [this](int id, const PcStore::Event& event) { OnAntiAddictionCustomize(id, event); });
    store->AddHandler(PcStore::kSystemStateEvent, *this,
                      [this](int id, const PcStore::Event& event) { OnForceOut(id, event); });
}

void WegameControl::OnAntiAddictionCustomize(int eventId, const PcStore::Event& event) {
    Log::Info("尝试进入防沉迷");
    if (eventId != PcStore::kAntiAddictionEvent) {
        return;
    }
    const std::optional<JsonActions> message = ReadActions(event.json);
    if (!message) {
        return;
    }
    Log::Info("进入防沉迷");
    if (message->actions.empty()) {
        return;
    }
    // The number of actions decides, not their content: one action gives a plain notice, two or
    // more give one that forces the player out. An empty list has already returned above, so
    // front() below has an element.
    const bool forcedOut = message->actions.size() > 1;
    Log::Info(forcedOut ? "防沉迷B" : "防沉迷A");
    const Action& first = message->actions.front().action;
    if (const auto notice = GameUI::Show(FCMPanelControl::kName).As<FCMPanelControl>()) {
        notice->SetText(first.title, first.content, forcedOut);
    }
}

void WegameControl::OnForceOut(int eventId, const PcStore::Event& event) {
    if (eventId != PcStore::kSystemStateEvent) {
        return;
    }
    Log::Info(fmt::format("{} 强制退出", NameOf(event.state)));
    // Only these two states quit. The others, AntiAddictionExit included, are just logged.
    if (event.state == PcStore::SystemState::Offline ||
        event.state == PcStore::SystemState::Exited) {
        engine::Application::Current().Quit();
    }
}

}  // namespace game
