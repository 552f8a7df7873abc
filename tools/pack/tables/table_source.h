#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/configs/config_info.h"
#include "pack/tables/csv.h"

namespace pack {

/// The rows of one table, gathered from its CSV files.
class TableSource {
public:
    struct Row {
        std::string file;
        int line = 0;
        std::vector<game::ConfigValue> values;  ///< One for each field.
    };

    explicit TableSource(const game::ConfigInfo& info) : _info(info) {}

    void AddFile(const std::string& file, std::string_view text, engine::Problems& problems);

    const std::vector<Row>& Rows() const { return _rows; }
    const Row* FindRow(int id) const;

    /// The table as the game reads it.
    std::string ToBinary() const;

private:
    /// For each column the index of its field, or nothing for one that is skipped.
    using Columns = std::vector<std::optional<std::size_t>>;

    Columns ReadHeader(const CsvRow& header, engine::Reader& reader) const;
    void AddRow(const CsvRow& source, const Columns& columns, engine::Reader& reader);

    const game::ConfigInfo& _info;
    std::vector<Row> _rows;
    std::map<int, std::size_t> _rowsById;
};

}  // namespace pack
