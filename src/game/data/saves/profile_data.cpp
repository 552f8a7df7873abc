/*
 * Keeps the profiles in a list of slots, where null means empty, and looks them up by the id
 * inside each record. The selection is an id as well, and `GetData` and `SetData` work on
 * whichever record has it. Deleting empties a slot without moving the others, so the selection can
 * point at nothing until something is selected again. `CheckLoaded` refuses such a state in a
 * file, while `OnDataLoadFinish` repairs it in the live object.
 */
#include "game/data/saves/profile_data.h"

#include "engine/object/application.h"
#include "game/core/events/event_mgr.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"

namespace game {
namespace {

constexpr int kNoId = -1;

struct ProfileChecks {
    std::vector<ProfileData::ProfileCheck> checks;
};

// Empty slots match no id, which lets every search run over the list with its gaps.
auto HasId(int id) {
    return [id](const CommonDataPtr& slot) { return slot && slot->GetInt(ProfileData::ID) == id; };
}

}  // namespace

CommonDataPtr ProfileData::FindProfile(int id) const {
    const auto found = std::ranges::find_if(_profiles, HasId(id));
    return found == _profiles.end() ? nullptr : *found;
}

CommonDataPtr ProfileData::FindProfileByIndex(int index) const {
    return index >= 0 && index < std::ssize(_profiles) ? _profiles[index] : nullptr;
}

CommonDataPtr ProfileData::GetData(std::string_view name) const {
    const CommonDataPtr profile = GetCurrentProfile();
    return profile ? profile->GetObject(name) : nullptr;
}

void ProfileData::SetData(std::string_view name, CommonDataPtr data) {
    // Without a selected profile the data is dropped.
    if (const CommonDataPtr profile = GetCurrentProfile()) {
        profile->SetValue(name, std::move(data));
    }
}

bool ProfileData::Select(int id) {
    // An unknown id and the id already selected both return false and send no event.
    if (IsEmpty(id) || id == _selectId) {
        return false;
    }
    _selectId = id;
    EventMgr::Send(EventList::OnProfileSelectChanged);
    return true;
}

bool ProfileData::SelectByIndex(int index) {
    const CommonDataPtr profile = FindProfileByIndex(index);
    return profile && Select(profile->GetInt(ID));
}

void ProfileData::SelectFirst() {
    // One pass is not always enough. If a loaded `_curId` is -1, the first new profile gets the id
    // that means none; the second pass replaces it in slot 0 with a profile of id 0.
    while (FirstId() == kNoId) {
        CreateProfile(0);
    }
    Select(FirstId());
}

int ProfileData::FirstId() const {
    for (const CommonDataPtr& profile : _profiles) {
        if (profile) {
            return profile->GetInt(ID);
        }
    }
    return kNoId;
}

void ProfileData::CreateProfile(int index) {
    if (index < kFirstEmptySlot) {
        throw std::out_of_range(fmt::format("there is no profile slot {}", index));
    }
    // With slots A, empty, B the first empty one is 1; without a gap the search ends at the size,
    // and the resize below adds a slot. Index 5 in a list of 3 grows it to 6 and leaves 3 and 4
    // empty.
    const std::size_t slot = index == kFirstEmptySlot
                                 ? std::ranges::find(_profiles, CommonDataPtr()) - _profiles.begin()
                                 : index;
    _profiles.resize(std::max(_profiles.size(), slot + 1));
    _profiles[slot] = CommonData::Create();
    _profiles[slot]->SetValue(ID, _curId);
    // A file can hold any counter, the largest too.
    _curId = static_cast<int>(static_cast<unsigned>(_curId) + 1);
}

void ProfileData::DeleteProfile(int id) {
    if (const auto found = std::ranges::find_if(_profiles, HasId(id)); found != _profiles.end()) {
        found->reset();
    }
}

void ProfileData::DeleteProfileByIndex(int index) {
    if (const CommonDataPtr profile = FindProfileByIndex(index)) {
        DeleteProfile(profile->GetInt(ID));
    }
}

void ProfileData::Rebuild() {
    // `_curId` is not reset, so the new profile takes the next id instead of starting at 0 again.
    _profiles.clear();
    SelectFirst();
}

void ProfileData::CheckProfilesWith(ProfileCheck check) {
    std::vector<ProfileCheck>& checks = engine::Service<ProfileChecks>().checks;
    // Registering the same function twice runs it once.
    if (std::ranges::find(checks, check) == checks.end()) {
        checks.push_back(check);
    }
}

void ProfileData::CheckLoaded() const {
    for (int slot = 0; slot < std::ssize(_profiles); ++slot) {
        const CommonDataPtr& profile = _profiles[slot];
        if (!profile) {
            continue;
        }
        // `FirstId` returns this value for an empty list, so a profile that has it could not be
        // told from none.
        if (profile->GetInt(ID) == kNoId) {
            throw ReadFailure(fmt::format("the profile in slot {} has the id {}", slot, kNoId));
        }
        for (const ProfileCheck check : engine::Service<ProfileChecks>().checks) {
            try {
                check(*profile);
            } catch (const ReadFailure& failure) {
                throw ReadFailure(fmt::format("the profile in slot {}: {}", slot, failure.what()));
            }
        }
    }
    // Also catches a list without any profile, as no id is found in it.
    if (IsEmpty(_selectId)) {
        throw ReadFailure(fmt::format("no profile has the selected id {}", _selectId));
    }
}

void ProfileData::Save(CommonData& data) {
    data.SetValue("_profiles", _profiles);
    data.SetValue("_curId", _curId);
    data.SetValue("_selectId", _selectId);
}

void ProfileData::Load(const CommonData& data) {
    _profiles = data.GetValue("_profiles", _profiles);
    _curId = data.GetValue("_curId", _curId);
    _selectId = data.GetValue("_selectId", _selectId);
}

void ProfileData::OnDataLoadFinish() {
    // A cached record can arrive here without having passed `CheckLoaded`, for example when the
    // selected profile was deleted and the data saved and loaded again within one run.
    if (IsEmpty(_selectId)) {
        Log::Waring("当前存档以损坏,重建存档!");
        SelectFirst();
    }
}

}  // namespace game
