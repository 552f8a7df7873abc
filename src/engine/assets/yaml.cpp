/*
 * Turns the events of libyaml into a tree of nodes by recursive descent. `ReadDocument` steps over
 * the events that frame the document, and `ReadNode` picks a helper by the current event, which
 * advances through the children and calls it again. All of them share `_event`, and `Advance`
 * frees its contents, so texts are copied out before the next step. Syntax errors are thrown and
 * end the parse in `ParseYaml`, whereas a repeated key is reported and reading goes on.
 */
#include "engine/assets/yaml.h"

#include <unordered_set>

#include <yaml.h>

#include "engine/math/hash.h"

namespace engine {
namespace {

// Bounds the recursion. The root is at depth 0, so a node at 128 is still read and one at 129 is
// an error.
constexpr int kDeepestNesting = 128;
constexpr std::string_view kMergeKey = "<<";

/// What aliases may add to a document, so that a few lines cannot fill the memory.
constexpr std::size_t kMostAliasedBytes = 16 << 20;

struct SyntaxError {
    int line;
    std::string message;
};

std::string_view AsText(const yaml_char_t* text) {
    // An event without an anchor has a null pointer here, from which no `string_view` can be made.
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Builds nodes from the library's events. Each `Read` starts at the current event.
class Parser {
public:
    Parser(std::string_view text, Reader& reader) : _text(text), _reader(reader) {
        yaml_parser_initialize(&_parser);
        // An empty view may hold a null pointer, which the library does not accept. The library
        // does not copy the text, so it must outlive the parser.
        const char* bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const yaml_char_t*>(bytes),
                                     text.size());
    }
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    Node ReadDocument() {
        Advance();  // The start of the stream.
        // A file that is empty or holds only comments has no document. It gives a null node and is
        // no mistake.
        if (Advance() == YAML_STREAM_END_EVENT) {
            return {};
        }
        // Moves from the start of the document to the first event of its root, where `ReadNode`
        // expects to begin.
        Advance();
        Node root = ReadNode(0);
        Advance();  // The end of the document.
        if (Advance() != YAML_STREAM_END_EVENT) {
            throw SyntaxError{Line(), "a file holds one document"};
        }
        return root;
    }

private:
    // The library counts lines from 0, reports count from 1.
    int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

    yaml_event_type_t Advance() {
        // The event starts zeroed and deleting zeroes it again, so this also works before the
        // first event, and the destructor may delete it once more.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw SyntaxError{FailedLine(), _parser.problem ? _parser.problem : "unreadable"};
        }
        return _event.type;
    }

    int FailedLine() const {
        // Bad encoding is found ahead of the scanner, which alone counts lines.
        const auto before = _parser.error == YAML_READER_ERROR
                                ? std::ranges::count(_text.substr(0, _parser.problem_offset), '\n')
                                : static_cast<std::ptrdiff_t>(_parser.problem_mark.line);
        return static_cast<int>(before) + 1;
    }

    Node ReadNode(int depth) {
        RequireRoomAt(depth);
        Node node{.line = Line()};
        std::string anchor;
        switch (_event.type) {
            case YAML_ALIAS_EVENT:
                return ReadAlias(depth);
            case YAML_SEQUENCE_START_EVENT:
                // Copied before `ReadList` advances, which frees the event and its anchor.
                anchor = AsText(_event.data.sequence_start.anchor);
                ReadList(node, depth);
                break;
            case YAML_MAPPING_START_EVENT:
                anchor = AsText(_event.data.mapping_start.anchor);
                ReadMap(node, depth);
                break;
            default:
                anchor = AsText(_event.data.scalar.anchor);
                ReadScalar(node);
                break;
        }
        if (!anchor.empty()) {
            // The stored anchor is a copy too, so it counts towards the limit even if no alias
            // ever uses it.
            ChargeForCopy(node, depth);
            // Entered once the node is complete, so an alias inside it cannot refer to it. If an
            // anchor's name is used again, later aliases get the newer node.
            _anchors[anchor] = node;
        }
        return node;
    }

    std::string_view ScalarText() const {
        return {reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length};
    }

    void ReadScalar(Node& node) const {
        const std::string_view text = ScalarText();
        const bool isPlain = _event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // Plain `~`, `null` or nothing leaves the node null. In quotes, "null" is an ordinary
        // text.
        if (!isPlain || !(text.empty() || text == "~" || text == "null")) {
            node.kind = Node::Kind::Scalar;
            node.text = text;
        }
    }

