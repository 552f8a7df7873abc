/*
 * Fills the detail views of the archives book from an `ArchivesConfig` entry: role cards, photos,
 * picture galleries, notes and puzzles. The book calls `Refresh` with an entry, and the view keeps
 * that config if its buttons need it later, writes the localized texts, swaps the sprites and
 * scrolls back to the top. The two paged views change `_index` and then redraw through one method,
 * which also brings the index back into range. Unlock states and photo records come from the
 * shared `ArchivesData`, everything else from the configs.
 */
#include "game/ui/archives/archive_views.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/keys/key_button.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr int kBiographyCountText = 1050020;

ArchivesData& Archives() {
    return GameManager::Instance().GetArchivesData();
}

// Paged views pass `_index + 1`, so the first of three pages reads "1/3".
std::string Counter(int current, int count) {
    return fmt::format("{}/{}", current, count);
}

/// Shows the sprite at `path` at its own size, or hides the image when there is none.
bool ShowSprite(engine::UiImage& image, const std::string& path) {
    // When no sprite is found the image keeps its old one but is inactive, so the picture of an
    // earlier entry does not show.
    const auto sprite = GameUtil::GetSprite(path);
    image.Owner().SetActive(bool(sprite));
    if (sprite) {
        image.SetSprite(sprite);
        // The size is taken from the sprite, so this has to follow `SetSprite`.
        image.SetNativeSize();
    }
    return bool(sprite);
}

}  // namespace

void ArchivesView::Describe(engine::Type<ArchivesView>& type) {
    type.Field("_scroll", &ArchivesView::_scroll).Field("_tips_R", &ArchivesView::_tips_R);
}

void ArchivesView::Scroll(float dir) {
    // The position runs from 0 at the bottom to 1 at the top. A step of 0.15 from 0.95 would give
    // 1.1 and is held at 1.
    _scroll->SetVerticalPosition(engine::Clamp01(_scroll->VerticalPosition() + dir));
}

void ArchivesView::ScrollToTop() {
    _scroll->SetVerticalPosition(1.0f);
}

// Compares the heights at every fixed step, so the hint follows content that grows or shrinks
// after `Refresh`. It depends on the heights alone, not on how far the text is scrolled, and
// content exactly as high as the view still shows it.
void ArchivesView::FixedUpdate() {
    if (!_tips_R) {
        return;
    }
    const float view = _scroll->GetRectTransform().Height();
    _tips_R->SetActive(_scroll->Content()->Height() >= view);
}

void ArchivesPanelRole::Describe(engine::Type<ArchivesPanelRole>& type) {
    type.Base<ArchivesView>()
        .Field("_num", &ArchivesPanelRole::_num)
        .Field("_left", &ArchivesPanelRole::_left)
        .Field("_right", &ArchivesPanelRole::_right)
        .Field("_page", &ArchivesPanelRole::_page)
        .Field("_image", &ArchivesPanelRole::_image)
        .Field("_cardTitleImg", &ArchivesPanelRole::_cardTitleImg)
        .Field("_title", &ArchivesPanelRole::_title)
        .Field("_desc1", &ArchivesPanelRole::_desc1)
        .Field("_desc2", &ArchivesPanelRole::_desc2)
        .Field("_desc3", &ArchivesPanelRole::_desc3)
        .Field("_desc4", &ArchivesPanelRole::_desc4)
        .Field("_point", &ArchivesPanelRole::_point)
        .Field("_pointParent", &ArchivesPanelRole::_pointParent)
        .Field("_locked", &ArchivesPanelRole::_locked);
}

void ArchivesPanelRole::Awake() {
    BaseMono::Awake();
    // Connected once here rather than in `Refresh`, which runs for each entry shown and would add
    // another connection every time.
    _right->OnClickEvt.Connect(*this, [this] { Next(); });
    _left->OnClickEvt.Connect(*this, [this] { Previous(); });
}

