// Heap settings for a program that links the engine.  They are process-wide,
// so this file goes into the programs (see CMakeLists.txt), never into the
// engine library.  Set while the program starts, before it starts threads.
//
// With mimalloc, linked in beside it, replacing malloc for the whole
// process: on large (2 MiB) pages a document of many small objects costs
// far fewer page faults and TLB misses to parse, write and free, which took
// most of the time of a 100,000-page document.
//
// With glibc's malloc: large image streams are encrypted through big
// buffers; keep them in the heap instead of mapping and unmapping fresh
// pages for each one.
#if PDFMS_HEAP_MIMALLOC
#include <mimalloc.h>
#else
#include <malloc.h>
#endif

namespace {

struct HeapTuning {
    HeapTuning() {
#if PDFMS_HEAP_MIMALLOC
        mi_option_enable(mi_option_large_os_pages);
        // Otherwise a new thread's first segment of heap is committed
        // lazily, on small pages; the engine runs on such threads.
        mi_option_set(mi_option_eager_commit_delay, 0);
#else
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
    }
};

// With mimalloc, the memory it took before this ran stays on small pages.
const HeapTuning kHeapTuning;

}  // namespace
