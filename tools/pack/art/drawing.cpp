/*
 * Turns one SVG or PNG source into pixels and sprite settings. `ReadDrawing` picks the path by
 * suffix: an SVG's settings stand in its root element and librsvg renders it through Cairo, while
 * a PNG is decoded and takes its settings from an optional file beside it. Settings come first on
 * both paths, because the resolution decides the pixel size of an SVG and the logical size of a
 * PNG. Mistakes go to a `Reader`, and a drawing is handed back only if its image was filled in,
 * which the last step of each path does.
 */
#include "pack/art/drawing.h"

#include <charconv>
#include <regex>

#include <librsvg/rsvg.h>

#include "engine/object/types/reader.h"
#include "pack/art/svg_values.h"

namespace pack {

namespace {

using engine::Image;
using engine::Reader;
using engine::Vec2;
using engine::Vec2i;

// Only feeds the suggestion for an unknown name; `ApplySetting` does the matching itself, so a new
// setting has to be added in both places.
constexpr std::array<std::string_view, 5> kSettings{"data-pivot", "data-pixels-per-unit",
                                                    "data-border", "data-resolution", "data-atlas"};

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// Whether the text is exactly that many finite numbers, with spaces between them.
bool ParseNumbers(std::string_view text, std::span<float> numbers) {
    // `from_chars` does not skip leading spaces, so this runs before each number and once more at
    // the end. If only spaces are left, `find_first_not_of` gives npos and the minimum empties the
    // text.
    const auto skipSpaces = [&] {
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    };
    for (float& number : numbers) {
        skipSpaces();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also accepts "inf" and "nan", which the finite test turns away. For two
        // numbers, "0.5" fails here on the empty rest, and "0.5 1 2" fails at the end because "2"
        // is left over.
        if (error != std::errc() || !std::isfinite(number)) {
            return false;
        }
        text.remove_prefix(end - text.data());
    }
    skipSpaces();
    return text.empty();
}

/// Gives what is wrong with the setting, or "".
std::string ApplySetting(Drawing& drawing, std::string_view name, std::string_view value) {
    // `what` completes the sentence "must be ...", as in "data-resolution must be a positive
    // number, not '0'". The fields are written even when the value is wrong; the message is what
    // keeps such a drawing from being used.
    const auto expect = [&](bool fine, std::string_view what) {
        return fine ? "" : fmt::format("{} must be {}, not '{}'", name, what, value);
    };
    const auto readPositive = [&](float& number) {
        return expect(ParseNumbers(value, {&number, 1}) && number > 0.0f, "a positive number");
    };
    if (name == "data-pivot") {
        std::array<float, 2> pivot{};
        const bool fine = ParseNumbers(value, pivot);
        drawing.pivot = {pivot[0], pivot[1]};
        return expect(fine, "two numbers");
    }
    if (name == "data-border") {
        std::array<float, 4> edges{};
        const bool fine = ParseNumbers(value, edges) && std::ranges::min(edges) >= 0.0f;
        // The order left, bottom, right, top becomes x, y, z, w, and `CheckBorder` relies on it
        // when it adds x to z and y to w.
        drawing.border = {edges[0], edges[1], edges[2], edges[3]};
        return expect(fine, "four widths: left, bottom, right, top");
    }
    if (name == "data-pixels-per-unit") {
        return readPositive(drawing.pixelsPerUnit);
    }
    if (name == "data-resolution") {
        return readPositive(drawing.resolution);
    }
    if (name == "data-atlas") {
        drawing.inAtlas = false;
        return expect(value == "none", "'none'");
    }
    return fmt::format("unknown setting '{}'{}", name, engine::SuggestName(name, kSettings));
}

/// Applies the `data-` attributes between two offsets of a text.
void ReadSettings(Reader& reader, std::string_view text, std::size_t start, std::size_t end,
                  Drawing& drawing) {
    const std::regex attribute(R"((data-[\w-]{1,64})\s*=\s*["']([^"']{0,256})["'])");
    const std::cregex_iterator last;
    for (std::cregex_iterator it(text.data() + start, text.data() + end, attribute); it != last;
         ++it) {
        if (const std::string wrong = ApplySetting(drawing, it->str(1), it->str(2));
            !wrong.empty()) {
            // The match position counts from `start`, not from the beginning of the text, so
            // `start` is added back to find the line.
            reader.Report(LineAt(text, start + it->position()), wrong);
        }
    }
}

/// Reports the XML parser's message at the line that it names, and frees it.
void ReportSvgError(Reader& reader, GError* error) {
    // The message is copied before the error is freed. The error may be null, when the SVG loaded
    // but no "<svg" was found in its text.
    const std::string message = error ? error->message : "the drawing cannot be read";
    g_clear_error(&error);
    std::smatch parts;
    if (std::regex_search(message, parts, std::regex(R"(line (\d{1,9}).*?data: *([^\n]*))"))) {
        reader.Report(std::stoi(parts.str(1)), parts.str(2));
    } else {
        reader.Report(0, message.substr(0, message.find('\n')));
    }
}

/// Cairo's pixels are premultiplied ARGB words, the top row first.
Image ToImage(cairo_surface_t* surface, Vec2i size) {
    // Cairo may hold back drawing, so it has to be flushed before its pixel memory is read
    // directly.
    cairo_surface_flush(surface);
    Image image(size);
    std::uint8_t* out = image.Bytes().data();
    // Rows are copied from the last to the first, so the image starts with the bottom row. The
    // stride is in bytes and may exceed four times the width, so each row's address is worked out
    // before the cast to words.
    for (int y = size.y - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
        for (const std::uint32_t argb : std::span(row, size.x)) {
            // Takes red, green, blue, then alpha out of the word: 0x80402010 becomes the bytes 40
            // 20 10 80.
            for (const int shift : {16, 8, 0, 24}) {
                *out++ = static_cast<std::uint8_t>(argb >> shift);
            }
        }
    }
    engine::Unpremultiply(image.Bytes());
    return image;
}

void Rasterise(Reader& reader, RsvgHandle* svg, int rootLine, Drawing& drawing) {
    // Rounds up so that a fraction of a pixel at the edge still gets a pixel: a width of 10.2 at
    // resolution 1 gives 11.
    const Vec2i pixels(engine::CeilToInt(drawing.size.x * drawing.resolution),
                       engine::CeilToInt(drawing.size.y * drawing.resolution));
    if (std::max(pixels.x, pixels.y) > kLongestDrawing || std::min(pixels.x, pixels.y) < 1) {
        reader.Report(rootLine, fmt::format("it would be {} x {} pixels; a side must be 1 to {}",
                                            pixels.x, pixels.y, kLongestDrawing));
        return;
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0.0, 0.0, drawing.size.x, drawing.size.y};
    // Stretches the drawing over the rounded pixel size, here 11 / 10.2, so that the last column
    // and row are covered fully.
    cairo_scale(cairo.get(), pixels.x / viewport.width, pixels.y / viewport.height);
    if (GError* error = nullptr; rsvg_handle_render_document(svg, cairo.get(), &viewport, &error)) {
        drawing.image = ToImage(surface.get(), pixels);
    } else {
        ReportSvgError(reader, error);
    }
}

/// Its width and height if it gives both in absolute units, else those of its view box.
Vec2 SizeOf(RsvgHandle* svg) {
    if (double width = 0, height = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) {
        return {width, height};
    }
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    return hasViewBox ? Vec2(viewBox.width, viewBox.height) : Vec2();
}

void CheckBorder(Reader& reader, int line, const Drawing& drawing) {
    const engine::Vec4& border = drawing.border;
    // Borders that just meet are refused too: on a width of 32, 16 + 16 fails and 16 + 15 passes.
    if (border.x + border.z >= drawing.size.x || border.y + border.w >= drawing.size.y) {
        reader.Report(line, "the borders leave no middle");
    }
}

void ReadSvg(Reader& reader, std::string_view text, Drawing& drawing) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                  &error),
        g_object_unref);
    const std::size_t root = text.find("<svg");
    if (!svg || root == std::string_view::npos) {
        ReportSvgError(reader, error);
        return;
    }
    const int rootLine = LineAt(text, root);
    // Stops at the first '>' after "<svg", so `data-` attributes of inner elements are not taken
    // as settings.
    ReadSettings(reader, text, root, std::min(text.find('>', root), text.size()), drawing);
    CheckSvgValues(reader, text);
    drawing.size = SizeOf(svg.get());
    if (drawing.size.x <= 0.0f || drawing.size.y <= 0.0f) {
        reader.Report(rootLine, "the drawing needs a viewBox, or a width and a height");
    } else if (!reader.HasErrors()) {
        CheckBorder(reader, rootLine, drawing);
        Rasterise(reader, svg.get(), rootLine, drawing);
    }
}

