/*
 * Keeps the one process-wide count; each noted context raises it by one.
 */
#include "platform/render/gl_context_generation.h"

namespace platform {
namespace {
unsigned generation = 0;
}

unsigned glContextGeneration() { return generation; }
void noteNewGlContext() { ++generation; }

}  // namespace platform
