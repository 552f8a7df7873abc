/*
 * Turns a YAML script into a dialogue graph in two passes. The first goes depth first through
 * lines, choices and the choices' own lines, giving each a node, an identity and an entry that
 * remembers where it was written. The second links the nodes; it has to wait because `next` may
 * name a later line, and the line to fall through to may not have been read yet. Entries, lists
 * and nodes refer to each other by index, since their vectors grow during the recursion. Problems
 * in the script go to the reader, and parsing carries on where it can.
 */
#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/assets/resource_store.h"
#include "engine/assets/yaml.h"
#include "engine/object/types/codecs.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/lua/lua_env.h"

namespace game {

namespace {

using engine::Node;

constexpr float kColumnWidth = 300.0f;
constexpr std::string_view kSourceLanguage = "cn";
/// The languages of the language table. Every line has the first two.
constexpr std::array<std::string_view, 5> kLanguages = {"cn", "en", "cn_hx", "jp", "cn_tc"};
constexpr std::string_view kEnd = "end";

/// A name-based identity, so that a line keeps its once-flags from build to build.
std::string GuidOf(std::string_view path, std::string_view label) {
    // Mixes each byte of "path#label" into the seed; two seeds give the two halves of the
    // identity. Moving the script or renaming the line changes the result. A line without an `id`
    // is labelled by its place, so a line inserted above it changes its derived identity too.
    const auto hash = [&](std::uint64_t seed) {
        std::uint64_t value = seed;
        for (const char c : fmt::format("{}#{}", path, label)) {
            value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
        return value;
    };
    const std::uint64_t high = hash(0xcbf29ce484222325ULL);
    const std::uint64_t low = hash(0x84222325cbf29ce4ULL);
    // Version 5 and the variant of RFC 4122, as a name-based identity has them.
    const std::uint64_t versioned = (high & ~0xF000ULL) | 0x5000ULL;
    // The top two bits become 10, so the fourth group begins with 8, 9, a or b: a top byte of 0xFF
    // turns into 0xBF. The statement before does the like for the third group, which begins with
    // 5.
    const std::uint64_t varied = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);
    // Groups of 8, 4, 4, 4 and 12 digits with four dashes make the 36 characters that `IsGuid`
    // asks of a written identity.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", versioned >> 32,
                       (versioned >> 16) & 0xFFFF, versioned & 0xFFFF, varied >> 48,
                       varied & 0xFFFFFFFFFFFFULL);
}

bool IsGuid(std::string_view text) {
    constexpr std::size_t kLength = 36;
    if (text.size() != kLength) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The comparison fails both for a missing dash at one of the four places and for a dash
        // anywhere else. Hex digits pass in either case, and the text is later stored as written.
        if (dash != (text[i] == '-') ||
            (!dash && !std::isxdigit(static_cast<unsigned char>(text[i])))) {
            return false;
        }
    }
    return true;
}

/// Reads a script: its lines in the order written, then the links between them.
class Parser {
public:
    Parser(std::string_view path, engine::Reader& reader,
           std::vector<std::shared_ptr<GraphNode>>& nodes)
        : _path(path), _reader(reader), _nodes(nodes) {}

    // `_nodes` has to be empty on entry for the start node to be node 0. Each entry then adds
    // exactly one node, so entry `i` is node `i + 1`.
    void Read(const Node& root) {
        if (!_reader.ExpectMap(root, {"start", "lines"})) {
            return;
        }
        const Node* lines = root.Find("lines");
        if (!lines || !lines->IsList() || lines->items.empty()) {
            _reader.Error(lines ? *lines : root, "a dialogue needs at least one line in 'lines'");
            return;
        }
        auto start = std::make_shared<StartNode>();
        _start = Add(start, 0);
        // Called before any nested list is read, so the top-level lines are always
        // `_lists.front()`, on which the default start relies.
        ReadLines(*lines, kNone, 1, "");
        Link(root, *start);
        // By now each list is complete, so names can point forward and `After` can see the line
        // below.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            Link(static_cast<int>(i));
        }
    }

    // Moves the labels out, so a second call would find none.
    std::vector<DialogGraph::Label> TakeLabels() { return std::move(_labels); }

