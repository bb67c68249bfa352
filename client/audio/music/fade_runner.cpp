/*
 * Keeps the running fades in a list and moves them on by the time that Advance is given; Start and
 * Advance share Run for the step and the end.
 */
#include "client/audio/music/fade_runner.h"

#include <algorithm>

namespace Client {

std::shared_ptr<FadeRunner::Fade> FadeRunner::Start(double seconds, std::function<void(float)> step,
                                                    std::function<void()> end) {
    auto fade = std::make_shared<Fade>();
    fade->_seconds = seconds;
    fade->_step = std::move(step);
    fade->_end = std::move(end);
    _fades.push_back(fade);
    Run(*fade);
    return fade;
}

void FadeRunner::Run(Fade& fade) {
    // A fade without duration is complete at its first step, which also avoids dividing by zero.
    // With 0.25 seconds, 0.1 elapsed gives 0.4.
    const double progress = fade._seconds <= 0 ? 1 : std::min(fade._elapsed / fade._seconds, 1.0);
    if (fade._step) fade._step(static_cast<float>(progress));
    // Checked after the step, because the step itself may kill the fade.
    if (progress < 1 || fade._killed) return;

    fade._done = true;
    if (fade._end) fade._end();
}

void FadeRunner::Advance(double seconds) {
    // A step or an end may start other fades; they take their first step of their own.
    const std::vector<std::shared_ptr<Fade>> running = _fades;
    for (const std::shared_ptr<Fade>& fade : running) {
        // An earlier fade's callback may have killed this one during the same pass.
        if (!fade->IsRunning()) continue;
        fade->_elapsed += seconds;
        Run(*fade);
    }
    std::erase_if(_fades, [](const std::shared_ptr<Fade>& fade) { return !fade->IsRunning(); });
}

} // namespace Client
