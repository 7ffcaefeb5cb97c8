#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory::ReturnFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::MapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer's own settings, which its environment variable can still override. Its record of the
/// thread-local storage that libraries loaded at run time ask for misreads that of some C libraries, and the leak
/// check at exit then crashes on what the rasteriser asked for; such storage is left out of the record.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
