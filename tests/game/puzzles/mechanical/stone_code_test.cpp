/*
 * Checks the stone code in two ways: by searching the campaign's own layout for its shortest
 * solution, and by running the panel on a three-socket stub. The first part turns the template
 * into a Layout, whose boards are plain vectors of signs indexed like its sockets, and searches
 * those boards breadth first. The second part writes two stub puzzles, with and without the second
 * track, selects stones through the panel's navigation and runs time to see positions, lights,
 * input holds and scene events. The search relies on the move rule in Layout::Destination and
 * never opens a panel.
 */
#include "game/puzzles/mechanical/stone_code.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <queue>

#include "engine/animation/animator.h"
#include "engine/assets/files.h"
#include "engine/assets/yaml.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/object/types/problems.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/mechanical/stone_code_btn.h"
#include "game/puzzles/mechanical/stone_code_slot.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

// The campaign's stone code, read from its template as the rule sees it: the sockets with their
// signs and links, and the stone that stands in each. One socket is free, so a chosen stone moves
// only when the free one is among its socket's links, and then into it.
struct Layout {
    struct Socket {
        std::string name;
        int sign = 0;
        std::vector<std::string> links;
    };
    std::vector<Socket> sockets;
    // Runs parallel to sockets: entry i is the stone in sockets[i]. As 0 means free, no stone may
    // have the sign 0.
    std::vector<int> stones;  ///< The sign of the stone in each socket, 0 for none.
    // Keyed by a stone's sign, so signs must differ between stones for a route to name the right
    // one.
    std::map<int, std::string> names;

    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (sockets[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// Where the stone in socket `from` goes when chosen, or -1.
    int Destination(const std::vector<int>& board, int from) const {
        // A link that names no socket gives -1 and is passed over. With a single free socket at
        // most one neighbour can match, so the order of the links does not matter here.
        for (const std::string& link : sockets[static_cast<std::size_t>(from)].links) {
            const int to = IndexOf(link);
            if (to >= 0 && board[static_cast<std::size_t>(to)] == 0) {
                return to;
            }
        }
        return -1;
    }
    bool Solved(const std::vector<int>& board) const {
        for (std::size_t i = 0; i < board.size(); ++i) {
            // A free socket is passed over whatever its sign. With socket signs 1, 2, 3 the board
            // 0, 2, 3 is solved, while 2, 0, 3 is not, because the stone 2 stands on the socket of
            // 1.
            if (board[i] != 0 && board[i] != sockets[i].sign) {
                return false;
            }
        }
        return true;
    }
};

// Components are a list of one-key maps, so each entry is asked for the type in turn. The result
// points into the given object and lives no longer than it does.
const engine::Node* Component(const engine::Node& object, std::string_view type) {
    const engine::Node* components = object.Find("components");
    if (!components) {
        return nullptr;
    }
    for (const engine::Node& entry : components->items) {
        if (const engine::Node* found = entry.Find(type)) {
            return found;
        }
    }
    return nullptr;
}

// An object without a two-part position counts as standing at the origin, so a stone and a socket
// that both leave it out still match each other.
std::pair<float, float> PositionOf(const engine::Node& object) {
    const engine::Node* rect = Component(object, "RectTransform");
    const engine::Node* position = rect ? rect->Find("position") : nullptr;
    if (!position || position->items.size() != 2) {
        return {0.0f, 0.0f};
    }
    return {std::stof(position->items[0].text), std::stof(position->items[1].text)};
}

Layout ReadCampaignLayout() {
    const auto text =
        engine::ReadWholeFile(std::filesystem::path(CONTENT_FOLDER) / "UI/StoneCode.yaml").value();
    engine::Problems problems;
    engine::Reader reader("UI/StoneCode.yaml", problems);
    const engine::Node root = engine::ParseYaml(text, reader);
    // Returns a copy on purpose of lifetime: the loop over the stones below asks for the children
    // of a temporary node, which is gone before the first pass.
    const auto childrenOf = [](const engine::Node& node) {
        const engine::Node* children = node.Find("children");
        return children ? children->items : std::vector<engine::Node>{};
    };
    // Gives a copy of the first child with that name, or an empty node when there is none.
    const auto named = [&](const engine::Node& node, std::string_view name) {
        for (const engine::Node& child : childrenOf(node)) {
            if (const engine::Node* n = child.Find("name"); n && n->text == name) {
                return child;
            }
        }
        return engine::Node{};
    };
    const engine::Node wall = named(root, "Wall");
    Layout layout;
    // Stones and sockets are matched by exact float equality. Both come from text through
    // std::stof, so -216 and -216.0 meet, but a stone half a pixel off finds no socket.
    std::map<std::pair<float, float>, int> socketAt;
    for (const engine::Node& child : childrenOf(wall)) {
        const engine::Node* slot = Component(child, "S03_StoneCodeSlot");
        if (!slot) {
            continue;
        }
        // The name, the sign and the links are used unchecked, so each slot in the template must
        // have all three.
        Layout::Socket socket{.name = child.Find("name")->text,
                              .sign = std::stoi(slot->Find("_slotPwd")->text)};
        for (const engine::Node& link : slot->Find("_linkSlots")->items) {
            // Links are paths to a sibling: "../B" loses its first three characters and becomes
            // "B", the form that IndexOf compares.
            socket.links.push_back(link.text.substr(std::string_view("../").size()));
        }
        // Taken before the push, the size is the index that this socket is about to get.
        socketAt[PositionOf(child)] = static_cast<int>(layout.sockets.size());
        layout.sockets.push_back(socket);
    }
    // Needs the finished socket list for its size; sockets that no stone claims below keep the 0
    // and count as free.
    layout.stones.assign(layout.sockets.size(), 0);
    for (const engine::Node& stone : childrenOf(named(wall, "Stones"))) {
        const int sign = std::stoi(Component(stone, "S03_StoneCodeBtn")->Find("_pwd")->text);
        const auto at = socketAt.find(PositionOf(stone));
        EXPECT_NE(at, socketAt.end()) << "stone " << sign << " stands in no socket";
        if (at != socketAt.end()) {
            layout.stones[static_cast<std::size_t>(at->second)] = sign;
        }
        layout.names[sign] = stone.Find("name")->text;
    }
    return layout;
}

/// The fewest stones to choose, in order, from the layout to a solved one; empty when none.
std::vector<std::string> ShortestSolution(const Layout& layout) {
    // Serves both as the way back and as the set of boards already seen. Each board maps to the
    // one before it and the sign of the stone whose move led here.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom;  // board: (board, sign)
    std::queue<std::vector<int>> open;
    // The start is entered too, so that a move leading back to it is not queued again.
    cameFrom[layout.stones] = {{}, 0};
    open.push(layout.stones);
    while (!open.empty()) {
        const std::vector<int> board = open.front();
        open.pop();
        // Boards leave the queue in order of their number of moves, so the first solved one taken
        // has a shortest route.
        if (layout.Solved(board)) {
            std::vector<std::string> route;
            // Walks from the solved board back to the start and puts each stone at the front,
            // which leaves the route in playing order. A start that is already solved gives an
            // empty route, the same as no solution.
            for (std::vector<int> at = board; at != layout.stones; at = cameFrom[at].first) {
                route.insert(route.begin(), layout.names.at(cameFrom[at].second));
            }
            return route;
        }
        for (std::size_t from = 0; from < board.size(); ++from) {
            const int to =
                board[from] != 0 ? layout.Destination(board, static_cast<int>(from)) : -1;
            if (to < 0) {
                continue;
            }
            std::vector<int> next = board;
            // The target holds 0, so the swap puts the stone there and frees the socket it left.
            std::swap(next[from], next[static_cast<std::size_t>(to)]);
            // The insertion fails for a board already reached in as few moves or fewer, which
            // keeps the shorter way back. It also ends the search: six different stones on seven
            // sockets make at most 7! = 5040 boards.
            if (cameFrom.try_emplace(next, board, board[from]).second) {
                open.push(next);
            }
        }
    }
    return {};
}

TEST(StoneCodeLayoutTest, TheCampaignsWallCanBeOpenedAndTheFewestChoicesArePinned) {
    const Layout layout = ReadCampaignLayout();
    ASSERT_EQ(layout.sockets.size(), 7u);
    ASSERT_EQ(std::count(layout.stones.begin(), layout.stones.end(), 0), 1) << "one free socket";
    // Rules out a solved start, so an empty route below can only mean that the wall cannot be
    // opened.
    EXPECT_FALSE(layout.Solved(layout.stones));
    const std::vector<std::string> route = ShortestSolution(layout);
    // Eleven choices. Were there several routes of that length, the order of sockets in the
    // template would decide which one the search finds, so reordering them may change this list.
    const std::vector<std::string> expected = {"Wave", "Moon", "Star", "Wave", "Fish", "Peak",
                                               "Sun",  "Moon", "Star", "Wave", "Fish"};
    EXPECT_EQ(route, expected);
}

constexpr int kStoneCode = 9705;
// The number given to the panel as its success event, which Openings counts among the scene
// events.
constexpr int kOpened = 87;

/// Three sockets in a row, signs 1, 2 and 3, each linked to its neighbours (the middle one to
/// the right first). The stone of sign 2 stands on the first and that of sign 3 on the middle.
/// The first track runs 0.4 across, the second is written from its far end.
class StoneCodeTest : public PuzzleTest {
protected:
    StoneCodeTest() {
        StubPanelAnimator("StubStoneCode");
        // The wall opens on its second layer.
        WriteResource("UI/StubWall.anim.yaml",
                      "clips: {still: {length: 0.1}, turn: {length: 0.5}}\nstart: still\n"
                      "layers: [{start: shut, states: {shut: ~, success: {clip: turn}}}]\n");
        StubAnimator("StubSocket", {{"dark"}, {"open"}, {"close"}});
        // Two puzzles under neighbouring numbers, alike but for the track between B and C.
        WritePuzzle(kStoneCode, "TestStoneCode", Template(/*secondTrack=*/true));
        WritePuzzle(kStoneCode + 1, "TestStoneCodeNoTrack", Template(/*secondTrack=*/false));
        StartPuzzles();
    }

    static std::string Template(bool secondTrack) {
        // 216 pixels are 0.4 of the world; only every second of the ten segments counts.
        std::string sockets;
        // The links say where a stone may go, the focus entries where a direction key leads; both
        // name the neighbouring sockets, but they are separate settings.
        const struct {
            const char* name;
            int x;
            int sign;
            const char* links;
            const char* focus;
        } rows[] = {{"A", -216, 1, "[../B]", "_right: [../B]"},
                    {"B", 0, 2, "[../C, ../A]", "_left: [../A], _right: [../C]"},
                    {"C", 216, 3, "[../B]", "_left: [../B]"}};
        for (const auto& row : rows) {
            sockets += fmt::format(
                "  - {{name: {}, components: [RectTransform: {{size: [100, 100], position: [{}, "
                "0]}}, S03_StoneCodeSlot: {{_slotPwd: {}, _linkSlots: {}, {}, _successAni: .}}, "
                "Animator: {{controller: UI/StubSocket}}]}}\n",
                row.name, row.x, row.sign, row.links, row.focus);
        }
        // The three single placeholders take, in order, the second track, the success event and
        // the sockets. Without the second track B and C are still linked, but no path joins them.
        return fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - CanvasGroup: {{}}
  - Animator: {{controller: UI/StubStoneCode}}
  - UINavigation: {{_manualControl: true, _navigationItems: [Two, Three]}}
  - S03_StoneCode:
      _slotPaths: [{{_a: A, _b: B, _path: AB}}{}]
      _slots: [A, B, C]
      _btns: [Two, Three]
      _uiNavigation: .
      _success: Wall
      _successEvent: {}
children:
  - {{name: Wall, components: [RectTransform, Animator: {{controller: UI/StubWall}}]}}
  - {{name: AB, components: [WaypointPath], children: [{{name: P0, position: [-216, 0]}}, {{name: P1, position: [0, 0]}}]}}
  - {{name: CB, components: [WaypointPath], children: [{{name: P0, position: [216, 0]}}, {{name: P1, position: [0, 0]}}]}}
{}  - {{name: Two, components: [RectTransform: {{size: [90, 90], position: [-216, 0]}}, UiImage: {{}}, S03_StoneCodeBtn: {{_pwd: 2, _hight: Glow}}], children: [{{name: Glow, active: false, components: [RectTransform]}}]}}
  - {{name: Three, components: [RectTransform: {{size: [90, 90], position: [0, 0]}}, UiImage: {{}}, S03_StoneCodeBtn: {{_pwd: 3, _hight: Glow}}], children: [{{name: Glow, active: false, components: [RectTransform]}}]}}
)",
                           secondTrack ? ", {_a: C, _b: B, _path: CB}" : "", kOpened, sockets);
    }

