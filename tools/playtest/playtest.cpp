/*
 * Plays one script against one game and turns the outcome into an exit code. A failure during the
 * play is reported with its time, the end of the log and, if a run is still under way, a picture.
 * Mistakes in the options, or a play that cannot be set up, get a single line from `Main`.
 */
#include "playtest/playtest.h"

#include <cstdlib>

#include "playtest/options.h"
#include "playtest/play.h"
#include "playtest/script.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

namespace {

void ReportFailure(Play& play, const Options& options, std::string_view what, std::ostream& out) {
    out << fmt::format("FAILED at {:.2f} s: {}\n", play.Seconds(), what);
    if (const std::vector<std::string> tail = play.Log().Tail(); !tail.empty()) {
        out << fmt::format("The log ends with:\n  {}\n", fmt::join(tail, "\n  "));
    }
    // For `tests/door.lua` this is `door-failure.png` in the working directory.
    const std::filesystem::path picture =
        std::filesystem::absolute(options.script.stem().concat("-failure.png"));
    if (play.IsRunning() && engine::SaveScreenshot(picture)) {
        out << fmt::format("The screen is in {}\n", picture.string());
    }
}

bool RunPlay(const engine::GameInfo& game, const Options& options, std::ostream& report) {
    // Stands outside the `try`, so that the log and the screen still exist when the handler
    // reports.
    Play play(game, options);
    try {
        Script script(options.seed);
        // Each frame clears the script's count of idle work. The signal keeps a reference to
        // `script`, which is gone once the handler runs, so reporting must not step the play.
        play.stepped.Connect([&script] { script.NoteProgress(); });
        DefineVerbs(script, play);
        script.Run(options.script);
        play.Finish();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(play, options, failure.what(), report);
        return false;
    }
}

}  // namespace

int Main(const engine::GameInfo& game, const std::vector<std::string>& arguments,
         std::ostream& report) {
    try {
        return RunPlay(game, ParseOptions(arguments), report) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        report << fmt::format("sidelight-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace playtest
