/*
 * Finds colours and numbers in the text of an SVG that do not parse, and reports each at its line.
 * `CheckSvgValues` scans the raw text with `ForEachAttribute`, which hands every quoted attribute
 * it recognises to an `SvgChecker`; that picks a check by the attribute's name, and the checks
 * come down to `IsSvgColor`, `NumberLength` and `IsFinite`. No tree is built: names and values are
 * views into the caller's text, which must stay alive throughout, and offsets into that same text
 * are turned into line numbers.
 */
#include "pack/art/svg_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace pack {
namespace {

using namespace std::literals;

/// CSS's, in order.
constexpr std::array kColorNames{"aliceblue"sv,
                                 "antiquewhite"sv,
                                 "aqua"sv,
                                 "aquamarine"sv,
                                 "azure"sv,
                                 "beige"sv,
                                 "bisque"sv,
                                 "black"sv,
                                 "blanchedalmond"sv,
                                 "blue"sv,
                                 "blueviolet"sv,
                                 "brown"sv,
                                 "burlywood"sv,
                                 "cadetblue"sv,
                                 "chartreuse"sv,
                                 "chocolate"sv,
                                 "coral"sv,
                                 "cornflowerblue"sv,
                                 "cornsilk"sv,
                                 "crimson"sv,
                                 "cyan"sv,
                                 "darkblue"sv,
                                 "darkcyan"sv,
                                 "darkgoldenrod"sv,
                                 "darkgray"sv,
                                 "darkgreen"sv,
                                 "darkgrey"sv,
                                 "darkkhaki"sv,
                                 "darkmagenta"sv,
                                 "darkolivegreen"sv,
                                 "darkorange"sv,
                                 "darkorchid"sv,
                                 "darkred"sv,
                                 "darksalmon"sv,
                                 "darkseagreen"sv,
                                 "darkslateblue"sv,
                                 "darkslategray"sv,
                                 "darkslategrey"sv,
                                 "darkturquoise"sv,
                                 "darkviolet"sv,
                                 "deeppink"sv,
                                 "deepskyblue"sv,
                                 "dimgray"sv,
                                 "dimgrey"sv,
                                 "dodgerblue"sv,
                                 "firebrick"sv,
                                 "floralwhite"sv,
                                 "forestgreen"sv,
                                 "fuchsia"sv,
                                 "gainsboro"sv,
                                 "ghostwhite"sv,
                                 "gold"sv,
                                 "goldenrod"sv,
                                 "gray"sv,
                                 "green"sv,
                                 "greenyellow"sv,
                                 "grey"sv,
                                 "honeydew"sv,
                                 "hotpink"sv,
                                 "indianred"sv,
                                 "indigo"sv,
                                 "ivory"sv,
                                 "khaki"sv,
                                 "lavender"sv,
                                 "lavenderblush"sv,
                                 "lawngreen"sv,
                                 "lemonchiffon"sv,
                                 "lightblue"sv,
                                 "lightcoral"sv,
                                 "lightcyan"sv,
                                 "lightgoldenrodyellow"sv,
                                 "lightgray"sv,
                                 "lightgreen"sv,
                                 "lightgrey"sv,
                                 "lightpink"sv,
                                 "lightsalmon"sv,
                                 "lightseagreen"sv,
                                 "lightskyblue"sv,
                                 "lightslategray"sv,
                                 "lightslategrey"sv,
                                 "lightsteelblue"sv,
                                 "lightyellow"sv,
                                 "lime"sv,
                                 "limegreen"sv,
                                 "linen"sv,
                                 "magenta"sv,
                                 "maroon"sv,
                                 "mediumaquamarine"sv,
                                 "mediumblue"sv,
                                 "mediumorchid"sv,
                                 "mediumpurple"sv,
                                 "mediumseagreen"sv,
                                 "mediumslateblue"sv,
                                 "mediumspringgreen"sv,
                                 "mediumturquoise"sv,
                                 "mediumvioletred"sv,
                                 "midnightblue"sv,
                                 "mintcream"sv,
                                 "mistyrose"sv,
                                 "moccasin"sv,
                                 "navajowhite"sv,
                                 "navy"sv,
                                 "oldlace"sv,
                                 "olive"sv,
                                 "olivedrab"sv,
                                 "orange"sv,
                                 "orangered"sv,
                                 "orchid"sv,
                                 "palegoldenrod"sv,
                                 "palegreen"sv,
                                 "paleturquoise"sv,
                                 "palevioletred"sv,
                                 "papayawhip"sv,
                                 "peachpuff"sv,
                                 "peru"sv,
                                 "pink"sv,
                                 "plum"sv,
                                 "powderblue"sv,
                                 "purple"sv,
                                 "rebeccapurple"sv,
                                 "red"sv,
                                 "rosybrown"sv,
                                 "royalblue"sv,
                                 "saddlebrown"sv,
                                 "salmon"sv,
                                 "sandybrown"sv,
                                 "seagreen"sv,
                                 "seashell"sv,
                                 "sienna"sv,
                                 "silver"sv,
                                 "skyblue"sv,
                                 "slateblue"sv,
                                 "slategray"sv,
                                 "slategrey"sv,
                                 "snow"sv,
                                 "springgreen"sv,
                                 "steelblue"sv,
                                 "tan"sv,
                                 "teal"sv,
                                 "thistle"sv,
                                 "tomato"sv,
                                 "turquoise"sv,
                                 "violet"sv,
                                 "wheat"sv,
                                 "white"sv,
                                 "whitesmoke"sv,
                                 "yellow"sv,
                                 "yellowgreen"sv};

/// The properties whose value is a colour; the first two take a paint.
constexpr std::array kColorProperties{"fill"sv,        "stroke"sv,         "stop-color"sv,
                                      "flood-color"sv, "lighting-color"sv, "color"sv};

// The four characters that XML counts as white space; `Trim`, `Words` and the attribute scan all
// split on these.
constexpr std::string_view kSpaces = " \t\r\n";

// Compares ranges instead of calling `std::isalpha`, which depends on the locale and is undefined
// for a negative char, such as a byte of UTF-8 text may be.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text of nothing but spaces is emptied by the first step; `find_last_not_of` then gives npos, and
// npos + 1 wraps to 0, so the result is empty as well.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

// Changes only A to Z and keeps the length, so a position found in the lowered copy is also valid
// in the original. `CheckProperty`, `CheckFilter` and `IsSvgColor` all cut the original text at
// positions found that way.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The first line is 1. The offset may equal the length of the text but not exceed it, or `substr`
// throws.
int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// The length of the number that begins the text, as SVG and CSS write one: a sign, digits with
/// perhaps a point, and an exponent. 0 if there is none.
std::size_t NumberLength(std::string_view text) {
    // Digits on both sides of the point go into one count, so ".5" and "5." are numbers while "."
    // and "+" are not. The number ends where it can no longer continue: "1.5.5" gives 3, and a
    // path reads ".5" as its next number.
    std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    const auto skipDigits = [&] {
        for (; at < text.size() && IsAsciiDigit(text[at]); ++at) {
            ++digits;
        }
    };
    skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        skipDigits();
    }
    if (digits == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // The exponent is tried with an index of its own, and `at` moves only once a digit
        // follows. "-2e1" has length 4, but "2em" has length 1, which leaves "em" as the unit.
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && IsAsciiDigit(text[exponent])) {
            for (at = exponent; at < text.size() && IsAsciiDigit(text[at]); ++at) {
            }
        }
    }
    return at;
}