void ReadPng(JobContext& context, Reader& reader, std::string_view bytes, Drawing& drawing) {
    std::optional<Image> image = Image::FromPng(bytes);
    if (!image || std::max(image->Size().x, image->Size().y) > kLongestDrawing) {
        reader.Report(
            0, fmt::format("not a PNG picture of at most {0} x {0} pixels", kLongestDrawing));
        return;
    }
    // A reader of its own makes messages name the attributes file, but its errors do not show in
    // `reader`. Leaving the image empty is how they reach `ReadDrawing`.
    Reader attributes(reader.File() + std::string(kAttributesSuffix), context.Problems());
    if (std::filesystem::exists(context.SourcePath(attributes.File()))) {
        const std::string text = context.ReadSource(attributes.File()).value_or("");
        ReadSettings(attributes, text, 0, text.size(), drawing);
    }
    // 200 x 100 pixels at resolution 2 give a size of 100 x 50, the units in which the border is
    // then checked.
    drawing.size = Vec2(image->Size()) / drawing.resolution;
    CheckBorder(attributes, 0, drawing);
    if (!attributes.HasErrors()) {
        drawing.image = std::move(*image);
    }
}

}  // namespace

std::optional<Drawing> ReadDrawing(JobContext& context, const std::string& file) {
    const std::optional<std::string> bytes = context.ReadSource(file);
    if (!bytes) {
        return std::nullopt;
    }
    Reader reader(file, context.Problems());
    Drawing drawing{.path = file.substr(0, file.rfind('.'))};
    if (file.ends_with(".svg")) {
        ReadSvg(reader, *bytes, drawing);
    } else {
        ReadPng(context, reader, *bytes, drawing);
    }
    if (reader.HasErrors() || drawing.image.IsEmpty()) {
        return std::nullopt;
    }
    return drawing;
}

}  // namespace pack
