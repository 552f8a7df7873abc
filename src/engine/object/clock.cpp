/*
 * Answers each `Time` query from the current application's `Clock`, so a query reads whatever that
 * application holds at that moment.
 */
#include "engine/object/clock.h"

#include "engine/object/application.h"

namespace engine {
namespace {

Clock& CurrentClock() {
    return Application::Current().GetClock();
}

}  // namespace

float Time::Delta() {
    return CurrentClock().delta;
}

float Time::UnscaledDelta() {
    return CurrentClock().unscaledDelta;
}

double Time::Now() {
    return CurrentClock().now;
}

double Time::UnscaledNow() {
    return CurrentClock().unscaledNow;
}

double Time::SinceLevelLoad() {
    return Now() - Application::Current().GetClock().levelStart;
}

std::int64_t Time::Frame() {
    return CurrentClock().frame;
}

float Time::Scale() {
    return CurrentClock().scale;
}

void Time::SetScale(float scale) {
    // Tests `scale > 0` first, so a NaN ends as 0 too: -1 gives 0 and 250 gives 100.
    CurrentClock().scale = scale > 0.0f ? std::min(scale, kLargestScale) : 0.0f;
}

}  // namespace engine
