#pragma once

#include <vector>

#include "game/data/saves/game_data.h"

namespace game {

/// The save profiles: numbered slots, each with a profile's record or empty, and the selection.
/// All that a play-through keeps hangs from the selected profile's record.
class ProfileData final : public GameData<ProfileData> {
public:
    static constexpr GameDataType kDataType = GameDataType::ProfileData;

    /// The key of a profile's id in its record. Ids are never reused.
    static constexpr std::string_view ID = "_id";
    static constexpr int kFirstEmptySlot = -1;

    /// Loads what it needs of a profile's record, and throws a `ReadFailure` where it cannot.
    using ProfileCheck = void (*)(const CommonData& profile);
    /// Whoever keeps part of its state in the profiles says so before the save files are read, so
    /// that a file whose profiles cannot be taken up is refused like a file that cannot be read.
    static void CheckProfilesWith(ProfileCheck check);

    int SelectId() const { return _selectId; }

    CommonDataPtr FindProfile(int id) const;
    CommonDataPtr FindProfileByIndex(int index) const;
    CommonDataPtr GetCurrentProfile() const { return FindProfile(_selectId); }
    bool IsEmpty(int id) const { return !FindProfile(id); }
    bool IsEmptyByIndex(int index) const { return !FindProfileByIndex(index); }

    /// A record within the selected profile's.
    CommonDataPtr GetData(std::string_view name) const;
    void SetData(std::string_view name, CommonDataPtr data);

    /// These return whether the selection changed.
    bool Select(int id);
    bool SelectByIndex(int index);
    /// Creates a profile if there is none.
    void SelectFirst();

    /// Replaces whatever the slot held.
    void CreateProfile(int index = kFirstEmptySlot);
    /// These leave the slot in the list and the selection as it is.
    void DeleteProfile(int id);
    void DeleteProfileByIndex(int index);
    /// Leaves one new profile, selected.
    void Rebuild();

    /// No profile is selected, a profile has the id that means none, or one of the checks fails.
    void CheckLoaded() const override;

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    void OnCreateData() override { Rebuild(); }
    void OnDataLoadFinish() override;
    int FirstId() const;

    std::vector<CommonDataPtr> _profiles;
    int _curId = 0;  ///< What the next profile gets.
    int _selectId = 0;
};

}  // namespace game