// `from_chars` refuses a leading '+', which SVG and CSS allow, both before the number and in its
// exponent.
std::string_view WithoutPlus(std::string_view number) {
    return number.starts_with('+') ? number.substr(1) : number;
}

/// Whether a number that `NumberLength` took is one that a double holds. One too small for it
/// is 0, which is finite.
bool IsFinite(std::string_view number) {
    number = WithoutPlus(number);
    double value = 0;
    // `from_chars` answers result_out_of_range both for a number too large and for one too small,
    // and does not store a value. Any other outcome is settled here; the rest of the function
    // tells those two apart by the number's size.
    if (const auto [_, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        error != std::errc::result_out_of_range) {
        return error == std::errc() && std::isfinite(value);
    }
    const std::size_t e = number.find_first_of("eE");
    double mantissa = 0;
    // Reads the part before the exponent by itself; without an exponent, that is the whole number.
    if (std::from_chars(number.data(), number.data() + std::min(e, number.size()), mantissa).ec !=
        std::errc()) {
        return false;  // Hundreds of digits before the point.
    }
    // A mantissa of 0 makes the number 0 whatever the exponent. This also keeps 0 away from the
    // logarithm below.
    if (mantissa == 0.0 || e == std::string_view::npos) {
        return mantissa == 0.0 || std::isfinite(mantissa);
    }
    const std::string_view exponentText = WithoutPlus(number.substr(e + 1));
    long long exponent = 0;
    if (std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent)
            .ec != std::errc()) {
        // The exponent does not even fit a long long, so its sign decides: a huge negative one
        // brings the number to 0, which counts as finite, and a huge positive one does not.
        return exponentText.starts_with('-');
    }
    // Compares powers of ten, as the number itself cannot be formed. The largest double is about
    // 1.8e308, so the limit is about 308.25: 1e-400 gives -400 and passes, 1e400 gives 400 and
    // fails, and 25e307 gives about 1.4 + 307 = 308.4 and fails.
    return std::log10(std::abs(mantissa)) + static_cast<double>(exponent) <
           std::log10(std::numeric_limits<double>::max());
}

