#include "platform/Halda.h"

#if defined(KVIZEL_MIMALLOC)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kvizel {

#if defined(KVIZEL_MIMALLOC)
namespace {

// Pages that an ended worker thread leaves are handed back once they are empty. A read group's
// parsed file is freed by another job, often once its reader's thread has ended: without this
// its pages stayed in the process (up to 600 B a question of a large group).
[[maybe_unused]] const bool OpusteneStrankyVracet = [] {
  mi_option_enable(mi_option_abandoned_page_decommit);
  return true;
}();

}  // namespace
#endif

void VratUvolnenouPamet() {
#if defined(KVIZEL_MIMALLOC)
  mi_collect(true);
#elif defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace kvizel
