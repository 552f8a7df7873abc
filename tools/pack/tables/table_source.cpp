/*
 * Turns CSV rows into typed records of one table and writes these out in binary. A header maps
 * each column to a field; each later row starts from the defaults and overwrites what its cells
 * give. Rows from several files gather in one list, with a map from id to index that keeps ids
 * unique among them all. Mistakes go to the reader, and the work goes on with what can be kept.
 */
#include "pack/tables/table_source.h"

#include <sstream>

#include "engine/object/types/codecs.h"
#include "engine/text/utf8.h"
#include "game/data/records/serializable_util.h"

namespace pack {
namespace {

// Field 0 of a table must be its integer id: rows are keyed by it, and `AddRow` takes it with
// `std::get<int>`.
constexpr std::size_t kIdField = 0;

engine::Node Scalar(std::string text, int line) {
    return {.kind = engine::Node::Kind::Scalar, .line = line, .text = std::move(text)};
}

/// Numbers and bools are written as in templates.
template <class T>
bool ReadCell(const engine::Node& cell, T& value, engine::Reader& reader) {
    return reader.Read(cell, value);
}

bool ReadCell(const engine::Node& cell, std::string& text, engine::Reader& reader) {
    // The test relies on valid UTF-8 coming through this round trip unchanged.
    text = engine::utf8::Encode(engine::utf8::Decode(cell.text));
    if (text != cell.text) {
        reader.Error(cell, "'{}' is not UTF-8", text);
    }
    return text == cell.text;
}

// Splits at white space: from an empty list, `10 20` gives {10, 20}. A word that cannot be read
// loses the place made for it and ends the reading, so `10 x 20` leaves {10}.
bool ReadCell(const engine::Node& cell, std::vector<int>& items, engine::Reader& reader) {
    std::istringstream words(cell.text);
    for (std::string word; words >> word;) {
        if (!reader.Read(Scalar(word, cell.line), items.emplace_back())) {
            items.pop_back();
            return false;
        }
    }
    return true;
}

std::vector<game::ConfigValue> DefaultValues(const game::ConfigInfo& info) {
    const std::shared_ptr<const game::BaseConfig> blank = info.NewRecord();
    std::vector<game::ConfigValue> values;
    for (const game::ConfigField& field : info.Fields()) {
        values.push_back(field.ValueIn(*blank));
    }
    return values;
}

}  // namespace

void TableSource::AddFile(const std::string& file, std::string_view text,
                          engine::Problems& problems) {
    engine::Reader reader(file, problems);
    const std::vector<CsvRow> rows = ParseCsv(text, reader);
    if (rows.empty()) {
        return;
    }
    const Columns columns = ReadHeader(rows.front(), reader);
    if (std::ranges::count(columns, std::optional(kIdField)) == 0) {
        reader.Report(rows.front().line, "the header row has no column 'id'");
        return;
    }
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        AddRow(row, columns, reader);
    }
}

// The pointer is good only until the next row is added, which may move them all. The indexes in
// the map survive that.
const TableSource::Row* TableSource::FindRow(int id) const {
    const auto found = _rowsById.find(id);
    return found == _rowsById.end() ? nullptr : &_rows[found->second];
}

// The count comes first, then each row's values in field order, without names or types, so a
// reader must know the same fields.
std::string TableSource::ToBinary() const {
    std::string stream;
    game::SerializableUtil::WriteInt(stream, static_cast<int>(_rows.size()));
    for (const Row& row : _rows) {
        for (const game::ConfigValue& field : row.values) {
            std::visit([&](const auto& value) { game::SerializableUtil::Write(stream, value); },
                       field);
        }
    }
    return stream;
}

TableSource::Columns TableSource::ReadHeader(const CsvRow& header, engine::Reader& reader) const {
    std::vector<std::string_view> names;
    std::ranges::transform(_info.Fields(), std::back_inserter(names), &game::ConfigField::name);

    Columns columns;
    for (const std::string& name : header.cells) {
        std::optional<std::size_t> field = std::ranges::find(names, name) - names.begin();
        if (field == names.size()) {
            reader.Report(header.line, fmt::format("{} has no column '{}'{}", _info.Name(), name,
                                                   engine::SuggestName(name, names)));
            field.reset();
        } else if (std::ranges::count(columns, field) > 0) {
            reader.Report(header.line, fmt::format("the column '{}' is repeated", name));
            field.reset();
        }
        // Pushed even when it holds nothing, as a column's place here must match its cell's place
        // in each row.
        columns.push_back(field);
    }
    return columns;
}

void TableSource::AddRow(const CsvRow& source, const Columns& columns, engine::Reader& reader) {
    if (source.cells.size() != columns.size()) {
        const bool hasMore = source.cells.size() > columns.size();
        reader.Report(source.line, fmt::format("the row has {} cells, the header {}{}",
                                               source.cells.size(), columns.size(),
                                               hasMore ? "; quote a cell that holds a comma" : ""));
        return;
    }

    Row row{reader.File(), source.line, DefaultValues(_info)};
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const std::optional<std::size_t> field = columns[column];
        const engine::Node cell = Scalar(source.cells[column], source.line);
        // An empty cell keeps its field's default, but an empty id is read all the same rather
        // than left at its default.
        if (!field || (cell.text.empty() && field != kIdField)) {
            continue;
        }
        const auto read = [&](auto& value) { return ReadCell(cell, value, reader); };
        // Only a bad id drops the row at once. After another bad cell the rest is still read and
        // the row stays, so that links to its id are still found.
        if (!std::visit(read, row.values[*field]) && field == kIdField) {
            return;
        }
    }

    const int id = std::get<int>(row.values[kIdField]);
    if (const Row* first = FindRow(id)) {
        reader.Report(row.line,
                      fmt::format("the id {} is taken by {}:{}", id, first->file, first->line));
        return;
    }
    // The size before the push is the index of the new row.
    _rowsById[id] = _rows.size();
    _rows.push_back(std::move(row));
}

}  // namespace pack