/// A finite number with one of the units, or none.
bool IsNumberIn(std::string_view text, std::initializer_list<std::string_view> units) {
    // The unit is all that follows the number, and it is lowered first, so callers must pass units
    // in lower case. With "px" allowed, "12", "12px" and "12PX" pass, while "12 px" fails because
    // its unit would begin with a space.
    const std::size_t length = NumberLength(text);
    if (length == 0 || !IsFinite(text.substr(0, length))) {
        return false;
    }
    const std::string unit = Lower(text.substr(length));
    return unit.empty() || std::ranges::find(units, unit) != units.end();
}

/// Splits at spaces, and at the separators too, outside parentheses.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = "") {
    std::vector<std::string_view> words;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // One step past the end a space is assumed, which closes the last word without a special
        // case after the loop.
        const char c = at < text.size() ? text[at] : ' ';
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // Inside parentheses nothing splits, so "0 1 rgb(1, 2, 3)" gives three words, the last
        // being the whole function.
        const bool splits = depth == 0 && (kSpaces.find(c) != std::string_view::npos ||
                                           separators.find(c) != std::string_view::npos);
        if (splits) {
            // Neighbouring separators leave nothing between them, and no empty word is added: "1,
            // 2" split at commas gives "1" and "2".
            if (at > start) {
                words.push_back(text.substr(start, at - start));
            }
            start = at + 1;
        }
    }
    return words;
}

