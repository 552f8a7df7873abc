/*
 * Plans the jobs that build the game's tables, and checks the finished content for links that lead
 * nowhere. A job gathers the CSV files of one table in a `TableSource` and writes its binary form.
 * The check reads the same sources again into `SourceTables`, which answers whether a row exists,
 * and then `LinkChecker` follows each cell by the type of its value and the link of its field.
 * Mistakes are reported at the row that holds the cell.
 */
#include "pack/tables/tables.h"

#include "engine/assets/files.h"
#include "engine/assets/resource_store.h"
#include "engine/audio/sound_library.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/row_id.h"
#include "pack/packer.h"
#include "pack/tables/table_source.h"

namespace pack {
namespace {

using game::ConfigInfo;

constexpr std::string_view kCsv = ".csv";

bool IsTableFile(const std::string& file) {
    return file.starts_with(ConfigInfo::kFolder) && file.ends_with(kCsv) &&
           file.find("/.") == std::string::npos;
}

/// The name of the file or of its folder.
std::string_view TableNameOf(std::string_view file) {
    // The path must start with the folder, so callers test `IsTableFile` first. `Configs/Item.csv`
    // and `Configs/Item/a.csv` both give `Item`.
    file.remove_prefix(ConfigInfo::kFolder.size());
    return file.substr(0, file.find_first_of("./"));
}

std::vector<std::string> FilesOf(const ConfigInfo& info, std::vector<std::string> files) {
    std::erase_if(files, [&](const std::string& file) {
        return !IsTableFile(file) || TableNameOf(file) != info.Name();
    });
    return files;
}

/// Changes with the class's fields, so that the table is built again when they do.
int VersionOf(const ConfigInfo& info) {
    std::string layout;
    for (const game::ConfigField& field : info.Fields()) {
        // A field's name, the index of its member and its place all count: `a` with index 0 and
        // `b` with index 1 give `a 0 b 1 `.
        layout += fmt::format("{} {} ", field.name, field.member.index());
    }
    return static_cast<int>(std::hash<std::string>()(layout));
}

Job TableJob(const ConfigInfo& info, const std::vector<std::string>& inputs) {
    // The info is held by reference and must outlive the job, while the file list is copied. A
    // source that gives no text counts as empty, and with no files at all the output is a table of
    // zero rows.
    const auto run = [&info, inputs](JobContext& context) {
        TableSource table(info);
        for (const std::string& file : inputs) {
            table.AddFile(file, context.ReadSource(file).value_or(""), context.Problems());
        }
        context.WriteOutput(info.Path().append(game::ConfigTable::kExtension), table.ToBinary());
    };
    return {.name = info.Path(), .inputs = inputs, .version = VersionOf(info), .run = run};
}

Job UnknownTableJob(const std::string& file, const std::vector<std::string_view>& known) {
    const std::string_view name = TableNameOf(file);
    // Worded now, since `known` may be gone when the job runs. The problem itself is added only
    // then, when there is a context to take it.
    const std::string mistake =
        fmt::format("there is no table '{}'{}", name, engine::SuggestName(name, known));
    return {.name = file, .inputs = {file}, .run = [file, mistake](JobContext& context) {
                context.Problems().Add(file, 0, mistake);
            }};
}

/// Every table's rows, as their sources give them.
class SourceTables final : public game::TableRows {
public:
    explicit SourceTables(const std::filesystem::path& source) {
        // What is wrong with the files themselves is reported when the tables are built.
        engine::Problems reportedWhenBuilding;
        const std::vector<std::string> files = ListSources(source, reportedWhenBuilding);
        for (const ConfigInfo* info : game::AllConfigInfos()) {
            // Every known table gets an entry, even without files. `Of` relies on this, as `at`
            // throws for a missing one.
            TableSource& table = _tables.try_emplace(info, *info).first->second;
            for (const std::string& file : FilesOf(*info, files)) {
                table.AddFile(file, engine::ReadWholeFile(source / file).value_or(""),
                              reportedWhenBuilding);
            }
        }
    }

    bool HasRow(const ConfigInfo& table, int id) const override {
        return Of(table).FindRow(id) != nullptr;
    }

