#include "runtime/platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tritile {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace tritile
