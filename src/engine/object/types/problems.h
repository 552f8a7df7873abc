#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The mistakes found in content files, each as "file:line: what is wrong".
class Problems {
public:
    /// Line 0 stands for the whole file. A repeated report is dropped.
    void Add(std::string_view file, int line, std::string_view message);
    void Add(const Problems& others);

    bool IsEmpty() const { return _lines.empty(); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

/// "; did you mean 'x'?" with the known name nearest to a misspelt one, or "" if there are none.
std::string SuggestName(std::string_view wrong, std::span<const std::string_view> known);

}  // namespace engine