/// "rgb(", "hsl(" and their "a" forms, with what follows the parenthesis.
bool IsColorFunction(std::string_view name, std::string_view rest) {
    // Both arguments must be in lower case already, as `IsSvgColor` passes them; the names here
    // are compared exactly.
    const bool isHsl = name == "hsl" || name == "hsla";
    if (!isHsl && name != "rgb" && name != "rgba") {
        return false;
    }
    if (!rest.ends_with(')')) {
        return false;
    }
    // Drops the closing parenthesis and splits at commas and slashes as well as spaces, so "1, 2,
    // 3" and "1 2 3 / 50%" are both understood. The fourth value is the alpha, and it is optional
    // for all four names.
    const std::vector<std::string_view> values = Words(rest.substr(0, rest.size() - 1), ",/");
    if (values.size() != 3 && values.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only the first value of the hsl forms is an angle. It may carry an angle unit but no
        // percent sign, and for the other values it is the reverse: "hsl(120deg 50% 50%)" passes,
        // "hsl(50% 50% 50%)" does not.
        const bool isHue = isHsl && i == 0;
        if (!(isHue ? IsNumberIn(values[i], {"deg", "grad", "rad", "turn"})
                    : IsNumberIn(values[i], {"%"}))) {
            return false;
        }
    }
    return true;
}

struct Attribute {
    std::string_view name;
    std::string_view value;
    std::size_t offset = 0;  ///< Of the value, in the whole text.
};

// A colon belongs to the name, so a prefixed attribute such as "x:fill" stays whole and is not
// mistaken for "fill".
bool IsNameCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == ':' || c == '.';
}

/// Each attribute of each element's start tag, past comments, declarations and character data.
/// What is malformed is the XML parser's to report, and skipped here.
template <class Visit>
void ForEachAttribute(std::string_view text, const Visit& visit) {
    // Without the closing mark this returns the end of the text, which ends the outer loop.
    const auto skipPast = [&](std::size_t at, std::string_view end) {
        const std::size_t found = text.find(end, at);
        return found == std::string_view::npos ? text.size() : found + end.size();
    };
    const auto skipSpaces = [&](std::size_t at) {
        return std::min(text.find_first_not_of(kSpaces, at), text.size());
    };
    // Each round must leave `at` beyond the '<' it began with, or the same one would be found
    // again. When no further '<' exists, npos is larger than any size and the loop stops.
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        // Comments and character data are jumped as a whole, since a '<' within them does not open
        // an element.
        if (rest.starts_with("<!--")) {
            at = skipPast(at, "-->");
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            at = skipPast(at, "]]>");
            continue;
        }
        ++at;
        if (rest.size() < 2 || !IsAsciiLetter(rest[1])) {
            continue;  // An end tag, a declaration or an instruction.
        }
        while (at < text.size() && IsNameCharacter(text[at])) {
            ++at;
        }
        // Quoted values are consumed inside the loop, so a '>' or '/' seen here is outside quotes
        // and ends the attributes of this tag.
        for (at = skipSpaces(at); at < text.size() && text[at] != '>' && text[at] != '/';
             at = skipSpaces(at)) {
            const std::size_t nameStart = at;
            while (at < text.size() && IsNameCharacter(text[at])) {
                ++at;
            }
            const std::string_view name = text.substr(nameStart, at - nameStart);
            at = skipSpaces(at);
            // An empty name means a character that cannot begin one, and nothing has been
            // consumed. Moving on by one keeps the loop from standing still.
            if (name.empty() || at >= text.size() || text[at] != '=') {
                ++at;
                continue;
            }
            at = skipSpaces(at + 1);
            if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
                continue;
            }
            const std::size_t valueStart = at + 1;
            // Looks for the same quote that opened the value, so the other kind may appear inside
            // it.
            const std::size_t valueEnd = text.find(text[at], valueStart);
            // With the quote never closed there is no telling where the markup resumes, so the
            // whole scan ends.
            if (valueEnd == std::string_view::npos) {
                return;
            }
            visit(Attribute{name, text.substr(valueStart, valueEnd - valueStart), valueStart});
            at = valueEnd + 1;
        }
    }
}

// Keeps a reference to the reader and a view of the text, so both must outlive it. The text has to
// be the one that the attributes were cut from, or their offsets would give wrong lines.
class SvgChecker {
public:
    SvgChecker(engine::Reader& reader, std::string_view text) : _reader(reader), _text(text) {}

