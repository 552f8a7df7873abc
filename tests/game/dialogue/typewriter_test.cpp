/*
 * Tests the typewriter text of dialogues: which characters an effect tag covers, how fast a line
 * appears, when its callback runs and whether a wave moves the right letters. The fixture spawns
 * one TextAnimation with a small line template, and the tests feed it either at once through
 * SetImText or typed through SetText. They then read the result from the current target mesh,
 * which is there until Clear.
 */
#include "engine/ui/graphics/text.h"
#include "game/dialogue/text/text_animation.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class TypewriterTest : public GameTest {
protected:
    TypewriterTest() {
        // Written before the spawn, because the component below names this resource as its
        // template.
        WriteResource("Line.yaml", "components: [RectTransform: {anchors: Stretch}, Text]");
        _typewriter = Spawn(R"(
components:
  - RectTransform: {size: [800, 200]}
  - Text: {size: 30}
  - TextAnimation: {_template: Line})")
                          .GetComponent<TextAnimation>();
    }

    TextAnimation& Typewriter() { return *_typewriter; }
    // Returns the text as handed to the mesh, so colour tags are still in it while effect tags are
    // gone.
    std::string Shown() { return Typewriter().TargetMesh()->GetText(); }
    /// The effects of each character, as one word for each: "wave", "-" for none.
    std::vector<std::string> Effects(int count) {
        std::vector<std::string> effects;
        for (int i = 0; i < count; ++i) {
            std::string tags;
            // Several tags on one character would be joined as "wave+shake", so an unexpected
            // nested effect shows up in the comparison.
            for (const std::string& tag : Typewriter().TagsAt(i)) {
                tags += (tags.empty() ? "" : "+") + tag;
            }
            effects.push_back(tags.empty() ? "-" : tags);
        }
        return effects;
    }

    engine::Ref<TextAnimation> _typewriter;
};

TEST_F(TypewriterTest, EffectTagsMarkTheirOwnCharactersAndAreNotRendered) {
    struct Case {
        const char* text;
        const char* shown;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"<wave>ab</wave>cd", "abcd", {"wave", "wave", "-", "-"}},
        {"<color=#F00><wave>ab</wave></color>c", "<color=#F00>ab</color>c", {"wave", "wave", "-"}},
        {"<wave>a<color=#F00>b</color>c</wave>d",
         "a<color=#F00>b</color>cd",
         {"wave", "wave", "wave", "-"}},
        // A span inside a span opens nothing.
        {"<wave>a<shake>b</shake>c</wave>", "abc", {"wave", "wave", "wave"}},
        // An unclosed one runs to the end.
        {"x<shake>yz", "xyz", {"-", "shake", "shake"}},
        {"<swing>ab</swing><bounce>c</bounce>", "abc", {"swing", "swing", "bounce"}},
        {"灯<wave>灭了</wave>。", "灯灭了。", {"-", "wave", "wave", "-"}},
    };
    for (const Case& c : cases) {
        Typewriter().SetImText(c.text);
        EXPECT_EQ(Shown(), c.shown) << c.text;
        // Indices count rendered characters, not bytes or tag letters: in
        // "<wave>a<color=#F00>b</color>c</wave>d" the "d" has index 3.
        EXPECT_EQ(Effects(static_cast<int>(c.effects.size())), c.effects) << c.text;
    }
}

TEST_F(TypewriterTest, ALineTypesACharacterAFrameAtMostAndCallsBackOnce) {
    int calls = 0;
    // The delay is far shorter than a frame, so it is the limit per frame that slows the line
    // down: four frames do not complete four characters.
    Typewriter().SetText("abcd", 0.0001f, [&] { ++calls; });
    EXPECT_TRUE(Typewriter().IsPlaying());
    EXPECT_EQ(Typewriter().TargetMesh()->VisibleCharacters(), 0);
    RunFrames(4);
    EXPECT_LT(Typewriter().TargetMesh()->VisibleCharacters(), 4);
    RunFrames(12);
    EXPECT_FALSE(Typewriter().IsPlaying());
    EXPECT_EQ(calls, 1);
    // The line has already ended by itself, so neither call may report it a second time. Clear
    // also removes the mesh, as the last check shows.
    Typewriter().Skip();
    Typewriter().Clear();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Typewriter().TargetMesh());
}

TEST_F(TypewriterTest, AnotherLineOrASkipEndsTheLineBeingTyped) {
    std::vector<std::string> ended;
    Typewriter().SetText("first", 0.1f, [&] { ended.push_back("first"); });
    RunFrames(3);
    // Replacing a line ends it inside this very call: no frame runs before the first callback is
    // expected.
    Typewriter().SetText("second", 0.1f, [&] { ended.push_back("second"); });
    EXPECT_THAT(ended, ElementsAre("first"));
    EXPECT_EQ(Typewriter().CurText(), "second");
    // Skip reports the end at once too, and lifts the limit on visible characters instead of
    // counting up to the line's length.
    Typewriter().Skip();
    EXPECT_THAT(ended, ElementsAre("first", "second"));
    EXPECT_EQ(Typewriter().TargetMesh()->VisibleCharacters(), engine::kAllCharacters);
    EXPECT_FALSE(Typewriter().IsPlaying());

    // An empty line is over after one step and one more frame.
    Typewriter().SetText("", 0.0f, [&] { ended.push_back("empty"); });
    RunFrames(1);
    EXPECT_THAT(ended, ElementsAre("first", "second"));
    RunFrames(2);
    EXPECT_THAT(ended, ElementsAre("first", "second", "empty"));
}

TEST_F(TypewriterTest, AWaveMovesOnlyItsCharacters) {
    Typewriter().SetImText("<wave>ab</wave>cd");
    // One frame has to pass before the first measurement, so that the quads are laid out.
    RunFrames(1);
    // Takes one corner's height from each quad, which is enough to see a vertical movement.
    const auto corners = [&] {
        std::vector<float> heights;
        for (const engine::TextQuad& quad : Typewriter().TargetMesh()->EditQuads()) {
            heights.push_back(quad.corners[0].y);
        }
        return heights;
    };
    const std::vector<float> before = corners();
    RunFrames(7);
    const std::vector<float> after = corners();
    // Guards the indexing below. The plain letters must match exactly, since an effect that leaves
    // them alone does not alter their corners at all.
    ASSERT_EQ(before.size(), 4u);
    EXPECT_NE(before[0], after[0]);
    EXPECT_NE(before[1], after[1]);
    EXPECT_EQ(before[2], after[2]);
    EXPECT_EQ(before[3], after[3]);
}

}  // namespace
}  // namespace game
