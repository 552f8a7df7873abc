#pragma once

#include <string>
#include <vector>

#include "game/scene/actions/base_action.h"

namespace game {

// Actions on the negatives of the play-through and on what the profile has collected.

/// Gives the world a photo negative.
class AddPhotoAction final : public BaseAction {
public:
    static void Describe(engine::Type<AddPhotoAction>& type);

    std::string_view ActionName() const override { return "添加底片"; }
    std::string ErrorInfo() const override { return _photoId == 0 ? "底片ID为空" : ""; }
    State DoAction() override;

private:
    int _photoId = 0;
};

/// Unlocks a paragraph of a role's biography, with a toast when `_isPush` is set.
class UnlockBiographyAction final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockBiographyAction>& type);

    std::string_view ActionName() const override { return "解锁生平动作"; }
    std::string ErrorInfo() const override { return _id == 0 ? "未设置生平ID" : ""; }
    State DoAction() override;

private:
    int _id = 0;
    bool _isPush = true;
};

/// Unlocks a role's portrait, with a toast when `_isPush` is set.
class UnlockHead final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockHead>& type);

    std::string_view ActionName() const override { return "解锁头像"; }
    State DoAction() override;

private:
    int _headId = 0;
    bool _isPush = true;
};

/// Unlocks an achievement. Its id must have a row.
class UnlockTrueArchive final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockTrueArchive>& type);

    std::string_view ActionName() const override { return "解锁游戏成就"; }
    State DoAction() override;

private:
    int _id = 0;
};

/// Kept for old levels: marks one part of three collections in global states.
class UnlockDiscreteArchive final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockDiscreteArchive>& type);

    std::string_view ActionName() const override { return "解锁游戏成就(废弃)"; }
    State DoAction() override;

private:
    int _mainId = 0;
    int _childId = 0;
};

/// Unlocks every entry, biography, portrait and chapter, but those it is told to skip.
class UnlockAllAction final : public BaseAction {
public:
    static void Describe(engine::Type<UnlockAllAction>& type);

    std::string_view ActionName() const override { return "解锁全收藏夹"; }
    State DoAction() override;

private:
    void UnlockArchives() const;
    void UnlockChapters() const;

    bool onlyUnlockChapteer = false;
    std::vector<int> disUnlckChapteer;
    std::vector<int> _disUnlockArichives;
};

/// Keeps a named number in the profile, beyond the play-through.
class SetTureStateAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetTureStateAction>& type);

    std::string_view ActionName() const override { return "设置真全局状态"; }
    State DoAction() override;

private:
    std::string _StateName;
    int _StateSet = 0;
};

/// Points the archives book at an unlocked entry, or stops pointing, and may open the book.
class SetArchiveEyeAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetArchiveEyeAction>& type);

    std::string_view ActionName() const override { return "设置收藏夹导航"; }
    State DoAction() override;

private:
    int ID = 0;
    bool Open = true;
    bool OpenArchive = false;
};

}  // namespace game