    // Names are matched exactly, as XML distinguishes case. What is not one of the four special
    // names goes to `CheckProperty`, which passes over all but the colour properties.
    void Check(const Attribute& attribute) {
        if (attribute.name == "d" || attribute.name == "points") {
            CheckPathNumbers(attribute);
        } else if (attribute.name == "style") {
            CheckStyle(attribute);
        } else if (attribute.name == "filter") {
            CheckFilter(attribute);
        } else {
            CheckProperty(attribute);
        }
    }

private:
    void Report(std::size_t offset, std::string_view mistake) {
        _reader.Report(LineAt(_text, offset), mistake);
    }

    // Serves both plain attributes and the declarations of a style, so the value may still have
    // spaces around it.
    void CheckProperty(const Attribute& property) {
        const auto known = std::ranges::find(kColorProperties, property.name);
        if (known == kColorProperties.end()) {
            return;
        }
        // Depends on "fill" and "stroke" staying the first two entries of `kColorProperties`; a
        // property put before them would change which ones may be "none" or a "url(...)".
        const bool isPaint = known - kColorProperties.begin() < 2;
        std::string_view value = Trim(property.value);
        // "coral !important" is checked as "coral". The message below still quotes the full value,
        // as the author of the drawing wrote it.
        if (const std::size_t important = Lower(value).rfind("!important");
            important != std::string::npos) {
            value = Trim(value.substr(0, important));
        }
        if (!IsSvgColor(value, isPaint)) {
            Report(property.offset,
                   fmt::format("{}: '{}' is not a colour", property.name, Trim(property.value)));
        }
    }

    /// `fill: #F5B04C; stroke: coral`
    void CheckStyle(const Attribute& style) {
        for (std::size_t start = 0; start < style.value.size();) {
            // The last declaration needs no semicolon: it then runs to the end of the value. In
            // "fill: red; stroke: coral" the first covers 0 to 9 and the next starts at 10.
            const std::size_t end = std::min(style.value.find(';', start), style.value.size());
            const std::string_view declaration = style.value.substr(start, end - start);
            // Skips the empty piece after a closing semicolon. The cut is at the first colon, so
            // later ones stay in the value.
            if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos) {
                CheckProperty({Trim(declaration.substr(0, colon)), declaration.substr(colon + 1),
                               style.offset + start});
            }
            start = end + 1;
        }
    }

    /// `drop-shadow(0 1 0.8 #0E163088)`: two or three lengths and a colour, in either order.
    void CheckFilter(const Attribute& filter) {
        constexpr std::string_view kShadow = "drop-shadow(";
        const std::string lower = Lower(filter.value);
        for (std::size_t at = lower.find(kShadow); at != std::string::npos;
             at = lower.find(kShadow, at + 1)) {
            // The searched text ends in the parenthesis, so this is the index of the "(" itself:
            // 11 for a shadow at the very start.
            const std::size_t open = at + kShadow.size() - 1;
            std::size_t close = open;
            // The first character raises the depth to 1, and the loop stops at the parenthesis
            // that brings it back to 0, so a nested "rgb(...)" does not end the shadow early. If
            // none does, `close` is the length of the text and the rest of the value is taken.
            for (int depth = 0; close < lower.size(); ++close) {
                depth += lower[close] == '(' ? 1 : lower[close] == ')' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            const std::string_view inside = filter.value.substr(open + 1, close - open - 1);
            for (const std::string_view word : Words(inside)) {
                // A shadow's colour is not a paint, so "none" and "url(...)" are reported here.
                if (!IsNumberIn(word, {"px"}) && !IsSvgColor(word, false)) {
                    Report(filter.offset,
                           fmt::format("filter: '{}' is neither a length nor a colour", word));
                }
            }
        }
    }

    /// `M 0 0 L 3.5,-2e1 Z`: commands, and numbers between spaces or commas.
    void CheckPathNumbers(const Attribute& path) {
        constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
        // The "points" of a polygon or polyline are bare coordinates, so a command letter there is
        // reported as not being a number.
        const bool hasCommands = path.name == "d";
        const std::string_view value = path.value;
        for (std::size_t at = 0; at < value.size();) {
            const char c = value[at];
            // 'e' is not a command, so the exponent of "-2e1" stays with its number. Numbers need
            // nothing between them: "3.5-2" is read as 3.5 and then -2, because a sign cannot
            // continue a number.
            if (kSpaces.find(c) != std::string_view::npos || c == ',' ||
                (hasCommands && kCommands.find(c) != std::string_view::npos)) {
                ++at;
                continue;
            }
            const std::size_t length = NumberLength(value.substr(at));
            if (length == 0) {
                // Takes the letters, digits and points that follow, so "nan" gives one message and
                // not three. Starting at `at + 1` makes sure that even a lone '#' is passed.
                std::size_t end = at + 1;
                while (end < value.size() && (IsAsciiLetter(value[end]) ||
                                              IsAsciiDigit(value[end]) || value[end] == '.')) {
                    ++end;
                }
                const std::string_view word = value.substr(at, end - at);
                Report(path.offset + at, fmt::format("{}: '{}' is not a number", path.name, word));
                at = end;
                continue;
            }
            const std::string_view number = value.substr(at, length);
            // Reached by a number such as 1e999, which is well formed but larger than a double
            // holds. The scan goes on behind it, so later mistakes are reported too.
            if (!IsFinite(number)) {
                Report(path.offset + at,
                       fmt::format("{}: the number '{}' is not finite", path.name, number));
            }
            at += length;
        }
    }

    engine::Reader& _reader;
    std::string_view _text;
};

}  // namespace

