// Running operations on a model, and converting between ticks and time.
#pragma once

#include <cstdint>

#include "sdk/core/time/vant_time.h"
#include "sdk/model/actions/action_result.h"

namespace Vantor {

class IChecksumContext;
class IModel;
class ModelAction;

namespace ModelUtil {

VantActionResult RunAction(IModel& model, const ModelAction& action);
VantActionResult DryRunAction(IModel& model, const ModelAction& action);
VantActionResult RunTick(IModel& model, IChecksumContext& checksumContext);

// All three truncate toward zero.
int64_t TotalNumTicksElapsedAt(VantTime time, VantTime startTime, int32_t ticksPerSecond);
int64_t FloorTicksPerDuration(VantDuration duration, int32_t ticksPerSecond);
VantTime TimeAtTick(int64_t tick, VantTime startTime, int32_t ticksPerSecond);

} // namespace ModelUtil
} // namespace Vantor
