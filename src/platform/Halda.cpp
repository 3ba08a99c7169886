#include "platform/Halda.h"

#if defined(KVIZEL_MIMALLOC)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kvizel {

void VratUvolnenouPamet() {
#if defined(KVIZEL_MIMALLOC)
  mi_collect(true);
#elif defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace kvizel