    // The index follows _btns, not the sockets: 0 is the stone of sign 2, which starts on A, and 1
    // is the stone of sign 3, which starts on B.
    static engine::Ref<S03_StoneCodeBtn> Stone(const S03_StoneCode& code, int index) {
        return code.Btns()[static_cast<std::size_t>(index)];
    }
    // A local position, so in the template's pixels (-216, 0, 216), whereas track lengths and Lerp
    // are in world units.
    static float XOf(const engine::Ref<S03_StoneCodeBtn>& stone) {
        return stone->Owner().GetTransform().LocalPosition().x;
    }
    int Openings() const {
        return static_cast<int>(std::count(SceneEvents().begin(), SceneEvents().end(), kOpened));
    }
};

TEST_F(StoneCodeTest, MeasuresItsTracksEitherWayRound) {
    const auto code = Open<S03_StoneCode>(kStoneCode);
    ASSERT_TRUE(code);
    const auto& slots = code->Slots();
    // Half of 0.4: every second segment of the straight line.
    EXPECT_NEAR(code->PathLength(slots[0], slots[1]), 0.2f, 1e-4f);
    EXPECT_NEAR(code->PathLength(slots[1], slots[0]), 0.2f, 1e-4f);
    EXPECT_EQ(code->PathLength(slots[0], slots[2]), 0.0f) << "no track between them";
    // From B to C the track, written from C, runs backwards.
    EXPECT_NEAR(code->Lerp(slots[1], slots[2], 1.0f).x,
                slots[2]->Owner().GetTransform().Position().x, 1e-4f);
    // Without a track the point is the zero vector, not a place between the two sockets.
    EXPECT_EQ(code->Lerp(slots[0], slots[2], 0.5f), engine::Vec3(0.0f));
}

