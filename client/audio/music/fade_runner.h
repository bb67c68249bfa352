// Value fades that the frames drive: each moves from 0 to 1 in its time, calls its step with the progress after every
// frame, and its end once when it gets there. A killed fade stops where it is, without its end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Client {

class FadeRunner {
public:
    class Fade {
    public:
        void Kill() { _killed = true; }
        bool IsRunning() const { return !_killed && !_done; }

    private:
        friend class FadeRunner;
        double _seconds = 0;
        double _elapsed = 0;
        std::function<void(float)> _step;
        std::function<void()> _end;
        bool _killed = false;
        bool _done = false;
    };

    /// Takes its first step at once.
    std::shared_ptr<Fade> Start(double seconds, std::function<void(float progress)> step,
                                std::function<void()> end = {});
    void Advance(double seconds);
    bool IsIdle() const { return _fades.empty(); }

private:
    static void Run(Fade& fade);

    std::vector<std::shared_ptr<Fade>> _fades;
};

} // namespace Client
