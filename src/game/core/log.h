#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace game {

/// The game's log: coloured rich-text lines, which all go to the engine log as information.
class Log {
public:
    /// The entry object sets them when it wakes.
    struct Switches {
        bool EnabledInfo = false;
        bool EnabledWaring = false;
        bool EnabledError = false;
        bool LogCallback = false;
        bool UseUlog = true;  ///< Lines reach the engine log at all.
    };
    static Switches& Settings();

    static constexpr std::string_view kInfoTag = "Info";
    static constexpr std::string_view kWaringTag = "Warring";
    static constexpr std::string_view kErrorTag = "Error";

    static void Info(std::string_view message, const engine::Object* context = nullptr,
                     int colorStyle = 0);
    static void Waring(std::string_view message, const engine::Object* context = nullptr);
    static void Error(std::string_view message, const engine::Object* context = nullptr);

    /// Colours are RRGGBBAA in hex.
    static void Print(std::string_view message, const engine::Object* context, std::string_view tag,
                      std::string_view tagColor, std::string_view messageColor);
    static std::string_view GetColorStyle(int style);

    /// Whether a line of the engine log was printed with that tag.
    static bool HasTag(std::string_view line, std::string_view tag);

    /// A one-line preview of a message and, if that is not all of it, a second part.
    static std::vector<std::string> CutContent(std::string_view text);
};

}  // namespace game
