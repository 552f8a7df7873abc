#pragma once

#include <string_view>

#include "game/data/records/save_hooks.h"
#include "game/data/single_script.h"

namespace game {

enum class GameDataType { ProfileData, SettingData };

/// Also the name of the data's class and of its file.
std::string_view NameOf(GameDataType type);

/// An object that has a save file of its own.
class IGameData {
public:
    virtual void OnLoadData(const CommonDataPtr& data) = 0;
    virtual CommonDataPtr OnSaveData() = 0;
    /// Puts the object into its first-start state.
    virtual void CreateData() = 0;

protected:
    ~IGameData() = default;
};

/// What `GameData` does whatever its class.
class GameDataBase : public IGameData, public ICustomSave {
public:
    void OnLoadData(const CommonDataPtr& data) final;
    CommonDataPtr OnSaveData() final;
    void CreateData() final;

    /// Throws a `ReadFailure` if what has just been loaded is damaged in a way that loading alone
    /// does not tell. A save file is checked so before its data is taken.
    virtual void CheckLoaded() const {}

protected:
    explicit GameDataBase(GameDataType type) : _className(NameOf(type)) {}
    ~GameDataBase() = default;

    virtual void OnDataLoadFinish() {}
    virtual void OnCreateData() {}

private:
    std::string_view _className;
};

/// The base of the persisted data. `T` has a `kDataType`, and `GameDataManager::Awake` lists it.
template <class T>
class GameData : public GameDataBase, public SingleScript<T> {
protected:
    GameData() : GameDataBase(T::kDataType) {}
};

}  // namespace game
