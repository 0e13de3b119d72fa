// Keeps the simulation at 60 steps a second, whatever the display's rate and however long drawing takes.
#pragma once

namespace quillabo {

class FrameClock {
public:
    /// After a longer stall, such as a suspended machine, the game loses the time instead of rushing through it.
    static constexpr int mostSteps = 15;

    /// Lets real time pass, and returns how many steps to take now.
    int Advance(double seconds);
    /// How long to sleep after an `Advance` that gave no step.
    double secondsUntilDue() const;

private:
    double owed = 0;  // in steps
};

}  // namespace quillabo
