/*
 * Opens the archive book, the strip of negatives and the photo card over a small set of made-up
 * tables, and checks what they show for locked, unlocked and incomplete entries. Tests unlock
 * things in the archive data or the world first and then open the panel, since it builds its lists
 * from that state. They choose tabs and entries through the navigation that owns the buttons and
 * read the result from the object tree by path. Panels build and destroy parts as the choice
 * changes, so frames have to pass before children are counted.
 */
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/data/configs/archive_configs.h"
#include "game/ui/archives/archives_panel.h"
#include "game/ui/archives/archives_panel_item.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/photos/begative_panel.h"
#include "game/ui/photos/view_photo_panel.h"
#include "game/world/archives_data.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Tab 1 lists two roles, tab 2 two photos and two galleries, tab 3 nothing, tab 5 two puzzles,
/// one with a picture; tab 4 has no row.
class Archives : public WorldTest {
protected:
    // The tables are written before StartGame so that the game finds them when it starts. In
    // ArchivesConfig, group_type is the tab an entry belongs to and priority its place there: Bo,
    // with 1, comes before Ada, with 2. Entry 40 belongs to tab 4, which has no row in the tab
    // table.
    Archives() {
        UseShipped("Cursors");
        WriteTable("ArchivesTabConfig", "id,select_type\n1,1\n2,2\n3,4\n5,3");
        WriteTable("ArchivesConfig",
                   "id,name,group_type,type,priority,head_ids,desc_2,photo_id,image_config_ids,"
                   "note_img\n"
                   "10,Ada,1,1,2,1 2 3,1 2 3 4,,,\n11,Bo,1,1,1,,,,,\n"
                   "20,Dusk,2,2,1,,,5,,\n21,Dawn,2,2,2,,,6,,\n"
                   "22,One,2,3,3,,,,1,\n23,None,2,3,4,,,,,\n40,Lock,4,5,1,,,,,\n"
                   "50,Safe,5,5,1,,,,,7\n51,Clasp,5,5,2,,,,,");
        WriteTable("ArchivesHeadConfig", "id,image\n1,0\n2,0\n3,0");
        WriteTable("BiographyConfig", "id,content\n1,0\n2,0\n3,0\n4,0");
        WriteTable("ArchivesImageConfig", "id,image\n1,Art/Icons/Matches");
        WriteTable("PhotoConfig",
                   "id,middle_prefab,middle_photo\n5,ViewPhotoPanel,Art/Icons/Matches\n"
                   "6,ViewPhotoPanel,Art/Icons/Ring");
        // The picture of entry 50 takes a detour: its note_img is 7, and row 7 here holds the path
        // of the lantern icon, the same in both languages.
        WriteTable(
            "LanguageConfig",
            "id,cn,en\n1050020,生平 {0},Life story {0}\n7,Art/Icons/Lantern,Art/Icons/Lantern");
        StartGame();
    }

    static ArchivesData& Data() { return GameManager::Instance().GetArchivesData(); }

    // A second is enough for the opening animation, during which the input is locked, so callers
    // get a book that is ready to be used.
    engine::Ref<ArchivesPanel> Open() {
        const auto book = GameUI::Show("ArchivesPanel").As<ArchivesPanel>();
        RunSeconds(1.0f);
        return book;
    }

    static engine::SceneObject& Part(const ArchivesPanel& book, std::string_view path) {
        const auto part = book.Owner().Find(path);
        EXPECT_TRUE(part) << path;
        return *part;
    }
    static std::string Text(const ArchivesPanel& book, std::string_view path) {
        return Part(book, path).GetComponent<engine::Text>()->GetText();
    }
    static bool Active(const ArchivesPanel& book, std::string_view path) {
        return Part(book, path).IsActiveInHierarchy();
    }