// Spaces around the text and its case do not matter. Empty text matches none of the forms and is
// no colour, so an empty `fill` is reported.
bool IsSvgColor(std::string_view text, bool isPaint) {
    text = Trim(text);
    const std::string lower = Lower(text);
    if (isPaint) {
        if (lower == "none" || lower == "context-fill" || lower == "context-stroke") {
            return true;
        }
        if (lower.starts_with("url(")) {
            const std::size_t close = lower.find(')');
            if (close == std::string::npos) {
                return false;
            }
            // A paint server may be followed by a colour to use in its place: "url(#glow) red"
            // leaves "red". The check calls itself without `isPaint`, so a second "url(" is
            // refused and the recursion goes one level deep.
            const std::string_view fallback = Trim(text.substr(close + 1));
            return fallback.empty() || Lower(fallback) == "none" || IsSvgColor(fallback, false);
        }
    }
    for (const std::string_view keyword :
         {"currentcolor"sv, "transparent"sv, "inherit"sv, "initial"sv, "unset"sv}) {
        if (lower == keyword) {
            return true;
        }
    }
    if (lower.starts_with('#')) {
        const std::string_view digits = std::string_view(lower).substr(1);
        // Three or four digits are the short forms and six or eight the long ones, with alpha in
        // the longer of each. "#F5B04C" passes, "#12345" does not. The text is already lowered, so
        // a to f is enough.
        return (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 ||
                digits.size() == 8) &&
               digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    }
    if (const std::size_t open = lower.find('('); open != std::string::npos) {
        // The name must touch its parenthesis: "rgb (1 2 3)" yields the name "rgb " and is
        // refused.
        return IsColorFunction(std::string_view(lower).substr(0, open),
                               std::string_view(lower).substr(open + 1));
    }
    // The binary search needs `kColorNames` in ascending order and lower case. A name inserted out
    // of place could go unfound, or hide others.
    return std::ranges::binary_search(kColorNames, std::string_view(lower));
}

// Attributes are visited in the order of the text, and each mistake is reported as it is met
// without stopping the scan, so one run shows them all.
void CheckSvgValues(engine::Reader& reader, std::string_view text) {
    SvgChecker checker(reader, text);
    ForEachAttribute(text, [&](const Attribute& attribute) { checker.Check(attribute); });
}

}  // namespace pack
