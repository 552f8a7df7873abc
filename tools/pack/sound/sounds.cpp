/*
 * Plans one job for each sound source, and the job turns it into clips in the form that the store
 * keeps. A recording gives one clip of its own name, while a recipe file may give many, each named
 * after its recipe and put in that file's folder. Planning looks at names alone; the sources are
 * read when a job runs.
 */
#include "pack/sound/sounds.h"

#include "engine/audio/sound_clip.h"
#include "pack/sound/recipe_book.h"

namespace pack {
namespace {

/// Counts the changes to how cooked clips are kept, so that a store made before one cooks again.
constexpr int kCookedClipsVersion = 2;

std::string ClipFile(std::string_view path) {
    return std::string(path).append(engine::SoundClip::kExtension);
}

void CopyRecording(JobContext& context, const std::string& file) {
    std::optional<std::string> bytes = context.ReadSource(file);
    if (!bytes) {
        return;
    }
    // Loaded here, so that a mistake is reported under the source's name.
    engine::Reader reader(file, context.Problems());
    engine::ResourceFile resource{file.substr(0, file.rfind('.')), std::move(*bytes), reader};
    const auto clip = engine::SoundClip::Load(resource);
    context.WriteOutput(ClipFile(resource.path), clip->bytes);
}

void CookRecipes(JobContext& context, const std::string& file) {
    // Keeps the slash: `a/b.sox` gives `a/`. For a path without one, `npos + 1` wraps to 0 and the
    // folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    RecipeBook book;
    for (const Recipe& recipe : SplitRecipes(context.ReadSource(file).value_or(""))) {
        // Caught for each recipe, so that one mistake does not keep the rest of the file from
        // being cooked or reported.
        try {
            if (const std::optional<std::string> wav = book.Add(recipe)) {
                context.WriteOutput(ClipFile(folder + recipe.words.front()), *wav);
            }
        } catch (const std::runtime_error& mistake) {
            context.Problems().Add(file, recipe.line, mistake.what());
        }
    }
}

}  // namespace

std::vector<Job> PlanSounds(const std::vector<std::string>& files) {
    std::vector<Job> jobs;
    for (const std::string& file : files) {
        const bool isRecording = file.ends_with(".wav") || file.ends_with(".ogg");
        if (isRecording || file.ends_with(".sox")) {
            // The job copies this pointer and the path, since it runs after the loop's variables
            // are gone.
            const auto build = isRecording ? CopyRecording : CookRecipes;
            jobs.push_back({
                .name = file,
                .inputs = {file},
                .version = isRecording ? 1 : kCookedClipsVersion,
                .run = [build, file](JobContext& context) { build(context, file); },
            });
        }
    }
    return jobs;
}

}  // namespace pack
