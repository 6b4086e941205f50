// Heap settings for a program that links the engine.  They are process-wide,
// so this file goes into the programs (see CMakeLists.txt), never into the
// engine library.  mimalloc, linked in beside it, replaces malloc for the
// whole process; on large (2 MiB) pages a document of many small objects
// costs far fewer page faults and TLB misses to parse, write and free,
// which took most of the time of a 100,000-page document.
#include <mimalloc.h>

namespace {

struct HeapTuning {
    HeapTuning() {
        mi_option_enable(mi_option_large_os_pages);
        // Otherwise a new thread's first segment of heap is committed
        // lazily, on small pages; the engine runs on such threads.
        mi_option_set(mi_option_eager_commit_delay, 0);
    }
};

// Set while the program starts, before it starts threads; the memory
// mimalloc took before that stays on small pages.
const HeapTuning kHeapTuning;

}  // namespace
