/*
 * Walks once through the text and yields rows of cells, each with the line where it begins.
 * `_rest` is what is still unread, and all progress goes through `Take`, which counts the line
 * breaks it passes, so that reported lines stay right after cells that span several. What is left
 * of a bad row is dropped up to the next line break.
 */
#include "pack/tables/csv.h"

namespace pack {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
public:
    CsvParser(std::string_view text, engine::Reader& reader) : _rest(text), _reader(reader) {}

    std::vector<CsvRow> Parse() {
        std::vector<CsvRow> rows;
        Skip(kByteOrderMark);
        for (SkipBlanks(); !_rest.empty(); SkipBlanks()) {
            if (!IsAtLineEnd() && !_rest.starts_with('#')) {
                if (std::optional<CsvRow> row = ReadRow()) {
                    rows.push_back(std::move(*row));
                }
            }
            TakeUntil("\n");
            Skip("\n");
        }
        return rows;
    }

private:
    // A row ends where no comma follows a cell, so `a,` gives two cells, the second empty. An
    // unclosed quote runs to the end of the text, so no row can follow it.
    std::optional<CsvRow> ReadRow() {
        CsvRow row{.line = _line};
        do {
            SkipBlanks();
            std::optional<std::string> cell = Skip("\"") ? ReadQuotedCell() : ReadPlainCell();
            if (!cell) {
                _reader.Report(row.line, "a quote is never closed");
                return std::nullopt;
            }
            row.cells.push_back(std::move(*cell));
            SkipBlanks();
        } while (Skip(","));

        if (!IsAtLineEnd()) {
            _reader.Report(row.line,
                           "a cell goes on after its closing quote; write \"\" for a quote");
            return std::nullopt;
        }
        return row;
    }

    std::string ReadPlainCell() {
        const std::string_view cell = TakeUntil(",\n");
        // In an empty cell nothing is found, and `npos + 1` wraps to 0.
        return std::string(cell.substr(0, cell.find_last_not_of(kBlanks) + 1));
    }

    std::optional<std::string> ReadQuotedCell() {
        std::string cell(TakeUntil("\""));
        // Pairs are tested before a single quote, or the first of a pair would end the cell:
        // `"a""b"` gives `a"b`.
        while (Skip("\"\"")) {
            cell.append("\"").append(TakeUntil("\""));
        }
        std::erase(cell, '\r');
        return Skip("\"") ? std::optional(cell) : std::nullopt;
    }

    bool IsAtLineEnd() const { return _rest.empty() || _rest.front() == '\n'; }

    // A search that finds nothing passes `npos`, which takes all the rest.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        _line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }
    std::string_view TakeUntil(std::string_view stops) { return Take(_rest.find_first_of(stops)); }
    void SkipBlanks() { Take(_rest.find_first_not_of(kBlanks)); }
    bool Skip(std::string_view text) {
        return _rest.starts_with(text) && !Take(text.size()).empty();
    }

    std::string_view _rest;
    engine::Reader& _reader;
    int _line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, engine::Reader& reader) {
    return CsvParser(text, reader).Parse();
}

}  // namespace pack