// Rebuilds the whole card. The dots and paragraphs of the previous entry go first, or they would
// pile up. `MakePoints` must run before the page arrows and `UpdatePage`, because both read the
// `_unlockPhoto` it fills.
void ArchivesPanelRole::Refresh(std::shared_ptr<const ArchivesConfig> config) {
    _conf = std::move(config);
    // Everything under the parent is destroyed, so the `_point` template has to stand somewhere
    // else.
    for (const engine::Ref<engine::SceneObject>& point : _pointParent->Children()) {
        engine::Destroy(point);
    }
    // Only the copies are in `_cache`. The `_desc2` template is not, and survives for
    // `MakeBiographies` to copy again.
    for (const engine::Ref<engine::SceneObject>& paragraph : std::exchange(_cache, {})) {
        engine::Destroy(paragraph);
    }
    MakePoints();
    // The paging controls appear from two unlocked portraits on.
    _page->SetActive(_unlockPhoto.size() > 1);
    _title->SetText(LangMgr::GetValue(_conf->title2));
    _desc1->SetText(LangMgr::GetValue(_conf->desc_1));
    _desc3->SetText(LangMgr::GetValue(_conf->desc_3));
    MakeBiographies();
    // The old index belonged to another entry's portraits.
    _index = 0;
    UpdatePage();
    ScrollToTop();
}

// Makes a dot for each configured portrait, locked ones included, but collects only the unlocked
// ones as pages. With three portraits and one unlocked there are three dots, one of them filled,
// and a single page.
void ArchivesPanelRole::MakePoints() {
    _unlockPhoto.clear();
    for (const int head : _conf->head_ids) {
        const bool unlocked = Archives().IsUnlockHead(head);
        if (unlocked) {
            _unlockPhoto.push_back(head);
        }
        engine::SceneObject& point = engine::Instantiate(*_point, _pointParent);
        point.SetActive(true);
        if (const auto filled = point.Find("A01")) {
            filled->SetActive(unlocked);
        }
    }
}

// Copies the `_desc2` template once for each unlocked paragraph, in config order, and writes the
// count of unlocked ones. With two of five unlocked the count reads "2/5".
void ArchivesPanelRole::MakeBiographies() {
    int unlocked = 0;
    for (const int id : _conf->desc_2) {
        if (!Archives().IsUnlockBiography(id)) {
            continue;
        }
        // Counted before the lookup, so an unlocked paragraph whose config is missing still
        // counts, though it gets no text.
        ++unlocked;
        const auto biography = ConfigMgr::Instance().GetConfig<BiographyConfig>(id);
        if (!biography) {
            Log::Waring(fmt::format("BiographyConfig 中没有 {}", id));
            continue;
        }
        engine::SceneObject& paragraph =
            engine::Instantiate(_desc2->Owner(), _desc2->Owner().Parent());
        // With the template at index 3, the first copy takes 3 and moves the template to 4; the
        // second copy then takes 4. The index is read anew each time, which keeps the copies in
        // order.
        paragraph.GetComponent<engine::Text>()->SetText(LangMgr::GetValue(biography->content));
        // Each copy goes where the template stands, which pushes the template on behind it.
        paragraph.SetSiblingIndex(_desc2->Owner().SiblingIndex());
        paragraph.SetActive(true);
        _cache.push_back(paragraph);
    }
    _desc4->SetText(LangMgr::GetValue(kBiographyCountText,
                                      Counter(unlocked, static_cast<int>(_conf->desc_2.size()))));
}

// Draws the portrait at `_index` after forcing it into range, so paging stops at both ends instead
// of wrapping: with three portraits, `Next` on the last makes 3, which becomes 2 again.
void ArchivesPanelRole::UpdatePage() {
    const int count = static_cast<int>(_unlockPhoto.size());
    // An empty list is kept away from `std::clamp`, whose upper bound would be -1, below the lower
    // one, and that is undefined.
    _index = count == 0 ? 0 : std::clamp(_index, 0, count - 1);
    // Without a portrait its ribbon would be a blank plate.
    _cardTitleImg->Owner().SetActive(count > 0);
    if (_locked) {
        _locked->SetActive(count == 0);
    }
    // Must return before `_unlockPhoto[_index]` is read below, as there is no element 0.
    if (count == 0) {
        _image->Owner().SetActive(false);
        _num->SetText("0/0");
        return;
    }
    const auto head = ConfigMgr::Instance().GetConfig<ArchivesHeadConfig>(_unlockPhoto[_index]);
    if (!head) {
        Log::Waring(fmt::format("ArchivesHeadConfig 中没有 {}", _unlockPhoto[_index]));
        _image->Owner().SetActive(false);
        return;
    }
    ShowSprite(*_image, LangMgr::GetValue(head->image));
    _num->SetText(Counter(_index + 1, count));
    if (const auto title = GameUtil::GetSprite(LangMgr::GetValue(head->title))) {
        _cardTitleImg->SetSprite(title);
    }
}

