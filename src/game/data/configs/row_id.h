#pragma once

#include <fmt/format.h>

#include "engine/object/types/reader.h"
#include "game/data/configs/config_info.h"

namespace game {

/// Which rows the tables have, for checking content. The packer provides it from the tables'
/// sources; the game never does, so a running game looks no id up.
class TableRows {
public:
    virtual ~TableRows() = default;
    virtual bool HasRow(const ConfigInfo& table, int id) const = 0;
};

/// A field of a template that names a row of the table `T`: a text, a dialogue, an item, a scene
/// event, a global state, a puzzle. Content and saves write it as the plain number, 0 for none.
/// While content is checked, a number that the table has no row for is a mistake. `T` may be
/// declared forward where the field is declared, but not where it is described.
template <class T>
class RowId {
public:
    constexpr RowId() = default;
    constexpr RowId(int id) : _id(id) {}

    constexpr operator int() const { return _id; }

private:
    int _id = 0;
};

namespace detail {

/// Reads a row's id and, while content is checked, reports one that `table` lacks.
bool ReadRowId(engine::Reader& reader, const engine::Node& node, const ConfigInfo& table, int& id);

}  // namespace detail

}  // namespace game

/// Written as its number.
template <class T>
struct fmt::formatter<game::RowId<T>> : fmt::formatter<int> {
    auto format(game::RowId<T> id, fmt::format_context& context) const {
        return fmt::formatter<int>::format(id, context);
    }
};

namespace engine {

template <class T>
struct Codec<game::RowId<T>> {
    static void Read(Reader& reader, const Node& node, game::RowId<T>& value) {
        int id = value;
        game::detail::ReadRowId(reader, node, game::InfoOf<T>(), id);
        value = id;
    }
};

}  // namespace engine
