/*
 * Turns recipe text into sounds. SplitRecipes cuts it into recipes, and Add takes them one at a
 * time, in order, because cooking finds only names added before. Add stores an instrument as words
 * and cooks anything else at once: Cook passes a wave from stage to stage, and CookStage mixes,
 * plays notes, loops or hands the stage to SoX. Mistakes found here travel as std::runtime_error
 * up to the caller of Add.
 */
#include "pack/sound/recipe_book.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "engine/object/types/problems.h"
#include "pack/sound/sox.h"

namespace pack {
namespace {

constexpr std::string_view kNoteSlot = "$note";
constexpr std::string_view kRest = ".";

/// A recipe needs one whose mistake has been reported.
struct SpoiltIngredient {};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

template <class Map>
[[noreturn]] void FailUnknown(std::string_view kind, std::string_view name, const Map& known) {
    std::vector<std::string_view> names;
    names.reserve(known.size());
    for (const auto& entry : known) {
        names.push_back(entry.first);
    }
    Fail("there is no {} '{}' above{}", kind, name, engine::SuggestName(name, names));
}

double ParseSeconds(std::string_view word) {
    // Stays at -1 when nothing is parsed or the number is out of range, and the check below then
    // refuses it. That check is negated so that NaN fails too.
    double seconds = -1.0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, seconds).ptr != end || !(seconds >= 0.0)) {
        Fail("'{}' is not a time in seconds", word);
    }
    return seconds;
}

bool IsName(std::string_view word) {
    return std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::vector<Recipe> SplitRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // A line that starts with a space goes on with the recipe above it: `a = x` and then ` |
        // y` make one recipe of five words, at the line of `a`.
        bool continues = line.starts_with(' ') && !recipes.empty();
        std::istringstream words(line);
        for (std::string word; words >> word && !word.starts_with('#');) {
            // True after the first word. A blank or comment line therefore starts no recipe, and
            // each recipe has at least one word, on which Add relies.
            if (!std::exchange(continues, true)) {
                recipes.push_back({.line = number});
            }
            recipes.back().words.push_back(word);
        }
    }
    return recipes;
}

std::optional<std::string> RecipeBook::Add(const Recipe& recipe) {
    const std::string& name = recipe.words.front();
    if (recipe.words.size() < 3 || recipe.words[1] != "=" || !IsName(name)) {
        Fail("expected 'name = effects', with a name of letters, digits and '_'");
    }
    if (_sounds.contains(name) || _instruments.contains(name)) {
        Fail("there is a recipe '{}' already", name);
    }
    const Words stages = Words(recipe.words).subspan(2);
    if (std::ranges::count(stages, kNoteSlot) > 0) {
        if (std::ranges::count(stages, "notes") > 0) {
            Fail("an instrument cannot play notes itself");
        }
        // Cooking waits until a note is known, so mistakes in the stages show only when it is
        // played.
        _instruments[name].assign(stages.begin(), stages.end());
        return std::nullopt;
    }

    // The entry exists, empty, before cooking. If Cook throws it stays empty, and later recipes
    // that use it end quietly instead of reporting an unknown sound.
    std::optional<Wave>& sound = _sounds[name];
    try {
        sound = Cook(stages);
    } catch (const SpoiltIngredient&) {
        return std::nullopt;
    }
    // Only names that start with a capital become clips; the others serve as ingredients.
    if (!std::isupper(name.front())) {
        return std::nullopt;
    }
    const std::filesystem::path file = _scratch.Path() / "clip";
    sound->WriteClip(file);
    return engine::ReadWholeFile(file);
}

Wave RecipeBook::Cook(Words stages) {
    std::optional<Wave> wave;
    for (auto start = stages.begin();;) {
        const auto end = std::find(start, stages.end(), "|");
        wave = CookStage(std::move(wave), {start, end});
        if (end == stages.end()) {
            return std::move(*wave);
        }
        // A trailing `|` leaves an empty last stage, which CookStage refuses.
        start = end + 1;
    }
}

Wave RecipeBook::CookStage(std::optional<Wave> input, Words stage) {
    if (stage.empty()) {
        Fail("a '|' needs something on both sides");
    }
    const Words arguments = stage.subspan(1);
    if (stage.front() == "mix") {
        return Mix(std::move(input).value_or(Wave()), arguments);
    }
    if (stage.front() == "notes") {
        return PlayNotes(std::move(input).value_or(Wave()), arguments);
    }
    if (stage.front() == "loop") {
        if (!input || arguments.size() != 1) {
            Fail("expected '... | loop SECONDS'");
        }
        input->Wrap(ParseSeconds(arguments.front()));
        return std::move(*input);
    }
    return RunSox(input, stage, _scratch.Path());
}

Wave RecipeBook::Mix(Wave mix, Words ingredients) {
    for (const std::string& word : ingredients) {
        const std::size_t at = word.find('@');
        mix.Add(Ingredient(word.substr(0, at)),
                at == std::string::npos ? 0.0 : ParseSeconds(word.substr(at + 1)));
    }
    return mix;
}

Wave RecipeBook::PlayNotes(Wave tune, Words arguments) {
    if (arguments.size() < 3) {
        Fail("expected 'notes INSTRUMENT SECONDS NOTE ...'");
    }
    const double step = ParseSeconds(arguments[1]);
    const Words chords = arguments.subspan(2);
    // For `notes bass 0.5 C2 . C2+E2` the step is 0.5: C2 starts at 0, the rest adds nothing but
    // still counts as a step, and C2 and E2 sound together at 1.0.
    for (std::size_t i = 0; i < chords.size(); ++i) {
        std::istringstream chord(chords[i] == kRest ? "" : chords[i]);
        for (std::string note; std::getline(chord, note, '+');) {
            tune.Add(Note(arguments[0], note), step * static_cast<double>(i));
        }
    }
    return tune;
}

const Wave& RecipeBook::Ingredient(const std::string& name) const {
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) {
        FailUnknown("sound", name, _sounds);
    }
    if (!found->second) {
        throw SpoiltIngredient();
    }
    return *found->second;
}

const Wave& RecipeBook::Note(const std::string& instrument, const std::string& note) {
    if (const auto played = _notes.find({instrument, note}); played != _notes.end()) {
        return played->second;
    }
    if (!_instruments.contains(instrument)) {
        FailUnknown("instrument", instrument, _instruments);
    }
    // A copy, so that replacing the slot leaves the instrument as it was for other notes.
    std::vector<std::string> stages = _instruments[instrument];
    std::ranges::replace(stages, kNoteSlot, note);
    try {
        // Kept under instrument and note, so a repeated note is cooked once. SpoiltIngredient is
        // no std::runtime_error and passes the handler below unwrapped.
        return _notes.emplace(std::pair(instrument, note), Cook(stages)).first->second;
    } catch (const std::runtime_error& mistake) {
        Fail("'{}' on '{}': {}", note, instrument, mistake.what());
    }
}

}  // namespace pack
