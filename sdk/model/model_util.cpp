#include "sdk/model/model_util.h"

#include "sdk/core/scoped_flag.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/model/model.h"

namespace Vantor::ModelUtil {
namespace {

constexpr int64_t MillisecondsPerSecond = 1000;

} // namespace

VantActionResult RunAction(IModel& model, const ModelAction& action) {
    const ScopedFlag running(model.IsRunningOperation);
    return action.InvokeExecute(model, /*commit=*/true);
}

VantActionResult DryRunAction(IModel& model, const ModelAction& action) {
    return action.InvokeExecute(model, /*commit=*/false);
}

VantActionResult RunTick(IModel& model, IChecksumContext& checksumContext) {
    const ScopedFlag running(model.IsRunningOperation);
    model.Tick(checksumContext);
    return VantActionResult::Success;
}

int64_t TotalNumTicksElapsedAt(VantTime time, VantTime startTime, int32_t ticksPerSecond) {
    return FloorTicksPerDuration(time - startTime, ticksPerSecond);
}

int64_t FloorTicksPerDuration(VantDuration duration, int32_t ticksPerSecond) {
    return duration.Milliseconds * ticksPerSecond / MillisecondsPerSecond;
}

VantTime TimeAtTick(int64_t tick, VantTime startTime, int32_t ticksPerSecond) {
    if (ticksPerSecond == 0) return startTime;
    return startTime + VantDuration::FromMilliseconds(tick * MillisecondsPerSecond / ticksPerSecond);
}

} // namespace Vantor::ModelUtil
