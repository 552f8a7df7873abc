#pragma once

#include <functional>
#include <memory>

#include "game/core/base_mono.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

struct ArchivesConfig;

/// A tab of the archives book, on a navigation button.
class ArchivesPanelTab final : public BaseMono {
public:
    static void Describe(engine::Type<ArchivesPanelTab>& type);

    void Initialize(int tabId, std::function<void()> onSelected);

    engine::Ref<engine::SceneObject> New() const { return _new; }
    engine::Ref<engine::SceneObject> Eye() const { return _eye; }
    int TabId() const { return _tabId; }

private:
    void Awake() override;

    engine::Ref<engine::SceneObject> _new;
    engine::Ref<engine::SceneObject> _eye;
    std::function<void()> OnSelectedEvt;
    int _tabId = 0;
};

/// An entry of the book's list, on a navigation button: its name or icon once it is unlocked.
class ArchivesPanelItem final : public BaseMono {
public:
    using Handler = std::function<void(ArchivesPanelItem&)>;

    static void Describe(engine::Type<ArchivesPanelItem>& type);

    void Initialize(int selectType, std::shared_ptr<const ArchivesConfig> conf, Handler onSelect,
                    Handler onFocus, bool eye);
    const std::shared_ptr<const ArchivesConfig>& Conf() const { return _conf; }
    engine::Ref<engine::SceneObject> Eye() const { return _eye; }

    bool IsNew() const;
    /// Of its biographies.
    bool IsNew2() const;
    void UpdateState();

private:
    void Awake() override;
    void OnSelected();

    std::shared_ptr<const ArchivesConfig> _conf;
    engine::Ref<engine::SceneObject> _new;
    engine::Ref<engine::SceneObject> _eye;
    engine::Ref<engine::SceneObject> _new2;
    Handler _onSelect;
    Handler _onFocus;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::UiImage> _image;
};

}  // namespace game