TEST_F(StoneCodeTest, AChosenStoneRunsAlongItsTrackToTheFirstFreeLinkWithInputHeld) {
    const auto code = Open<S03_StoneCode>(kStoneCode);
    const auto navigation = code->Owner().GetComponent<UINavigation>();
    // The stone on A has only B, which is taken: nothing happens, not even a lock.
    navigation->SelectItem(Stone(*code, 0));
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 0)), -216.0f);

    // The stone on B goes right, to C, the first of its links that is free: 0.2 long, 0.4 s.
    navigation->SelectItem(Stone(*code, 1));
    // Half of the 0.4 seconds, so the stone must be strictly between the two sockets with input
    // still held.
    RunSeconds(0.2f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    EXPECT_GT(XOf(Stone(*code, 1)), 0.0f);
    EXPECT_LT(XOf(Stone(*code, 1)), 216.0f);
    EXPECT_EQ(StateOf(*code, "B"), "dark");
    // Makes 0.5 seconds in all, past the 0.4 of the run.
    RunSeconds(0.3f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 1)), 216.0f);
    EXPECT_EQ(StateOf(*code, "C"), "open") << "its own sign";
    // The moved stone keeps the focus but is no longer selected.
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 1));
    EXPECT_FALSE(navigation->CurrentSelectItem());
    EXPECT_TRUE(SceneEvents().empty()) << "the stone on A is not home";

    // Then the stone on A to B, its own: solved, once, after the wall's four seconds.
    navigation->SelectItem(Stone(*code, 0));
    // The run takes 0.4 seconds, so after one second the wall is turning. The four seconds below
    // bring the total to 5.0, past the 4.4 at which run and wait are over.
    RunSeconds(1.0f);
    EXPECT_TRUE(Part(*code, "Wall").GetComponent<engine::Animator>()->IsInState("success", 1));
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(4.0f);
    EXPECT_EQ(Openings(), 1);
    const CommonDataPtr record = Game().GetLittleGameData(kStoneCode);
    ASSERT_TRUE(record) << "kept as it closed";
    EXPECT_EQ(record->GetInt("_commonState"), S03_StoneCode::kSolvedState)
        << "for the level to see after a load";
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(StoneCodeTest, EveryOpeningStartsFromTheTemplatesLayout) {
    auto code = Open<S03_StoneCode>(kStoneCode);
    // One move is enough here: it lights C and leaves the puzzle unsolved, so the reopening has
    // both a stone and a light to put back.
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 1));
    RunSeconds(1.0f);
    ASSERT_FLOAT_EQ(XOf(Stone(*code, 1)), 216.0f);
    ASSERT_EQ(StateOf(*code, "C"), "open");
    // The close key closes it with its animation, which keeps the panel for its next opening.
    Press(KeyType::CloseLittleGame);
    RunSeconds(1.0f);
    code = Open<S03_StoneCode>(kStoneCode);
    ASSERT_TRUE(code);
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 1)), 0.0f);
    EXPECT_EQ(StateOf(*code, "C"), "close") << "its light goes out with its stone";
    // And after it has opened.
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 1));
    RunSeconds(1.0f);
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 0));
    // Covers the 0.4 seconds of the run and the four of the wall, with time left for the panel to
    // close.
    RunSeconds(6.0f);
    ASSERT_EQ(Openings(), 1);
    code = Open<S03_StoneCode>(kStoneCode);
    ASSERT_TRUE(code);
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 0)), -216.0f);
    // The wall must have left its success state too, or the second solution would have nothing to
    // show.
    EXPECT_FALSE(Part(*code, "Wall").GetComponent<engine::Animator>()->IsInState("success", 1));
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 1));
    RunSeconds(1.0f);
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 0));
    RunSeconds(6.0f);
    EXPECT_EQ(Openings(), 2) << "solved again, it opens again";
}

