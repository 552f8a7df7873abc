/*
 * Switches LangMgr between the columns of two small tables that the fixture writes, and checks the
 * texts and the components that follow. One component shows the resource named by its text as a
 * child object, the other feeds it to an animator. Resources are written before the manager is
 * initialised and the object spawned.
 */
#include "engine/animation/animator.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/language/lang_resources.h"
#include "game_support/game_test.h"

namespace game {
namespace {

class Localisation : public GameTest {
protected:
    Localisation() {
        WriteTable("LanguageTitleConfig", "id,lang_name\n1,cn\n2,en\n3,jp\n4,fr");
        WriteTable("LanguageConfig", R"(id,cn,en
            1,灯,Lamp
            2,,{1} {{{0}}} {2} {x} {
            3,Cn,En
            4,Missing,Missing)");
    }
};

TEST_F(Localisation, GivesTheTextOfTheCurrentColumn) {
    EXPECT_EQ(LangMgr::GetValue(1), "Error:1");
    int changes = 0;
    EventMgr::Register(EventList::OnLanguageChanged, [&] { ++changes; });
    LangMgr::Initialize();
    LangMgr::ChangeLanguage(9);
    LangMgr::ChangeLanguage(kChineseId);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(LangMgr::GetValue(1), "灯");
    EXPECT_EQ(LangMgr::GetValue(12345), "Error:12345");

    LangMgr::ChangeLanguage(LangMgr::FindConfigByName("jp")->id);
    // Neither jp nor fr has a column in LanguageConfig, yet jp gives an empty text and fr the
    // English one.
    EXPECT_EQ(LangMgr::GetValue(1), "");
    LangMgr::ChangeLanguage(LangMgr::FindConfigByName("fr")->id);
    EXPECT_EQ(LangMgr::GetValue(1), "Lamp");
    // An inserted argument is not expanded again, so {1} leaves a literal {0}. Doubled braces
    // become single ones around the 5, and {2}, which has no argument, stays as written.
    EXPECT_EQ(LangMgr::GetValue(2, 5, "{0}"), "{0} {5} {2} {x} {");
}

TEST_F(Localisation, KeepsOneCopyOfTheLanguagesTemplate) {
    WriteResource("Cn.yaml", "{tag: cn, position: [4, 4]}");
    WriteResource("En.yaml", "{tag: en, scale: [2, 2]}");
    LangMgr::Initialize();
    engine::SceneObject& sign = Spawn("components: [{LangPrefab: {_langId: 3}}]");
    // Joining the tags of the children exposes a leftover copy, which would read "cnen". The
    // template's own position and scale must not show.
    const auto shown = [&] {
        RunFrames();
        std::string tags;
        for (const engine::Ref<engine::SceneObject> child : sign.Children()) {
            EXPECT_EQ(child->GetTransform().LocalPosition(), engine::Vec3(0));
            EXPECT_EQ(child->GetTransform().LocalScale(), engine::Vec3(1));
            tags += child->Tag();
        }
        return tags;
    };
    EXPECT_EQ(shown(), "cn");
    LangMgr::ChangeLanguage(kEnglishId);
    EXPECT_EQ(shown(), "en");

    // An inactive sign keeps its old copy and catches up once it is active again.
    sign.SetActive(false);
    LangMgr::ChangeLanguage(kChineseId);
    EXPECT_EQ(shown(), "en");
    sign.SetActive(true);
    EXPECT_EQ(shown(), "cn");

    sign.GetComponent<LangPrefab>()->SetLangId(4);
    sign.GetComponent<LangPrefab>()->SetLangId(4);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(TakeComplaints().size(), 1);
}

TEST_F(Localisation, SwapsAnAnimationInMidPlay) {
    WriteResource("Cn.anim.yaml", "clips: {idle: {length: 1}, wave: {length: 1}}");
    WriteResource("En.anim.yaml", "clips: {idle: {length: 1}, wave: {length: 4}}");
    LangMgr::Initialize();
    engine::SceneObject& logo = Spawn("components: [{LangAnimator: {_langId: 3}}, Animator]");
    const engine::Ref<engine::Animator> animator = logo.GetComponent<engine::Animator>();
    animator->Play("wave", 0, 0.25f);

    // The share played is kept, not the seconds: 0.25 of the 1 s clip becomes 0.25 of the 4 s one.
    LangMgr::ChangeLanguage(kEnglishId);
    EXPECT_EQ(animator->CurrentState().length, 4.0f);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
    logo.GetComponent<LangAnimator>()->SetLangId(4);
    RunFrames();
    EXPECT_EQ(animator->CurrentState().name, "");
}

}  // namespace
}  // namespace game
