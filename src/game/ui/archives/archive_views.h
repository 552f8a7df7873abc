#pragma once

#include <memory>
#include <vector>

#include "game/core/base_mono.h"

namespace engine {
class ScrollView;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class KeyButton;
struct ArchivesConfig;

/// A detail view whose text the book's scroll key moves.
class IScrollInfo {
public:
    /// By `dir` of the whole height; 1 is the top.
    virtual void Scroll(float dir) = 0;

protected:
    ~IScrollInfo() = default;
};

/// What every detail view of the archives book shares: a scroll view and, for most, the hint that
/// more text lies below.
class ArchivesView : public BaseMono, public IScrollInfo {
public:
    static void Describe(engine::Type<ArchivesView>& type);

    virtual void Refresh(std::shared_ptr<const ArchivesConfig> config) = 0;
    void Scroll(float dir) override;

protected:
    void FixedUpdate() override;
    void ScrollToTop();

    engine::Ref<engine::ScrollView> _scroll;
    engine::Ref<engine::SceneObject> _tips_R;
};

/// A role's card: its unlocked portraits as pages, and its unlocked biography paragraphs.
class ArchivesPanelRole final : public ArchivesView {
public:
    static void Describe(engine::Type<ArchivesPanelRole>& type);

    void Refresh(std::shared_ptr<const ArchivesConfig> config) override;
    void Next();
    void Previous();
    void UpdatePage();

private:
    void Awake() override;
    void MakePoints();
    void MakeBiographies();

    engine::Ref<engine::Text> _num;
    engine::Ref<KeyButton> _left;
    engine::Ref<KeyButton> _right;
    engine::Ref<engine::SceneObject> _page;
    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::UiImage> _cardTitleImg;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc1;
    engine::Ref<engine::Text> _desc2;  ///< The template of one paragraph.
    engine::Ref<engine::Text> _desc3;
    engine::Ref<engine::Text> _desc4;
    engine::Ref<engine::SceneObject> _point;
    engine::Ref<engine::SceneObject> _pointParent;
    engine::Ref<engine::SceneObject> _locked;  ///< Optional: stands in for a portrait not found.

    std::vector<int> _unlockPhoto;
    std::vector<engine::Ref<engine::SceneObject>> _cache;
    int _index = 0;
    std::shared_ptr<const ArchivesConfig> _conf;
};

/// The best development of a negative, with a badge for its quality.
class ArchivesPanelPhoto final : public ArchivesView {
public:
    static void Describe(engine::Type<ArchivesPanelPhoto>& type);

    void Refresh(std::shared_ptr<const ArchivesConfig> config) override;

private:
    /// False for a level that no photo has.
    bool ShowPhoto(int photoId);

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::SceneObject> _tips01;
    engine::Ref<engine::SceneObject> _tips02;
    engine::Ref<engine::SceneObject> _tips03;
};

/// A gallery of pictures, a page each.
class ArchivesPanelImage final : public ArchivesView {
public:
    static void Describe(engine::Type<ArchivesPanelImage>& type);

    void Refresh(std::shared_ptr<const ArchivesConfig> config) override;
    void Next();
    void Previous();
    void RefreshPage();

private:
    void Awake() override;

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc;
    engine::Ref<KeyButton> _right;
    engine::Ref<KeyButton> _left;
    engine::Ref<engine::SceneObject> _page;
    engine::Ref<engine::Text> _num;
    std::shared_ptr<const ArchivesConfig> _conf;
    int _index = 0;
};

/// A note, or a treasure: a text and maybe a picture.
class ArchivesPanelInfo final : public ArchivesView {
public:
    static void Describe(engine::Type<ArchivesPanelInfo>& type);

    void Refresh(std::shared_ptr<const ArchivesConfig> config) override;

private:
    void Awake() override;

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::UiImage> _img;
    engine::Ref<KeyButton> _detailBtn;  ///< Optional.
    std::shared_ptr<const ArchivesConfig> _config;
};

/// The description of a puzzle, and its picture when it has one.
class ArchivesGamePanel final : public ArchivesView {
public:
    static void Describe(engine::Type<ArchivesGamePanel>& type);

    void Refresh(std::shared_ptr<const ArchivesConfig> config) override;
    /// Only when its scroll view has a vertical bar.
    void Scroll(float dir) override;

private:
    void Awake() override;
    void FixedUpdate() override {}

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::UiImage> _img;  ///< Optional.
    engine::Ref<KeyButton> _detailBtn;
    std::shared_ptr<const ArchivesConfig> _config;
};

/// Opens the puzzle of an entry.
void OpenEntryGame(int gameId);

}  // namespace game
