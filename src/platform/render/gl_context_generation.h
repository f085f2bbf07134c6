// Counts GL contexts, so GL objects are made again in a newer context.
// It makes no context; the window does.
//
// Counts GL contexts made by the process. GL objects (programs, textures)
// remember the context they were made in and are made again in a newer one,
// so caches that outlive a window (tests open several) never use dead names.
#pragma once

namespace platform {

unsigned glContextGeneration();  // 0 until the first context
void noteNewGlContext();         // called right after a context becomes current

}  // namespace platform