void ArchivesPanelRole::Next() {
    // May step past the last portrait; `UpdatePage` corrects it, as it does a -1 from `Previous`.
    ++_index;
    UpdatePage();
}

void ArchivesPanelRole::Previous() {
    --_index;
    UpdatePage();
}

void ArchivesPanelPhoto::Describe(engine::Type<ArchivesPanelPhoto>& type) {
    type.Base<ArchivesView>()
        .Field("_image", &ArchivesPanelPhoto::_image)
        .Field("_title", &ArchivesPanelPhoto::_title)
        .Field("_desc", &ArchivesPanelPhoto::_desc)
        .Field("_tips01", &ArchivesPanelPhoto::_tips01)
        .Field("_tips02", &ArchivesPanelPhoto::_tips02)
        .Field("_tips03", &ArchivesPanelPhoto::_tips03);
}

void ArchivesPanelPhoto::Refresh(std::shared_ptr<const ArchivesConfig> config) {
    ScrollToTop();
    // `ShowPhoto` reads the photo's record without a null check, so it is called only for a photo
    // that exists.
    if (Archives().HasPhoto(config->photo_id)) {
        if (!ShowPhoto(config->photo_id)) {
            return;
        }
    } else {
        // The last entry's photo must not stand in for one that has none.
        _image->Owner().SetActive(false);
        for (const auto& badge : {_tips01, _tips02, _tips03}) {
            badge->SetActive(false);
        }
    }
    _title->SetText(LangMgr::GetValue(config->title2));
    _desc->SetText(LangMgr::GetValue(config->photo_desc));
}

// Picks the picture and badge by the level of the recorded photo. The caller must have made sure
// with `HasPhoto` that there is a record.
bool ArchivesPanelPhoto::ShowPhoto(int photoId) {
    const auto record = Archives().GetPhoto(photoId);
    const auto photo = ConfigMgr::Instance().GetConfig<PhotoConfig>(photoId);
    if (!photo) {
        Log::Waring(fmt::format("PhotoConfig 中没有 {}", photoId));
        // True, so that `Refresh` still writes the title and description.
        return true;
    }
    const PhotoLevelEnum level = record->Level();
    // All three badges are set each time, which turns off the one left by the previous entry. At
    // most one is on, and none for `Invalid`.
    _tips01->SetActive(level == PhotoLevelEnum::Low);
    _tips02->SetActive(level == PhotoLevelEnum::Middle);
    _tips03->SetActive(level == PhotoLevelEnum::High);
    switch (level) {
        case PhotoLevelEnum::Low:
            ShowSprite(*_image, photo->low_photo);
            break;
        case PhotoLevelEnum::Middle:
            ShowSprite(*_image, photo->middle_photo);
            break;
        case PhotoLevelEnum::High:
            ShowSprite(*_image, photo->high_photo);
            break;
        case PhotoLevelEnum::Invalid:
            _image->SetNativeSize();
            break;
        default:
            Log::Error(fmt::format("无效参数 level:{}", static_cast<int>(level)));
            return false;
    }
    return true;
}

void ArchivesPanelImage::Describe(engine::Type<ArchivesPanelImage>& type) {
    type.Base<ArchivesView>()
        .Field("_image", &ArchivesPanelImage::_image)
        .Field("_title", &ArchivesPanelImage::_title)
        .Field("_desc", &ArchivesPanelImage::_desc)
        .Field("_right", &ArchivesPanelImage::_right)
        .Field("_left", &ArchivesPanelImage::_left)
        .Field("_page", &ArchivesPanelImage::_page)
        .Field("_num", &ArchivesPanelImage::_num);
}

void ArchivesPanelImage::Awake() {
    BaseMono::Awake();
    _right->OnClickEvt.Connect(*this, [this] { Next(); });
    _left->OnClickEvt.Connect(*this, [this] { Previous(); });
}

void ArchivesPanelImage::Refresh(std::shared_ptr<const ArchivesConfig> config) {
    _conf = std::move(config);
    // Reset before `RefreshPage`, which would otherwise apply the previous gallery's page to the
    // new one.
    _index = 0;
    RefreshPage();
    ScrollToTop();
}