    static std::vector<engine::Ref<ArchivesPanelItem>> Entries(const ArchivesPanel& book) {
        return book.Owner().Find("Frame")->GetComponentsInChildren<ArchivesPanelItem>();
    }
    // Selects through the button's own navigation instead of calling the panel, so the panel
    // learns of the choice the way it would from a player.
    static void Choose(const engine::Component& part) {
        const auto button = part.Owner().GetComponent<NavigationButton>();
        button->Navigation()->SelectItem(button);
    }
    // Returning from inside the loop skips the FAIL below, which is reached when no listed entry
    // has the id. FAIL itself returns from the function, so this has to stay void.
    static void ChooseEntry(const ArchivesPanel& book, int id) {
        for (const auto& entry : Entries(book)) {
            if (entry->Conf()->id == id) {
                return Choose(*entry);
            }
        }
        FAIL() << "no entry " << id;
    }
    // Two frames let the entries of the tab before be destroyed, so that Entries then finds those
    // of the new tab alone.
    void ChooseTab(const ArchivesPanel& book, std::string_view name) {
        Choose(*Part(book, fmt::format("Frame/Tabs/{}", name)).GetComponent<ArchivesPanelTab>());
        RunFrames(2);
    }
};

TEST_F(Archives, ListsNameWhatIsUnlockedAndCountIt) {
    Data().UnlockItem(10);
    const auto book = Open();
    ASSERT_EQ(book->CurTabId(), 1);
    std::vector<std::string> names;
    for (const auto& entry : Entries(*book)) {
        // The labels are read from the Names list, the one tab 1 uses. If another list were
        // showing, the empty strings would fail the comparison below.
        names.push_back(Part(*book, "Frame/Names").IsActiveInHierarchy()
                            ? entry->Owner().Find("Label")->GetComponent<engine::Text>()->GetText()
                            : "");
    }
    // Bo is locked and shows question marks. Ada is unlocked, but the language table has no text
    // for that name, so the error text stands in its place.
    EXPECT_THAT(names, ElementsAre("???", "Error:0")) << "in order of priority";
    EXPECT_EQ(Text(*book, "Frame/Names/Count"), "1/2");

    ChooseEntry(*book, 11);
    // Choosing a locked entry leaves no selection, reported as id 0, rather than keeping the one
    // before.
    EXPECT_EQ(book->CurSelectItemId(), 0);
    EXPECT_FALSE(Active(*book, "Frame/Details/Role")) << "a locked entry shows nothing";

    ChooseTab(*book, "Notes");
    EXPECT_EQ(Text(*book, "Frame/Infos/Count"), "0/0");
    // Puzzles stands for tab 4. Its missing row is complained about once and the list stays empty,
    // although entry 40 belongs to that tab.
    ChooseTab(*book, "Puzzles");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("ArchivesTabConfig 中没有标签 4")));
    EXPECT_TRUE(Entries(*book).empty());
}

TEST_F(Archives, AListLetsGoOfTheEntriesOfTheTabBefore) {
    Data().UnlockItem(10);
    const auto book = Open();
    ChooseEntry(*book, 10);
    const auto names = Part(*book, "Frame/Names").GetComponent<UINavigation>();
    const auto old = names->CurrentSelectItem();
    // Goes to another tab and back without running a frame, unlike ChooseTab, so the destroyed
    // entries are still around when the new list picks its selection. That selection must be
    // neither the old entry nor one that is doomed.
    for (const char* tab : {"Pictures", "People"}) {
        Choose(*Part(*book, fmt::format("Frame/Tabs/{}", tab)).GetComponent<ArchivesPanelTab>());
    }
    ASSERT_TRUE(names->CurrentSelectItem());
    EXPECT_NE(names->CurrentSelectItem(), old);
    EXPECT_FALSE(names->CurrentSelectItem()->Owner().IsDoomed());
    RunFrames(2);
    // Two again and not four: the entries of the first visit to the tab are gone.
    EXPECT_EQ(Entries(*book).size(), 2u);
    // What was destroyed is no longer among the list's items to steer through.
    const auto next = names->UseDirectionSelect({0.0f, -1.0f});
    ASSERT_TRUE(next);
    EXPECT_EQ(book->CurSelectItemId(), 10);
}

