/*
 * Checks the helpers that game code shares: timed waits, playing an animation with the input shut
 * off, changing levels, untyped parameters and small conversions. Waits run as routines on the
 * MainGame instance, and the frame length is set to a quarter second where the exact end matters.
 */
#include "game/core/game_util.h"

#include "engine/animation/animator.h"
#include "engine/assets/levels.h"
#include "game/boot/main_game.h"
#include "game/core/game_state.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using GameUtilTest = EntryTest;

TEST_F(GameUtilTest, OnlyTheScaledWaitStopsWithTheTimeScale) {
    engine::Time::SetScale(0.0f);
    MainGame& host = MainGame::Instance();
    // A wait of zero seconds is over before StartRoutine returns, without needing a frame.
    EXPECT_FALSE(host.StartRoutine(GameUtil::WaitForSeconds(0.0f)));
    const auto real = host.StartRoutine(GameUtil::WaitForSeconds(1.0f));
    const auto scaled = host.StartRoutine(GameUtil::WaitForSecondsScale(1.0f));
    // Three frames make 0.75 seconds, so the real wait is still running; the fourth brings it to
    // 1.0 and ends it. The scaled wait gains nothing at scale 0.
    RunFrames(3, 0.25f);
    EXPECT_TRUE(real);
    RunFrames(1, 0.25f);
    EXPECT_FALSE(real);
    EXPECT_TRUE(scaled);
}

TEST_F(GameUtilTest, AnAnimationEndsEvenIfNoFrameFallsNearItsEnd) {
    WriteResource("Door.anim.yaml", "clips: {shut: {length: 1}, open: {length: 1}}");
    const auto animator =
        Spawn("components: [Animator: {controller: Door}]").GetComponent<engine::Animator>();
    bool hadInputAtTheEnd = false;
    GameUtil::PlayAnimation(animator, "open",
                            [&] { hadInputAtTheEnd = GameState::IsEnabledInput(); });
    RunFrames(4, 0.25f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunFrames(2, 0.25f);
    EXPECT_TRUE(hadInputAtTheEnd);

    GameUtil::PlayAnimation(animator, "shut");
    // The animation can no longer reach its end once its animator is gone. Input must come back
    // all the same, or the player would stay locked out.
    engine::Destroy(animator);
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(GameUtilTest, ThePlaceholderLevelsTakeTurns) {
    UseShipped("Levels");
    for (const char* level : {"ChangeScene_1", "ChangeScene_2", "ChangeScene_1"}) {
        GameUtil::UnloadCurrentScene();
        RunFrames();
        EXPECT_EQ(engine::CurrentLevel(), level);
    }
}

TEST_F(GameUtilTest, Parameters) {
    int number = 0;
    std::string text;
    // The surplus third parameter is ignored.
    EXPECT_TRUE(GameUtil::GetParams(GameUtil::CreateParams(7, std::string("a"), 1), number, text));
    EXPECT_EQ(std::pair(number, text), std::pair(7, std::string("a")));
    EXPECT_FALSE(GameUtil::GetParams(GameUtil::CreateParams(7), number, text));
    // With too few parameters both outputs are reset, even the number, for which a 7 was supplied.
    EXPECT_EQ(std::pair(number, text), std::pair(0, std::string()));
    EXPECT_THROW(GameUtil::GetParams(GameUtil::CreateParams(1.0f), number), std::bad_any_cast);
}

TEST_F(GameUtilTest, Values) {
    // On a tie the vertical direction wins, and a zero vector gives Down.
    EXPECT_EQ(GameUtil::ConvertVectorToDir({1, 1}), DirectionEnum::Up);
    EXPECT_EQ(GameUtil::ConvertVectorToDir({}), DirectionEnum::Down);
    // The longer axis is kept and cut to length 1.
    EXPECT_EQ(GameUtil::ConvertVectorToHardDir({-2, 1}), engine::Vec2(-1, 0));
    // Half of 255 is 127.5, which is cut to 7F and not rounded up to 80.
    EXPECT_EQ(GameUtil::RGBAToHex({1.0f, 0.5f, 0.0f, 1.0f}), 0xFF7F00FFu);
    EXPECT_EQ(GameUtil::AddColor("a", GameUtil::HexToRGB(0x00B04C)), "<color=#00B04CFF>a</color>");

    EXPECT_THAT(GameUtil::GetRandomSequence(4, 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    // Equal arguments give equal numbers, so the argument acts as a seed and not as an upper
    // limit.
    EXPECT_EQ(GameUtil::RandomInt(5), GameUtil::RandomInt(5));
    EXPECT_NE(GameUtil::RandomInt(5), GameUtil::RandomInt(6));

    // Blanks around a number and a plus sign are accepted. Text that is not wholly a number, or
    // does not fit an int, gives 0 and not the default of 9.
    const std::pair<const char*, int> numbers[] = {{"", 9},   {" +12 ", 12}, {"-3", -3},
                                                   {"1x", 0}, {" ", 0},      {"99999999999", 0}};
    for (const auto& [text, expected] : numbers) {
        int number = -1;
        GameUtil::ConvertString(text, number, 9);
        EXPECT_EQ(number, expected) << text;
    }
}

}  // namespace
}  // namespace game