// Redraws the page at `_index` from the stored config, for a new entry and for a step in either
// direction. An entry without pictures keeps its title and hides the rest.
void ArchivesPanelImage::RefreshPage() {
    _title->SetText(LangMgr::GetValue(_conf->title2));
    const std::vector<int>& pictures = _conf->image_config_ids;
    const int count = static_cast<int>(pictures.size());
    if (count == 0) {
        _image->Owner().SetActive(false);
        _desc->Owner().SetActive(false);
        _page->SetActive(false);
        return;
    }
    // Needs at least one picture, which the return above ensures. Like the portraits, the gallery
    // stops at its ends.
    _index = std::clamp(_index, 0, count - 1);
    // An entry without pictures shown earlier has switched the description off.
    _desc->Owner().SetActive(true);
    const auto picture = ConfigMgr::Instance().GetConfig<ArchivesImageConfig>(pictures[_index]);
    if (picture) {
        ShowSprite(*_image, picture->image);
        _desc->SetText(LangMgr::GetValue(picture->desc));
    } else {
        // The page is blanked but still counted, so the arrows can move past it to the next
        // picture.
        Log::Waring(fmt::format("ArchivesImageConfig 中没有 {}", pictures[_index]));
        _image->Owner().SetActive(false);
        _desc->SetText("");
    }
    _page->SetActive(count >= 2);
    if (count >= 2) {
        _num->SetText(Counter(_index + 1, count));
    }
}

void ArchivesPanelImage::Next() {
    ++_index;
    RefreshPage();
}

void ArchivesPanelImage::Previous() {
    --_index;
    RefreshPage();
}

void ArchivesPanelInfo::Describe(engine::Type<ArchivesPanelInfo>& type) {
    type.Base<ArchivesView>()
        .Field("_name", &ArchivesPanelInfo::_name)
        .Field("_content", &ArchivesPanelInfo::_content)
        .Field("_img", &ArchivesPanelInfo::_img)
        .Field("_detailBtn", &ArchivesPanelInfo::_detailBtn);
}

void ArchivesPanelInfo::Awake() {
    BaseMono::Awake();
    if (_detailBtn) {
        // The lambda reads `_config` when the button is clicked, not now, when it is still empty.
        // One connection thus serves whichever entry `Refresh` stored last.
        _detailBtn->OnClickEvt.Connect(*this, [this] { OpenEntryGame(_config->game_id); });
    }
}

void ArchivesPanelInfo::Refresh(std::shared_ptr<const ArchivesConfig> config) {
    _config = std::move(config);
    _name->SetText(LangMgr::GetValue(_config->title2));
    _content->SetText(LangMgr::GetValue(_config->note_desc));
    ScrollToTop();
    ShowSprite(*_img, LangMgr::GetValue(_config->note_img));
    if (_detailBtn) {
        // A `game_id` of 0 means the entry has no puzzle to open, so its button is hidden.
        _detailBtn->Owner().SetActive(_config->game_id != 0);
    }
}

void ArchivesGamePanel::Describe(engine::Type<ArchivesGamePanel>& type) {
    type.Base<ArchivesView>()
        .Field("_title", &ArchivesGamePanel::_title)
        .Field("_content", &ArchivesGamePanel::_content)
        .Field("_img", &ArchivesGamePanel::_img)
        .Field("_detailBtn", &ArchivesGamePanel::_detailBtn);
}

void ArchivesGamePanel::Awake() {
    BaseMono::Awake();
    // Unlike the button in `ArchivesPanelInfo`, this one is required: neither this method nor
    // `Refresh` tests it for null.
    _detailBtn->OnClickEvt.Connect(*this, [this] { OpenEntryGame(_config->game_id); });
}

void ArchivesGamePanel::Refresh(std::shared_ptr<const ArchivesConfig> config) {
    _config = std::move(config);
    _content->SetText(LangMgr::GetValue(_config->game_desc));
    _title->SetText(LangMgr::GetValue(_config->game_title));
    // A puzzle's picture is configured as a note's is.
    if (_img) {
        ShowSprite(*_img, LangMgr::GetValue(_config->note_img));
    }
    _detailBtn->Owner().SetActive(_config->game_id != 0);
}

void ArchivesGamePanel::Scroll(float dir) {
    if (_scroll->VerticalBar()) {
        ArchivesView::Scroll(dir);
    }
}

// Shared by the note and puzzle views, whose buttons are hidden while the id is 0.
void OpenEntryGame(int gameId) {
    LittleGamePanel::Open(gameId, {}, LittleGamePanel::kLayer);
}

}  // namespace game
