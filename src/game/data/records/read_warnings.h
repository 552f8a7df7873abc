#pragma once

#include <string_view>

namespace game {

/// Damage in stored data that its readers put up with: a value that they refuse or bring into
/// range, bytes that they skip. Each is a warning in the log. A run that has met any keeps its
/// backups as they are, since the files that it writes come from repaired data.
class ReadWarnings {
public:
    static void Log(std::string_view message);

    /// Those logged in this run.
    static int Count();

    /// While one lives, nothing is logged or counted: a file that is only being checked will say
    /// the same when it is loaded.
    class Silence {
    public:
        Silence();
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
    };
};

}  // namespace game
