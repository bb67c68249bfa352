// The SDK's vocabulary, which nearly every source file of the game needs, compiled once for each target.
#pragma once

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/events/event.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/core/time/date_time.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"