private:
    static constexpr int kNone = -1;

    /// A line or a choice as written.
    struct Entry {
        // Points into the tree given to `Read`, and so is used only during that call.
        const Node* source = nullptr;
        int node = kNone;          ///< Its index in the graph.
        // Stays `kNone` for a choice, which is held in its line's `choices` instead of in a list.
        int list = kNone;          ///< The list that it stands in.
        int place = 0;             ///< Its place there.
        int lines = kNone;         ///< A choice's own lines.
        std::vector<int> choices;  ///< A line's choices.
    };

    /// A list of lines, and the line whose choice it follows.
    struct List {
        std::vector<int> entries;
        int owner = kNone;  ///< The line that offers the choice that leads here.
    };

    // Lays nodes out by depth and reading order and returns the new index. The start stands at x
    // 0, top-level lines at 300, their choices at 600 and the lines under those at 900; y goes
    // down one row for each node.
    int Add(std::shared_ptr<GraphNode> node, int depth) {
        node->x = depth * kColumnWidth;
        node->y = static_cast<float>(_nodes.size()) * DialogGraph::kRowHeight;
        _nodes.push_back(std::move(node));
        return static_cast<int>(_nodes.size()) - 1;
    }

    // Returns the list's index in `_lists`, or `kNone` if the node is no list. `owner` is the
    // entry of the choice that holds the list, `kNone` at the top level.
    int ReadLines(const Node& list, int owner, int depth, const std::string& position) {
        if (!_reader.ExpectList(list)) {
            return kNone;
        }
        const int index = static_cast<int>(_lists.size());
        _lists.push_back({.owner = owner});
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            // The label counts items as written, whereas `place` below counts those that were
            // kept. If item 1 is rejected, item 2 is labelled "2" but has place 1.
            const std::string place = fmt::format("{}{}", position, i);
            const int entry = ReadEntry(list.items[i], ChatNode::ChatType::Text, depth, place);
            if (entry != kNone) {
                // Looked up afresh by index, because `ReadEntry` may have grown both vectors and
                // moved their elements.
                _entries[entry].list = index;
                _entries[entry].place = static_cast<int>(_lists[index].entries.size());
                _lists[index].entries.push_back(entry);
            }
        }
        return index;
    }

    // Reads a line or a choice with all that is nested in it, and returns its entry, or `kNone` if
    // it is no valid map. Apart from that case, a reported problem does not drop the entry, so
    // names that refer to it still resolve.
    int ReadEntry(const Node& node, ChatNode::ChatType type, int depth, const std::string& place) {
        const bool choice = type == ChatNode::ChatType::Choose;
        // Lines and choices share one set of keys. Those that suit only one of the two are sorted
        // out further down and in `ReadScripts`.
        if (!_reader.ExpectMap(
                node, {"id",     "guid",  "cn",    "en",      "cn_hx",     "jp",        "cn_tc",
                       "if",     "enter", "exit",  "select",  "once",      "once_grey", "auto",
                       "esc",    "after", "sound", "lock",    "lock_text", "icon",      "flip",
                       "player", "npc",   "next",  "choices", "lines"})) {
            return kNone;
        }
        auto chat = std::make_shared<ChatNode>();
        chat->_chatType = type;
        const std::string label = ReadLabel(node, place);
        // The derived identity comes first, so that a valid `guid` in the script can replace it.
        // Labels are recorded after that and carry the final one.
        chat->_guid = GuidOf(_path, label);
        ReadGuid(node, *chat);
        ReadTexts(node, *chat);
        ReadScripts(node, *chat, choice);
        ReadSettings(node, *chat);
        ReadActor(node, "npc", chat->_npcActor);
        ReadActor(node, "player", chat->_playerActor);

        // This must be the number that `ReadLabel` stored for the `id`, so no entry may be added
        // between that call and this one.
        const int entry = static_cast<int>(_entries.size());
        _entries.push_back({.source = &node, .node = Add(chat, depth)});
        _labels.push_back({label, chat->_guid});
        if (!_byGuid.emplace(chat->_guid, entry).second && node.Find("guid")) {
            _reader.Error(node, "another line has the identity {}", chat->_guid);
        }

        const Node* choices = node.Find("choices");
        const Node* lines = node.Find("lines");
        if (choice && choices) {
            _reader.Error(*choices, "a choice leads to 'lines' of its own, not to more choices");
        } else if (!choice && lines) {
            _reader.Error(*lines, "only a choice has 'lines'; a line leads on to the one below it");
        }
        // With both present, `Link` follows `next` and leaves the choices unconnected.
        if (choices && node.Find("next")) {
            _reader.Error(*choices, "a line with 'choices' leads to them: give 'next' to a choice");
        }
        if (!choice && choices) {
            ReadChoices(*choices, entry, depth, place);
        }
        if (choice && lines) {
            // The right side is evaluated first, so the entry is looked up after the nested read
            // has finished growing `_entries`. Labels nest the same way: the first line under
            // "3.choices.1" is "3.choices.1.lines.0".
            _entries[entry].lines = ReadLines(*lines, entry, depth + 1, place + ".lines.");
        }
        return entry;
    }

    void ReadChoices(const Node& list, int entry, int depth, const std::string& place) {
        if (!_reader.ExpectList(list)) {
            return;
        }
        if (list.items.empty()) {
            _reader.Error(list, "'choices' is empty");
        }
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const int choice = ReadEntry(list.items[i], ChatNode::ChatType::Choose, depth + 1,
                                         fmt::format("{}.choices.{}", place, i));
            if (choice != kNone) {
                _entries[entry].choices.push_back(choice);
            }
        }
    }

    // Gives the written `id`, or the place when there is none. Only a written `id` goes into
    // `_byLabel`, so `next` cannot reach a line by its place.
    std::string ReadLabel(const Node& node, const std::string& place) {
        std::string id;
        if (!_reader.ReadOptional(node, "id", id)) {
            return place;
        }
        // "end" is the word that closes a talk in `next`, and "|" separates the dialogue from the
        // rest of a key, so neither can be part of a usable name.
        if (id.empty() || id == kEnd || id.find('|') != std::string::npos) {
            // `emplace` keeps the first line of a name, so after a duplicate is reported, links by
            // that name go to the earlier line.
            _reader.Error(*node.Find("id"), "'{}' cannot name a line", id);
        } else if (!_byLabel.emplace(id, static_cast<int>(_entries.size())).second) {
            _reader.Error(*node.Find("id"), "another line is called '{}'", id);
        }
        return id;
    }

    void ReadGuid(const Node& node, ChatNode& chat) {
        std::string guid;
        if (_reader.ReadOptional(node, "guid", guid)) {
            if (IsGuid(guid)) {
                chat._guid = guid;
            } else {
                _reader.Error(*node.Find("guid"), "'{}' is no identity of 36 characters", guid);
            }
        }
    }

    void ReadTexts(const Node& node, ChatNode& chat) {
        _reader.ReadRequired(node, kSourceLanguage, chat._text);
        for (const std::string_view language : kLanguages) {
            std::string text;
            // The source text already went into `_text`; the other languages are stored in the
            // order of `kLanguages`.
            if (language == kSourceLanguage) {
                continue;
            }
            // Depends on the array's order: whatever stands second is required, the rest may be
            // left out and then get no record.
            const bool required = language == kLanguages[1];
            if (required ? _reader.ReadRequired(node, language, text)
                         : _reader.ReadOptional(node, language, text)) {
                chat._languageDatas.push_back({std::string(language), std::move(text)});
            }
        }
    }

    void ReadScripts(const Node& node, ChatNode& chat, bool choice) {
        // `runs` tells whether this kind of entry ever uses the script. `if` suits both kinds,
        // `enter` and `exit` only lines, `select` only choices. A misplaced script is reported and
        // its syntax is still checked.
        const auto read = [&](std::string_view key, std::string& script, bool runs) {
            const Node* entry = node.Find(key);
            if (!entry || !_reader.Read(*entry, script)) {
                return;
            }
            if (!runs) {
                _reader.Error(*entry, "'{}' never runs on a {}", key, choice ? "choice" : "line");
            }
            // `if` has to give a value and is checked as a condition; the others are checked as
            // chunks of statements.
            const auto problem =
                key == "if" ? LuaEnv::CheckCondition(script) : LuaEnv::CheckChunk(script);
            if (problem) {
                _reader.Error(*entry, "'{}' is no Lua: {}", key, *problem);
            }
        };
        read("if", chat._condition, true);
        read("enter", chat._onEnter, !choice);
        read("exit", chat._onExit, !choice);
        read("select", chat._onSelect, choice);
    }

    void ReadSettings(const Node& node, ChatNode& chat) {
        _reader.ReadOptional(node, "once", chat._triggerOnce);
        _reader.ReadOptional(node, "once_grey", chat._triggerOnceGray);
        _reader.ReadOptional(node, "auto", chat._autoNext);
        _reader.ReadOptional(node, "esc", chat._escMode);
        _reader.ReadOptional(node, "after", chat._occurTime);
        _reader.ReadOptional(node, "sound", chat._soundEffect);
        _reader.ReadOptional(node, "lock", chat._lockId);
        _reader.ReadOptional(node, "lock_text", chat._lockStr);
        _reader.ReadOptional(node, "icon", chat._chooseIcon);
        _reader.ReadOptional(node, "flip", chat.flipChoose);
    }

    /// A portrait: an actor's id alone, or its settings.
    void ReadActor(const Node& line, std::string_view key, ChatNode::ActorConfig& actor) {
        const Node* node = line.Find(key);
        if (!node) {
            return;
        }
        // Naming the actor is what shows the portrait, so an entry without the key leaves the
        // config at its defaults.
        actor._visible = true;
        if (node->IsScalar()) {
            _reader.Read(*node, actor._actorId);
            return;
        }
        if (!_reader.ExpectMap(
                *node, {"actor", "face", "lua_face", "name", "face_offset", "name_offset", "flip",
                        "scene_name", "scene_anim", "idle"})) {
            return;
        }
        _reader.ReadRequired(*node, "actor", actor._actorId);
        _reader.ReadOptional(*node, "face", actor._faceId);
        _reader.ReadOptional(*node, "name", actor._nameVisible);
        _reader.ReadOptional(*node, "face_offset", actor._faceOffset);
        _reader.ReadOptional(*node, "name_offset", actor._nameOffset);
        _reader.ReadOptional(*node, "flip", actor._flipX);
        _reader.ReadOptional(*node, "scene_name", actor._actorSceneName);
        // Giving an animation is also what switches it on; there is no separate key for that.
        actor._OpenSceneAnim = _reader.ReadOptional(*node, "scene_anim", actor._DiaAnimId);
        _reader.ReadOptional(*node, "idle", actor._defIdle);
        if (_reader.ReadOptional(*node, "lua_face", actor._luaFaceStr)) {
            if (const auto problem = LuaEnv::CheckCondition(actor._luaFaceStr)) {
                _reader.Error(*node->Find("lua_face"), "'lua_face' is no Lua: {}", *problem);
            }
        }
        if (actor._OpenSceneAnim && actor._actorSceneName.empty()) {
            _reader.Error(*node, "'scene_anim' needs the 'scene_name' of the character to animate");
        }
    }

    // Links

    /// Where the talk goes after the entry at `place` of `list`: the entry below it, or else
    /// what follows the line whose choice led to this list. Null at the end.
    int After(int list, int place) const {
        // Climbs one level a turn until a list has a line below. Say line A (entry 0) has a choice
        // (1) with one line C (2), and B (3) follows A. After C nothing is left in its list, so
        // the search moves to A's place in the top list and finds B.
        while (list != kNone) {
            const List& lines = _lists[list];
            if (place + 1 < static_cast<int>(lines.entries.size())) {
                return lines.entries[place + 1];
            }
            if (lines.owner == kNone) {
                return kNone;
            }
            // The choice that owns it stands among the choices of a line: go on after that line.
            const int line = OwnerLine(lines.owner);
            if (line == kNone) {
                return kNone;
            }
            // Continues from the line and not from the choice, which has no list or place of its
            // own.
            list = _entries[line].list;
            place = _entries[line].place;
        }
        return kNone;
    }

    // Finds the line by searching the `choices` of each entry; a choice stands in just one of
    // them.
    int OwnerLine(int choice) const {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (std::ranges::find(_entries[i].choices, choice) != _entries[i].choices.end()) {
                return static_cast<int>(i);
            }
        }
        return kNone;
    }

    // Records the link at both ends, as node indices. `kNone` adds nothing, and a port left
    // without links is how the end of the talk appears in the graph.
    void Connect(GraphPort& from, int fromNode, int entry) {
        if (entry == kNone) {
            return;
        }
        const int to = _entries[entry].node;
        from.links.push_back(to);
        if (auto* chat = dynamic_cast<ChatNode*>(_nodes[to].get())) {
            chat->_inPort.links.push_back(fromNode);
        }
    }

    /// Each name of a `next` or `start`, or none for "end".
    std::vector<int> Named(const Node& node) {
        // Takes a single name or a list of names.
        std::vector<std::string> names;
        if (node.IsScalar()) {
            names.push_back(node.text);
        } else if (node.IsNull() || !_reader.Read(node, names)) {
            return {};
        }
        std::vector<int> entries;
        for (const std::string& name : names) {
            // Skipped and not looked up, so "end" alone gives an empty result and in a list adds
            // no target.
            if (name == kEnd) {
                continue;
            }
            const auto found = _byLabel.find(name);
            if (found != _byLabel.end()) {
                entries.push_back(found->second);
                continue;
            }
            std::vector<std::string_view> known;
            known.reserve(_byLabel.size());
            for (const auto& [label, entry] : _byLabel) {
                known.push_back(label);
            }
            // An unknown name is reported with a suggestion, and the remaining names are still
            // resolved.
            _reader.Error(node, "there is no line called '{}'{}", name,
                          engine::SuggestName(name, known));
        }
        return entries;
    }

    void Link(const Node& root, StartNode& start) {
        // A written `start` replaces the default even if it yields no entry; the first top-level
        // line serves only when the key is absent.
        if (const Node* named = root.Find("start")) {
            for (const int entry : Named(*named)) {
                Connect(start._outPort, _start, entry);
            }
        } else if (!_lists.empty() && !_lists.front().entries.empty()) {
            Connect(start._outPort, _start, _lists.front().entries.front());
        }
    }

    // Picks the way on by precedence: `next`, then choices, then a choice's own lines, then
    // falling through. Since the mere presence of `next` decides, `next: end` stops the talk
    // instead of running into the line below.
    void Link(int index) {
        const Entry& entry = _entries[index];
        // The cast holds because entries are made only in `ReadEntry`, which adds a `ChatNode` for
        // each.
        auto& chat = static_cast<ChatNode&>(*_nodes[entry.node]);
        if (const Node* next = entry.source->Find("next")) {
            for (const int target : Named(*next)) {
                Connect(chat._outPort, entry.node, target);
            }
        } else if (!entry.choices.empty()) {
            for (const int choice : entry.choices) {
                Connect(chat._outPort, entry.node, choice);
            }
        } else if (entry.lines != kNone && !_lists[entry.lines].entries.empty()) {
            Connect(chat._outPort, entry.node, _lists[entry.lines].entries.front());
        } else if (chat._chatType == ChatNode::ChatType::Choose) {
            // A choice with neither `next` nor lines resumes below the line that offered it, so
            // several such choices join again at the same line.
            const int line = OwnerLine(index);
            Connect(chat._outPort, entry.node,
                    line == kNone ? kNone : After(_entries[line].list, _entries[line].place));
        } else {
            Connect(chat._outPort, entry.node, After(entry.list, entry.place));
        }
    }

    std::string_view _path;
    engine::Reader& _reader;
    std::vector<std::shared_ptr<GraphNode>>& _nodes;
    int _start = kNone;
    std::vector<Entry> _entries;
    std::vector<List> _lists;
    // Written `id` to entry index; ordered, with transparent comparison.
    std::map<std::string, int, std::less<>> _byLabel;
    std::map<std::string, int, std::less<>> _byGuid;
    std::vector<DialogGraph::Label> _labels;
};

}  // namespace

std::shared_ptr<DialogGraph> DialogGraph::Load(engine::ResourceFile& file) {
    return Parse(file.path, file.bytes, file.reader);
}

// Hands back a graph even if the script was rejected, possibly one without nodes, so callers have
// to ask the reader whether parsing went well.
std::shared_ptr<DialogGraph> DialogGraph::Parse(std::string_view path, std::string_view text,
                                                engine::Reader& reader,
                                                std::vector<Label>* labels) {
    auto graph = std::make_shared<DialogGraph>();
    graph->_path = path;
    graph->_name = path.substr(path.rfind('/') + 1);
    Parser parser(path, reader, graph->_nodes);
    // The parser writes straight into the graph's node list, which it holds by reference.
    parser.Read(engine::ParseYaml(text, reader));
    // Nodes get their graph only here, once the list is complete, as the parser itself knows
    // nothing of the graph.
    for (const auto& node : graph->_nodes) {
        node->SetGraph(graph);
    }
    if (labels) {
        *labels = parser.TakeLabels();
    }
    return graph;
}

}  // namespace game
