#pragma once

#include <string>

#include "engine/object/log.h"
#include "engine/object/signal.h"

namespace engine {

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  ///< The path of the object that it is about, or empty.

    /// One line for a file or a terminal: "error: message (context)".
    std::string ToString() const;
};

/// The engine log. It keeps nothing: the log file, the terminal and the console are listeners.
/// With no listener at all, warnings and errors go to the standard error stream.
class Logger {
public:
    void Write(const LogEntry& entry);

    /// Switched off, it drops every line.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// What a listener logs while it handles a line is not handed to the listeners again.
    Signal<const LogEntry&> written;

private:
    bool _enabled = true;
    bool _writing = false;
};

}  // namespace engine
