#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

/// The mistakes found in content files, each as "file:line: what is wrong".
class Problems {
public:
    /// A mistake of the whole file has line 0 and is shown at line 1. A repeated report is dropped.
    void Add(std::string_view file, int line, std::string_view message);
    void Add(const Problems& others);

    bool IsEmpty() const { return _lines.empty(); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    void AddLine(std::string line);

    std::vector<std::string> _lines;
    std::unordered_set<std::string> _seen;
};

/// "; did you mean 'x'?" with the known name nearest to a misspelt one, or "" if there are none.
std::string SuggestName(std::string_view wrong, std::span<const std::string_view> known);

}  // namespace engine
