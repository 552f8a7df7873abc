// Checks that the game's headers include only downward, in the order of its folders, and that
// nothing but the start-up's own entry object is included from the start-up.
//
//     include_order <folder that holds game/>
//
// Prints `file:line: what is wrong` for each include that breaks the order, and exits 1 if any
// does.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

// Lower ranks stand beneath higher ones. Folders of one rank above ui are peers, and a header of
// one declares forward what it needs of another.
constexpr int kPeers = 6;
constexpr int kTop = 7;

const std::map<std::string, int> kRanks = {
    {"data", 0},          {"core", 1},          {"scene", 2},
    {"world", 3},         {"entities", 4},      {"ui", 5},
    {"dialogue", kPeers}, {"puzzles", kPeers},  {"mechanisms", kPeers},
    {"effects", kPeers},  {"platform", kPeers}, {"devtools", kPeers},
    {"boot", kTop},
};

/// The start-up's entry object keeps the clock that a pause stops and the switches of a build,
/// which the whole game reads; sources may include it. Nothing else of the start-up is included.
constexpr std::string_view kEntryObject = "game/boot/main_game.h";

bool IsHeader(const fs::path& file) {
    return file.extension() == ".h";
}

/// The folder right below game/ of a path that begins with game/; none for a file of game/ itself,
/// which composes the whole game and so stands at the top.
std::optional<std::string> FolderOf(const std::string& path) {
    const std::size_t slash = path.find('/', 5);
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    return path.substr(5, slash - 5);
}

struct Checker {
    fs::path root;
    std::vector<std::string> mistakes;

    void Report(const fs::path& file, int line, const std::string& what) {
        mistakes.push_back(fmt::format("{}:{}: {}", file.generic_string(), line, what));
    }

    std::optional<int> RankOf(const fs::path& file, int line,
                              const std::optional<std::string>& folder) {
        if (!folder) {
            return kTop;
        }
        const auto found = kRanks.find(*folder);
        if (found == kRanks.end()) {
            Report(file, line,
                   fmt::format("the folder game/{} has no place in the order", *folder));
            return std::nullopt;
        }
        return found->second;
    }

    void CheckFile(const fs::path& file) {
        const std::string path = fs::relative(file, root).generic_string();
        const std::optional<std::string> folder = FolderOf(path);
        const std::optional<int> rank = RankOf(file, 1, folder);
        if (!rank || *rank == kTop) {
            return;
        }
        const bool header = IsHeader(file);
        const std::regex include(R"(^\s*#\s*include\s*"(game/[^"]+)\")");
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) {
                continue;
            }
            const std::string included = match[1];
            const std::optional<std::string> theirs = FolderOf(included);
            if (theirs == folder) {
                continue;
            }
            const std::optional<int> theirRank = RankOf(file, line, theirs);
            if (!theirRank) {
                continue;
            }
            const std::string where = theirs ? "game/" + *theirs : "game/ itself";
            const std::string upward = fmt::format("a {} of game/{} includes upward \"{}\"",
                                                   header ? "header" : "source", *folder, included);
            if (header && *theirRank > *rank) {
                Report(file, line,
                       fmt::format("{}, of {}; declare it forward or move it down", upward, where));
            } else if (header && *theirRank == kPeers && *rank == kPeers) {
                Report(file, line,
                       fmt::format("{}, of its peer {}; declare it forward or move it down", upward,
                                   where));
            } else if (!header && *theirRank == kTop && included != kEntryObject) {
                Report(file, line,
                       fmt::format("{}, of {}, which only composes the game", upward, where));
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: include_order <folder that holds game/>\n";
        return 2;
    }
    Checker checker{.root = argv[1], .mistakes = {}};
    const fs::path game = checker.root / "game";
    if (!fs::is_directory(game)) {
        std::cerr << game.generic_string() << ": no such folder\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const fs::path& file = entry.path();
        if (entry.is_regular_file() && (file.extension() == ".h" || file.extension() == ".cpp")) {
            files.push_back(file);
        }
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        checker.CheckFile(file);
    }
    for (const std::string& mistake : checker.mistakes) {
        std::cout << mistake << '\n';
    }
    if (checker.mistakes.empty()) {
        std::cout << files.size() << " files keep the order\n";
        return 0;
    }
    std::cout << checker.mistakes.size() << " includes break the order\n";
    return 1;
}
