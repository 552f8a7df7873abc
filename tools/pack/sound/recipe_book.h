#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "pack/sound/wave.h"

namespace pack {

/// `name = stage | stage ...`, as words. docs/content.md has the language.
struct Recipe {
    int line = 0;
    std::vector<std::string> words;
};

/// Drops comments, and joins each indented line to the one before.
std::vector<Recipe> SplitRecipes(const std::string& text);

/// The recipes of one file. Each may use those before it.
class RecipeBook {
public:
    /// Gives a WAV file for a name that begins with a capital; any other is only an ingredient.
    /// A mistake is thrown as a `std::runtime_error`, unless it lies in an ingredient.
    std::optional<std::string> Add(const Recipe& recipe);

private:
    using Words = std::span<const std::string>;

    Wave Cook(Words stages);
    Wave CookStage(std::optional<Wave> input, Words stage);
    Wave Mix(Wave mix, Words ingredients);
    Wave PlayNotes(Wave tune, Words arguments);
    const Wave& Ingredient(const std::string& name) const;
    const Wave& Note(const std::string& instrument, const std::string& note);

    engine::TemporaryFolder _scratch;
    /// Nothing for a recipe with a mistake.
    std::map<std::string, std::optional<Wave>> _sounds;
    std::map<std::string, std::vector<std::string>> _instruments;
    std::map<std::pair<std::string, std::string>, Wave> _notes;
};

}  // namespace pack
