#pragma once

#include <memory>
#include <string>

#include "game/data/records/ordered_collections.h"
#include "game/world/photo_data.h"

namespace game {

/// What a profile has collected over all its play-throughs, and the achievements that follow from
/// it. Achievements are reported to the PC store in that store's build only.
class ArchivesData final : public ICustomSave {
public:
    // Entries of the archives book. Each `Unlock` returns whether the thing was locked.

    /// Marks it as new and shows its toast.
    bool UnlockItem(int id);
    bool IsUnlockItem(int id) const { return _unlockItem.Contains(id); }
    bool HasAnyItem() const { return !_unlockItem.empty(); }
    bool IsNewItem(int id) const { return _isNewItem.Contains(id); }
    bool HasNew() const { return !_isNewItem.empty(); }
    /// The player has seen it: it is no longer new.
    void CheckItem(int id);

    // Portraits and biographies. Their toasts are the world's to show.

    bool UnlockHead(int id);
    bool IsUnlockHead(int id) const { return _unlockHead.Contains(id); }
    void UnlockBiography(int id);
    bool IsUnlockBiography(int id) const { return _biography.Contains(id); }
    /// These two are about all the biographies of an entry.
    bool IsNewItem2(int archiveId) const;
    void CheckItem2(int archiveId);

    // Named numbers that outlast a play-through

    void AddTureState(const std::string& name, int id);
    /// As decimal text; "0" if there is none.
    std::string GetTureState(const std::string& name) const { return _TureState.Get(name, "0"); }

    // Achievements

    /// False for one that is unlocked already, which is reported again, or that has no row.
    bool UnlockTrueArchives(int id);
    bool IsUnlockTrueArchives(int id) const { return _unlockTrueArchive.Contains(id); }
    int GetTrueArchivesLength() const;
    /// Reports every unlocked one.
    void UpdateUnlockArchives() const;
    /// Reports the progress of one.
    void SetTrueAchievementNum(int archiveId, int num) const;
    /// Unlocks and reports what the unlocked entries have earned.
    void CheckStaemArchives();

    // The best photo of each negative

    bool HasPhoto(int id) const;
    std::shared_ptr<PhotoData> GetPhoto(int id) const { return _photoData.Get(id); }
    /// Keeps a copy, unless the stored photo is of the best level.
    void UpdatePhoto(const PhotoData& data);
    void UpdatePhotoLevelArchives() const;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    bool HasEveryItemOfType(int type) const;

    OrderedSet<int> _unlockItem;
    OrderedSet<int> _unlockHead;
    OrderedSet<int> _isNewItem;
    OrderedSet<int> _isNewItem2;  ///< Biographies.
    OrderedSet<int> _biography;
    OrderedDictionary<std::string, std::string> _TureState;
    OrderedSet<int> _unlockTrueArchive;
    OrderedDictionary<int, std::shared_ptr<PhotoData>> _photoData;
};

}  // namespace game