    const TableSource& Of(const ConfigInfo& table) const { return _tables.at(&table); }

private:
    std::map<const ConfigInfo*, TableSource> _tables;
};

class LinkChecker {
public:
    LinkChecker(const SourceTables& tables, engine::Problems& problems)
        : _tables(tables), _problems(problems) {}

    void CheckTable(const ConfigInfo& info) {
        for (const TableSource::Row& row : _tables.Of(info).Rows()) {
            for (std::size_t i = 0; i < row.values.size(); ++i) {
                // Values and fields share their indexes, and the visit picks the `Check` for the
                // value's type.
                const Cell cell{row, info.Fields()[i]};
                std::visit([&](const auto& value) { Check(cell, value); }, row.values[i]);
            }
        }
    }

private:
    struct Cell {
        const TableSource::Row& row;
        const game::ConfigField& field;
    };

    // Takes the values that hold no link. Being a template, it binds a `bool` or a `float`
    // exactly, which would otherwise convert to `int` and be looked up as an id.
    void Check(const Cell& /*cell*/, const auto& /*value*/) {}

    void Check(const Cell& cell, const std::vector<int>& ids) {
        for (const int id : ids) {
            Check(cell, id);
        }
    }

    void Check(const Cell& cell, int id) {
        // An id of 0 stands for no row.
        if (id == 0 || !cell.field.link.table) {
            return;
        }
        const ConfigInfo& target = cell.field.link.table();
        // The texts of the row found here are tested with the link of the cell that led to it, not
        // with those of their own fields, and a mistake is reported at that cell. The search ends
        // there, as a text leads to no further row.
        const TableSource::Row* row = _tables.Of(target).FindRow(id);
        if (!row) {
            Report(cell, fmt::format("{} has no row {}", target.Name(), id));
            return;
        }
        // A text that is a path is one in every language.
        for (std::size_t i = 0; i < row->values.size(); ++i) {
            const auto* text = std::get_if<std::string>(&row->values[i]);
            if (text && target.Fields()[i].name != "Tip") {
                Check(cell, *text);
            }
        }
    }

    void Check(const Cell& cell, const std::string& path) {
        const game::ConfigLink& link = cell.field.link;
        if (path.empty()) {
            return;
        }
        if (link.isSoundEvent) {
            if (const std::string missing = engine::CheckSoundEvent(path); !missing.empty()) {
                Report(cell, missing);
            }
            return;
        }
        // With the folder `a/` and the path `b`, this looks for `a/b`. A link without an extension
        // is not looked up.
        const std::string resource = std::string(link.folder).append(path);
        if (!link.extension.empty() && !engine::Resources().Exists(resource, link.extension)) {
            Report(cell, engine::Resources().DescribeMissing(resource, link.extension));
        }
    }

    void Report(const Cell& cell, std::string_view mistake) {
        _problems.Add(cell.row.file, cell.row.line,
                      fmt::format("{}: {}", cell.field.name, mistake));
    }

    const SourceTables& _tables;
    engine::Problems& _problems;
};

}  // namespace

std::vector<Job> PlanTables(const std::vector<std::string>& files) {
    if (std::ranges::none_of(files, IsTableFile)) {
        return {};
    }
    std::vector<Job> jobs;
    std::vector<std::string_view> names;
    for (const ConfigInfo* info : game::AllConfigInfos()) {
        jobs.push_back(TableJob(*info, FilesOf(*info, files)));
        names.push_back(info->Name());
    }
    // Needs the loop above to be done, as the names must be complete both for this test and for
    // the suggestion.
    for (const std::string& file : files) {
        if (IsTableFile(file) && std::ranges::count(names, TableNameOf(file)) == 0) {
            jobs.push_back(UnknownTableJob(file, names));
        }
    }
    return jobs;
}

void CheckContent(const std::filesystem::path& source, engine::Problems& problems) {
    // The rows must be provided before `CheckStore` loads the resources, since the row ids in
    // templates are looked up in them.
    const SourceTables& tables =
        engine::Application::Current().Provide<game::TableRows, SourceTables>(source);
    CheckStore(problems);
    LinkChecker checker(tables, problems);
    for (const ConfigInfo* info : game::AllConfigInfos()) {
        checker.CheckTable(*info);
    }
}

}  // namespace pack