TEST_F(Archives, ARoleShowsItsUnlockedPortraitsAndLifeStory) {
    Data().UnlockItem(10);
    Data().UnlockHead(2);
    Data().UnlockBiography(2);
    Data().UnlockBiography(4);
    const auto book = Open();
    ChooseEntry(*book, 10);
    ASSERT_TRUE(Active(*book, "Frame/Details/Role"));
    // There is a dot for each of the three portraits in head_ids, found or not. Only head 2 is
    // unlocked, so A01 is lit on the middle one alone.
    const auto dots = Part(*book, "Frame/Details/Role/Dots").Children();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_FALSE(dots[0]->Find("A01")->IsActiveSelf());
    EXPECT_TRUE(dots[1]->Find("A01")->IsActiveSelf());
    EXPECT_FALSE(Active(*book, "Frame/Details/Role/Page")) << "one portrait needs no pages";
    EXPECT_EQ(Text(*book, "Frame/Details/Role/Page/Num"), "1/1");
    EXPECT_EQ(Text(*book, "Frame/Details/Role/Text/Window/Lines/Count"), "生平 2/4");
    // The line with the count sits among the paragraphs, so they are told apart by the clone's
    // name. Biographies 2 and 4 are unlocked, which makes two paragraphs and the 2/4 above.
    int paragraphs = 0;
    for (const auto& line : Part(*book, "Frame/Details/Role/Text/Window/Lines").Children()) {
        paragraphs += line->Name() == "Paragraph(Clone)" && line->IsActiveSelf();
    }
    EXPECT_EQ(paragraphs, 2);

    EXPECT_FALSE(Active(*book, "Frame/Details/Role/Locked")) << "a portrait has been found";

    // A second look builds them again rather than adding to them.
    ChooseEntry(*book, 11);
    ChooseEntry(*book, 10);
    RunFrames(2);
    EXPECT_EQ(Part(*book, "Frame/Details/Role/Dots").Children().size(), 3u);
}

// Unlocking a role does not unlock a portrait: without UnlockHead the shadow stands in for both
// the portrait and its ribbon.
TEST_F(Archives, ARoleWithoutAPortraitShowsAShadowInItsPlace) {
    Data().UnlockItem(10);
    const auto book = Open();
    ChooseEntry(*book, 10);
    EXPECT_TRUE(Active(*book, "Frame/Details/Role/Locked"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Role/Portrait"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Role/Ribbon"));
}

TEST_F(Archives, APuzzleShowsItsOwnPictureOrNone) {
    Data().UnlockItem(50);
    Data().UnlockItem(51);
    const auto book = Open();
    ChooseTab(*book, "Treasures");
    ChooseEntry(*book, 50);
    ASSERT_TRUE(Active(*book, "Frame/Details/Game"));
    const auto picture = Part(*book, "Frame/Details/Game/Picture").GetComponent<engine::UiImage>();
    EXPECT_TRUE(picture->Owner().IsActiveInHierarchy());
    EXPECT_EQ(picture->GetSprite()->Name(), "Lantern");
    // Entry 51 has no note_img, so the picture that entry 50 has just put there must be hidden.
    ChooseEntry(*book, 51);
    EXPECT_FALSE(Active(*book, "Frame/Details/Game/Picture")) << "not the last puzzle's";
}

