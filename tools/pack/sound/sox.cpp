/*
 * Runs sox as a child process and passes sound to and from it through files in the scratch folder.
 * The words of a recipe are checked first, then placed after the fixed options, the input and the
 * output. The child's complaints go to a log, which is read once it has ended. The result comes
 * back as a `Wave`, and a failure on the way is thrown as a text.
 */
#include "pack/sound/sox.h"

#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/assets/files.h"
#include "engine/object/types/problems.h"

namespace pack {
namespace {

constexpr std::string_view kEffects[] = {
    "allpass",  "band",    "bandpass", "bandreject", "bass",      "bend",   "channels", "chorus",
    "compand",  "delay",   "echo",     "echos",      "equalizer", "fade",   "flanger",  "gain",
    "highpass", "lowpass", "norm",     "overdrive",  "pad",       "phaser", "pitch",    "remix",
    "repeat",   "reverb",  "reverse",  "silence",    "sinc",      "speed",  "swap",     "synth",
    "tempo",    "treble",  "tremolo",  "trim",       "vol",
};

/// What would make sox read or write files of the recipe's choosing.
constexpr std::string_view kFileWords[] = {
    ":", "fir", "firfit", "ladspa", "newfile", "noiseprof", "noisered", "restart", "spectrogram",
};

// Expects at least one word. The first must be an effect, while the second test compares each word
// as a whole: `fir` is refused at any place, `first` is not.
void CheckEffects(std::span<const std::string> effects) {
    // Sox takes every word before the first effect for a file or an option.
    if (std::ranges::count(kEffects, effects.front()) == 0) {
        throw std::runtime_error(fmt::format("unknown effect '{}'{}", effects.front(),
                                             engine::SuggestName(effects.front(), kEffects)));
    }
    if (const auto word = std::ranges::find_first_of(effects, kFileWords); word != effects.end()) {
        throw std::runtime_error(fmt::format("a recipe cannot use '{}'", *word));
    }
}

/// Without a shell, and with none of the environment's options. Returns whether it succeeded.
bool Run(std::vector<std::string> command, const std::filesystem::path& log) {
    // These point into the strings of `command`, which must stay unchanged until the spawn. The
    // list ends with a null pointer, as the exec family requires.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    char* environment[] = {nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The log is emptied when opened, so it holds the complaints of one run, even when the folder
    // is used again.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(fmt::format("cannot run sox: {}", std::strerror(error)));
    }
    int status = 0;
    // Zero stands for a normal exit with code 0; another code or a death by signal makes the
    // status nonzero.
    return waitpid(child, &status, 0) == child && status == 0;
}

std::optional<std::string> FindLine(const std::string& log, std::string_view word) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(word) != std::string::npos) {
            return line;
        }
    }
    return std::nullopt;
}

}  // namespace

Wave RunSox(const std::optional<Wave>& input, std::span<const std::string> effects,
            const std::filesystem::path& scratch) {
    CheckEffects(effects);
    const std::string rate = std::to_string(Wave::kRate);
    const std::string from = scratch / "in.wav";
    const std::string to = scratch / "out.wav";

    std::vector<std::string> command = {"sox", "-R", "--no-dither", "--temp", scratch};
    if (input) {
        input->WriteWav(from);
        command.push_back(from);
    } else {
        command.insert(command.end(), {"-r", rate, "-c", "1", "--null"});
    }
    command.insert(command.end(), {"-r", rate, "-e", "float", "-b", "32", to});
    // Goes before the recipe's own effects. A chain that does not shorten the silence yields 180
    // s, or 7,938,000 frames, which `Wave::ReadWav` refuses.
    if (!input) {
        // The silence has no end of its own.
        command.insert(command.end(), {"trim", "0", std::to_string(Wave::kLongestSeconds)});
    }
    command.insert(command.end(), effects.begin(), effects.end());

    const bool succeeded = Run(std::move(command), scratch / "log");
    const std::string log = engine::ReadWholeFile(scratch / "log").value_or("");
    if (!succeeded) {
        throw std::runtime_error(FindLine(log, "FAIL").value_or("sox has failed"));
    }
    // Sox only warns of clipping and still exits with 0, so the log is searched after a success
    // too.
    if (const std::optional<std::string> warning = FindLine(log, "clipped")) {
        throw std::runtime_error(*warning);
    }
    return Wave::ReadWav(to);
}

}  // namespace pack
