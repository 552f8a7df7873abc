#pragma once

#include <memory>

namespace game {

class CommonData;

/// Records are shared. An absent one is null.
using CommonDataPtr = std::shared_ptr<CommonData>;

/// An object with state to save. Each field is stored under its own name:
///
///     void Save(CommonData& data) override { data.SetValue("_turns", _turns); }
///     void Load(const CommonData& data) override { _turns = data.GetValue("_turns", _turns); }
///
/// Others call these through `CommonData::Save` and `CommonData::Load`, which add the callbacks
/// and leave the object unchanged when the record is absent.
class ICustomSave {
public:
    virtual void Save(CommonData& data) = 0;
    virtual void Load(const CommonData& data) = 0;

protected:
    ~ICustomSave() = default;
};

/// Called around `ICustomSave::Save`, with the same record.
class ISaveCallback {
public:
    virtual void OnSaveBefore(CommonData& /*data*/) {}
    virtual void OnSaveAfter(CommonData& /*data*/) {}

protected:
    ~ISaveCallback() = default;
};

/// Called around `ICustomSave::Load`, and also when the record is absent.
class ILoadCallback {
public:
    virtual void OnLoadBefore(const CommonDataPtr& /*data*/) {}
    virtual void OnLoadAfter(const CommonDataPtr& /*data*/) {}

protected:
    ~ILoadCallback() = default;
};

}  // namespace game
