#include "host/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace quillabo {
namespace {

constexpr double stepsPerSecond = 60;
// A display at 60 Hz wakes us a little early or late. Taking one step whenever about one is owed, and carrying the
// difference, keeps that from turning into a stutter of none and two.
constexpr double slack = 0.25;

}  // namespace

int FrameClock::Advance(double seconds) {
    owed = std::min(owed + seconds * stepsPerSecond, double{mostSteps});
    const double steps = owed < 1 - slack ? 0 : std::max(1.0, std::floor(owed - slack));
    owed -= steps;
    return static_cast<int>(steps);
}

double FrameClock::secondsUntilDue() const {
    return (1 - owed) / stepsPerSecond;
}

}  // namespace quillabo
