#include "desktop/memory_setup.h"

#include <malloc.h>

namespace desktop {

void set_up_memory() {
  // A fixed threshold also stops glibc from moving it up on its own.
  constexpr int kMappedFrom = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

}  // namespace desktop
