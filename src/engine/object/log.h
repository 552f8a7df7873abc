#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

/// Adds a line to the engine log (see `Logger`). `context` is the object that it is about.
void WriteLog(LogLevel level, std::string message, const Object* context = nullptr);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled. Call it in a `catch` block only.
void LogCurrentException(const Object* context = nullptr);

/// Runs a callback the way the engine does: an exception is logged with the context's path and
/// ends that call only. Returns whether it ran to its end.
template <class Callback>
bool Guarded(const Object* context, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        LogCurrentException(context);
        return false;
    }
}

}  // namespace engine