// B links to C first, and C is free, but this puzzle has no track between them. The stone stays,
// input is free again, and the light on B still follows from the sign on it.
TEST_F(StoneCodeTest, AStoneWithNoTrackToItsFreeLinkStaysAndTheTestStillRuns) {
    const auto code = Open<S03_StoneCode>(kStoneCode + 1);
    code->Owner().GetComponent<UINavigation>()->SelectItem(Stone(*code, 1));
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 1)), 0.0f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(StateOf(*code, "B"), "dark") << "a stone of sign 3 on the socket of 2";
    EXPECT_TRUE(SceneEvents().empty());
}

TEST_F(StoneCodeTest, KeysFocusTheHighestStoneThenWalkTheSocketsAndChoose) {
    const auto code = Open<S03_StoneCode>(kStoneCode);
    const auto navigation = code->Owner().GetComponent<UINavigation>();
    ASSERT_FALSE(navigation->CurrentFocusItem());
    // Both stand as high: the first in the list.
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 0)) << "the first key only focuses";
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 1)) << "A's right: the stone on B";
    Press(KeyType::Move, {-1.0f, 1.0f});
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 1)) << "even parts go up: nothing";
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 1)) << "C is free: the focus stays";
    Press(KeyType::Trigger);
    // Longer than the 0.4 seconds of the run, so the position below is final.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 1)), 216.0f);
    EXPECT_EQ(navigation->CurrentFocusItem(), Stone(*code, 1));
}

TEST_F(StoneCodeTest, APadWalksTheStonesAndChoosesOne) {
    const auto code = Open<S03_StoneCode>(kStoneCode);
    // Plugged in before any button is posted; the button events name the same pad, 1.
    engine::Devices().Post(engine::PadPlugged{1, engine::Scheme::PS});
    // Holds the button for two frames and then lets it go, so that two calls with the same button
    // are two presses and not one long one.
    const auto button = [&](engine::PadButton which) {
        engine::Devices().Post(engine::PadButtonChanged{1, which, true});
        RunFrames(2);
        engine::Devices().Post(engine::PadButtonChanged{1, which, false});
        RunSeconds(0.2f);
    };
    // As with the keys, the first press only gives the focus to the stone on A, and the second
    // walks right to the stone on B.
    button(engine::PadButton::Right);
    button(engine::PadButton::Right);
    EXPECT_EQ(code->Owner().GetComponent<UINavigation>()->CurrentFocusItem(), Stone(*code, 1));
    button(engine::PadButton::South);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(XOf(Stone(*code, 1)), 216.0f);
}

}  // namespace
}  // namespace game
