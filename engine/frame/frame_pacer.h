// How long the application waits between frames. While the player acts, or something moves that will come to an end,
// frames come at the target rate; once the game has rested for a while, with nothing left but endless motion such as
// idle loops and ambient flights, they come at the resting rate, which spares the processor and keeps that motion
// smooth enough.
#pragma once

namespace Engine {

class FramePacer {
public:
    /// After this long without input the game may rest.
    static constexpr double RestAfterSeconds = 3;
    /// Idle loops look smooth enough at this rate, and at this pace a game that steps its rules fifteen times a second
    /// still meets one step in a frame at most.
    static constexpr int RestingFramesPerSecond = 20;

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _framesPerSecond; }

    /// At real time `now`, in seconds.
    void NoteInput(double now);
    /// `motion` tells whether something is moving that will end.
    bool IsResting(double now, bool motion) const;
    int IntervalMilliseconds(double now, bool motion) const;

private:
    int _framesPerSecond = 60;
    double _lastInput = 0;
};

} // namespace Engine
