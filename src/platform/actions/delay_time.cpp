/*
 * Waits by the inherited time count alone; init() refuses a negative length.
 */
#include "platform/actions/delay_time.h"

#include "platform/base/create.h"

namespace platform {

DelayTime* DelayTime::create(float seconds) { return createAndInit<DelayTime>(seconds); }

}  // namespace platform
