#include "app/zv_fopen.h"

// The path's bytes go to fopen as they are.
std::FILE* ZVfopen(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    return std::fopen(path, mode);
}