TEST_F(Archives, AnEntryWithoutAPhotoDoesNotShowTheLastOne) {
    Data().UnlockItem(20);
    Data().UnlockItem(21);
    // Photo 5 is given to the archive at the Middle level, while photo 6 is left out although its
    // entry 21 is unlocked. The second choice therefore has to clear both the photo and the badge
    // of the first.
    PhotoData developed(5);
    developed.SetLevel(PhotoLevelEnum::Middle);
    Data().UpdatePhoto(developed);
    const auto book = Open();
    ChooseTab(*book, "Pictures");
    ChooseEntry(*book, 20);
    EXPECT_TRUE(Active(*book, "Frame/Details/Photo/Photo"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Photo/Badges/Faint"));
    EXPECT_TRUE(Active(*book, "Frame/Details/Photo/Badges/True"));
    ChooseEntry(*book, 21);
    EXPECT_FALSE(Active(*book, "Frame/Details/Photo/Photo"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Photo/Badges/True"));
}

TEST_F(Archives, AGalleryPagesOnlyWhenItHasPages) {
    Data().UnlockItem(22);
    Data().UnlockItem(23);
    const auto book = Open();
    ChooseTab(*book, "Pictures");
    // Tab 2 counts photos and galleries together: 22 and 23 are unlocked out of 20 to 23.
    EXPECT_EQ(Text(*book, "Frame/Icons/Count"), "2/4");
    ChooseEntry(*book, 22);
    EXPECT_TRUE(Active(*book, "Frame/Details/Image/Picture"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Image/Page"));
    ChooseEntry(*book, 23);
    // Entry 23 has no images at all, so the picture and the description of entry 22 must not stay
    // behind.
    EXPECT_FALSE(Active(*book, "Frame/Details/Image/Picture"));
    EXPECT_FALSE(Active(*book, "Frame/Details/Image/Text/Window/Lines/Desc"));
}

TEST_F(Archives, TheMarkedEntryOpensItsTabWithEyes) {
    // Both entries are listed under tab 2, but a marked photo opens it while a marked gallery
    // leaves the book without a tab, reported as 0.
    const std::pair<int, int> cases[] = {{20, 2}, {22, 0}};
    for (const auto [entry, tab] : cases) {
        Data().UnlockItem(entry);
        Game().SetGlobalState(ArchivesPanel::kMarkedEntryState, entry);
        const auto book = Open();
        EXPECT_EQ(book->CurTabId(), tab) << entry;
        if (tab != 0) {
            EXPECT_TRUE(Active(*book, "Frame/Tabs/Pictures/Eye"));
            EXPECT_FALSE(Active(*book, "Frame/Tabs/People/Eye"));
            EXPECT_EQ(book->CurSelectItemId(), entry);
            for (const auto& item : Entries(*book)) {
                // The eye marks the one entry named by the global state, and the others in the
                // list must not show it.
                EXPECT_EQ(item->Eye()->IsActiveSelf(), item->Conf()->id == entry);
            }
        }
        // The book is closed and given two frames to go, so the next round opens a new one that
        // reads the new mark.
        book->Close(false);
        RunFrames(2);
    }
}

TEST_F(Archives, ABookGoneInTheMiddleOfItsAnimationGivesTheInputBack) {
    // Shown directly and not through Open, whose full second would let the animation finish and
    // release the input before the panel is destroyed.
    GameUI::Show("ArchivesPanel");
    RunFrames(2);
    ASSERT_FALSE(GameState::IsEnabledInput());
    GameUI::Destroy("ArchivesPanel");
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(Archives, TheStripKeepsASlotForEachPhotoAndRefusesAPerfectOne) {
    TheWorld().AddPhotoData(6);
    TheWorld().GetPhotoData(6)->SetLevel(PhotoLevelEnum::Middle);
    const auto strip = GameUI::Show("BegativePanel").As<BegativePanel>();
    RunSeconds(1.0f);
    const auto slots = strip->Owner().Find("Strip/Window/Negatives")->Children();
    ASSERT_EQ(slots.size(), 2u);
    // The photo table has rows 5 and 6, but only 6 has been taken. Its negative keeps the second
    // slot, and the first is filled by an empty one.
    EXPECT_EQ(slots[0]->Name(), "Empty");
    std::vector<int> picked;
    strip->SelectPhotoCallback.Connect([&](int id) { picked.push_back(id); });
    const auto negative = slots[1]->GetComponent<NavigationButton>();
    // Two presses on a photo already at the Middle level must pick nothing and put up one notice
    // between them, not one each.
    for (int press = 0; press < 2; ++press) {
        negative->Navigation()->SelectItem(negative);
        RunFrames(2);
    }
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(strip->Owner().IsActiveSelf()) << "it stays open";
    EXPECT_EQ(Data().GetTureState("照片6"), "1");
    int notices = 0;
    for (const auto& child : strip->Owner().Children()) {
        notices += child->Name() == "Perfect(Clone)";
    }
    EXPECT_EQ(notices, 1);
}

TEST_F(Archives, APhotoCardNeedsAQualityThatHasOne) {
    TheWorld().AddPhotoData(5);
    int calls = 0;
    // The valid level has no card, so the call returns nothing and complains about the level.
    // Neither callback may run as a substitute for an answer.
    EXPECT_FALSE(
        ViewPhotoPanel::ShowPhoto([&] { ++calls; }, [&] { ++calls; }, 5, PhotoLevelEnum::valid));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("level")));
    const auto card =
        ViewPhotoPanel::ShowPhoto([&] { ++calls; }, [&] { ++calls; }, 5, PhotoLevelEnum::Middle);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->Owner().Find("Frame/Footer/Remake")->IsActiveSelf());
    // Showing the card is itself what moves the world's photo to the valid level, without a button
    // being pressed, which is why both callbacks are still uncalled.
    EXPECT_EQ(TheWorld().GetPhotoData(5)->Level(), PhotoLevelEnum::valid) << "it has been seen";
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