    void ReadList(Node& node, int depth) {
        node.kind = Node::Kind::List;
        while (Advance() != YAML_SEQUENCE_END_EVENT) {
            node.items.push_back(ReadNode(depth + 1));
        }
    }

    void ReadMap(Node& node, int depth) {
        node.kind = Node::Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            if (_event.type != YAML_SCALAR_EVENT) {
                throw SyntaxError{Line(), "a key must be a plain text"};
            }
            const int line = Line();
            std::string key(ScalarText());
            Advance();
            Node& entry = node.items.emplace_back(ReadNode(depth + 1));
            // The line of the key replaces that of the value, which may start further down or, for
            // an alias, lie at the anchor.
            entry.line = line;
            entry.key = std::move(key);
        }
        // Must come before the merge: a map may override an inherited key without repeating it. It
        // also catches a second `<<`, of which the merge would take just the first.
        ReportRepeatedKeys(node);
        MergeInherited(node);
    }

    /// Replaces the entry `<<` with the entries of its map or maps. Of two with one key, the map's
    /// own holds, or else the earlier.
    static void MergeInherited(Node& map) {
        const auto entry = std::ranges::find(map.items, kMergeKey, &Node::key);
        if (entry == map.items.end()) {
            return;
        }
        // Kept for the error below, since the entry is moved from and erased by then.
        const int line = entry->line;
        std::vector<Node> sources;
        if (entry->kind == Node::Kind::List) {
            sources = std::move(entry->items);
        } else {
            sources.push_back(std::move(*entry));
        }
        map.items.erase(entry);

        std::unordered_set<std::string> keys;
        for (const Node& own : map.items) {
            keys.insert(own.key);
        }
        for (Node& source : sources) {
            if (source.kind != Node::Kind::Map) {
                throw SyntaxError{line, "'<<' takes a map or a list of maps"};
            }
            for (Node& inherited : source.items) {
                // Own {a: 1} with the sources {a: 2, b: 3} and {b: 4, c: 5} becomes {a: 1, b: 3,
                // c: 5}: an insertion fails for each key already present.
                if (keys.insert(inherited.key).second) {
                    map.items.push_back(std::move(inherited));
                }
            }
        }
    }

    void ReportRepeatedKeys(const Node& map) {
        // One buffer serves all maps. The maps nested in this one are finished by now, so their
        // views are no longer needed.
        _sorted.clear();
        for (const Node& entry : map.items) {
            _sorted.emplace_back(entry.key, entry.line);
        }
        std::ranges::sort(_sorted);
        for (std::size_t i = 1; i < _sorted.size(); ++i) {
            if (const auto& [key, line] = _sorted[i]; key == _sorted[i - 1].first) {
                _reader.Report(line, fmt::format("the key '{}' is repeated", key));
            }
        }
    }

    Node ReadAlias(int depth) {
        const std::string_view name = AsText(_event.data.alias.anchor);
        const auto anchor = _anchors.find(name);
        if (anchor == _anchors.end()) {
            throw SyntaxError{Line(), fmt::format("there is no anchor '{}'", name)};
        }
        // Charged before copying, so the limit strikes before the memory is taken.
        ChargeForCopy(anchor->second, depth);
        return anchor->second;
    }

    // Counts the node and everything below it as if it stood at `depth`. The depth is checked
    // again because an alias may sit deeper than its anchor: a subtree of 100 levels, used at
    // depth 50, would pass 128. The sum is kept for the whole document, so aliases of aliases add
    // up.
    void ChargeForCopy(const Node& node, int depth) {
        RequireRoomAt(depth);
        _aliasedBytes += sizeof(Node) + node.key.size() + node.text.size();
        if (_aliasedBytes > kMostAliasedBytes) {
            throw SyntaxError{Line(), "the aliases make the file too large"};
        }
        for (const Node& item : node.items) {
            ChargeForCopy(item, depth + 1);
        }
    }

    void RequireRoomAt(int depth) const {
        if (depth > kDeepestNesting) {
            throw SyntaxError{Line(), "it is nested too deeply"};
        }
    }

    std::string_view _text;
    Reader& _reader;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    StringMap<Node> _anchors;
    std::size_t _aliasedBytes = 0;
    std::vector<std::pair<std::string_view, int>> _sorted;
};

}  // namespace

Node ParseYaml(std::string_view text, Reader& reader) {
    try {
        return Parser(text, reader).ReadDocument();
    } catch (const SyntaxError& error) {
        reader.Report(error.line, error.message);
        return {};
    }
}

}  // namespace engine
