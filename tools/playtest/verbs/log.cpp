/*
 * Lets a script count log messages that match a text, and tell the log which errors to expect and
 * which warnings to allow.
 */
#include "playtest/verbs/verbs.h"

namespace playtest {

void DefineLogVerbs(Script& script, Play& play) {
    const auto count = [&play](const std::string& text) {
        play.Start();
        return play.Log().Count(text);
    };
    script.Define("log_count", count);
    // `count` is a local, so it is captured by value; a reference to it would dangle once this
    // function returns.
    script.Define("logged", [count](const std::string& text) { return count(text) > 0; });
    script.Define("expect_error", [&](const std::string& text) { play.Log().Expect(text); });
    script.Define("allow_warning", [&](const std::string& text) { play.Log().AllowWarning(text); });
}

}  // namespace playtest
