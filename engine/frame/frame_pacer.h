// How long the application waits between frames. While the player acts, or something moves that will come to an end,
// frames come at the target rate; once the game has rested for a while, with nothing left but endless motion such as
// idle loops and ambient flights, they come at a resting rate, which spares the processor and keeps that motion smooth
// enough: the livelier one while something in the window moves quickly, the quiet one while all that moves there is
// slow.
#pragma once

namespace Engine {

class FramePacer {
public:
    /// After this long without input the game may rest.
    static constexpr double RestAfterSeconds = 3;
    /// Quick idle loops, such as wings that beat, look smooth enough at this rate.
    static constexpr int RestingFramesPerSecond = 20;
    /// Slow ones, such as breathing and bobbing, step by a pixel at most at this rate. A game that steps its rules
    /// fifteen times a second meets two steps in some frames; its views count time, never frames.
    static constexpr int QuietFramesPerSecond = 10;

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _framesPerSecond; }

    /// At real time `now`, in seconds.
    void NoteInput(double now);
    /// `motion` tells whether something is moving that will end.
    bool IsResting(double now, bool motion) const;
    /// `quick` tells whether something in the window moves too fast for the quiet rate.
    int IntervalMilliseconds(double now, bool motion, bool quick) const;

private:
    int _framesPerSecond = 60;
    double _lastInput = 0;
};

} // namespace Engine
