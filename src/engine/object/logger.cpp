/*
 * Turns a message into a `LogEntry` and takes it to the application's `Logger`, which emits it to
 * its listeners. Without an application, a logger or a listener, the entry goes to the standard
 * error stream instead, where info lines are dropped.
 */
#include "engine/object/logger.h"

#include <cstdio>

#include "engine/object/application.h"

namespace engine {
namespace {

void PrintUnheard(const LogEntry& entry) {
    if (entry.level != LogLevel::Info) {
        std::fprintf(stderr, "%s\n", entry.ToString().c_str());
    }
}

}  // namespace

std::string LogEntry::ToString() const {
    // Indexed by the value of `LogLevel`, so both must keep the same order: `Error` is 2 and picks
    // "error: ".
    constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string_view prefix = kPrefixes[static_cast<int>(level)];
    return context.empty() ? fmt::format("{}{}", prefix, message)
                           : fmt::format("{}{} ({})", prefix, message, context);
}

void Logger::Write(const LogEntry& entry) {
    if (!_enabled) {
        return;
    }
    // A line logged by a listener arrives while `_writing` is set. Emitting it would call that
    // listener again, possibly without end.
    if (_writing || !written.HasListeners()) {
        PrintUnheard(entry);
        return;
    }
    _writing = true;
    written.Emit(entry);
    _writing = false;
}

void WriteLog(LogLevel level, std::string message, const Object* context) {
    const LogEntry entry{level, std::move(message), context ? context->DebugName() : ""};
    Logger* logger = Application::Exists() ? Application::Current().FindService<Logger>() : nullptr;
    if (logger) {
        logger->Write(entry);
    } else {
        PrintUnheard(entry);
    }
}

void LogCurrentException(const Object* context) {
    try {
        // Rethrows the exception in flight to learn its type. With none in flight, `throw;` ends
        // the process.
        throw;
    } catch (const std::exception& exception) {
        WriteLog(LogLevel::Exception, exception.what(), context);
    } catch (...) {
        WriteLog(LogLevel::Exception, "something that is no std::exception was thrown", context);
    }
}

}  // namespace engine
