#pragma once

#include <vector>

#include "engine/object/component.h"

namespace game {

/// What `SaveFileCreate` may unlock, a record of each kind; one made with an id is on. They have a
/// namespace of their own, since a level's action is called `UnlockArchive` too.
namespace unlock {

struct UnlockChapter {
    static void Describe(engine::Type<UnlockChapter>& type);
    UnlockChapter() = default;
    explicit UnlockChapter(int id) : id(id) {}

    bool isOpen = true;
    int id = 0;
};

struct UnlockArchive {
    static void Describe(engine::Type<UnlockArchive>& type);
    UnlockArchive() = default;
    explicit UnlockArchive(int id) : id(id) {}

    bool isOpen = true;
    int id = 0;
};

struct UnlockBiography {
    static void Describe(engine::Type<UnlockBiography>& type);
    UnlockBiography() = default;
    explicit UnlockBiography(int id) : id(id) {}

    bool isOpen = true;
    int id = 0;
};

struct UnlockArchivesHead {
    static void Describe(engine::Type<UnlockArchivesHead>& type);
    UnlockArchivesHead() = default;
    explicit UnlockArchivesHead(int id) : id(id) {}

    bool isOpen = true;
    int id = 0;
};

}  // namespace unlock

/// For developers: lists of chapters, archive entries, biographies and portraits, each one
/// switchable, that it unlocks in the profile's records at one go. The lists are the template's;
/// `Init` adds every record of the tables to them.
class SaveFileCreate final : public engine::Component {
public:
    static void Describe(engine::Type<SaveFileCreate>& type);

    /// Appends one record, switched on, for each row of the four tables, in table order. What the
    /// lists held stays.
    void Init();
    /// Unlocks what is switched on. The profile keeps it when it is next saved.
    void Create();

    bool IsEmpty() const;

    std::vector<unlock::UnlockChapter> UnlockChapters;
    std::vector<unlock::UnlockArchive> UnlockArichives;
    std::vector<unlock::UnlockBiography> UnlockBiographys;
    std::vector<unlock::UnlockArchivesHead> UnlockArchivesHeads;
};

}  // namespace game
