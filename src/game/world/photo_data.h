/*
 * A small record of one photo negative, with its id, level and new flag, that writes itself to
 * CommonData and reads itself back.
 */
#pragma once

#include "game/data/records/save_hooks.h"

namespace engine {
// Declared only, as DescribeEnum just takes a reference to it.
template <class E>
class Enum;
}

namespace game {

/// How well a negative was developed. `Middle` is the best.
enum class PhotoLevelEnum { Invalid, valid, Low, Middle, High };
void DescribeEnum(engine::Enum<PhotoLevelEnum>& type);

/// One photo negative.
class PhotoData final : public ICustomSave {
public:
    // The id has a default so that an object can be made first and filled by Load.
    explicit PhotoData(int id = 0) : _id(id) {}

    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    PhotoLevelEnum Level() const { return _level; }
    void SetLevel(PhotoLevelEnum level) { _level = level; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    bool _isNew = true;
    int _id;
    PhotoLevelEnum _level = PhotoLevelEnum::Invalid;
};

}  // namespace game
