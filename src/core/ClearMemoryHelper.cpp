#include "ClearMemoryHelper.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ClearMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
