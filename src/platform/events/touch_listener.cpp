/*
 * Creates touch listeners through createAndInit, which hands them back autoreleased.
 */
#include "platform/events/touch_listener.h"

#include "platform/base/create.h"

namespace platform {

TouchListener* TouchListener::create() { return createAndInit<TouchListener>(); }

}  // namespace platform
