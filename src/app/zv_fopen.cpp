#include "app/zv_fopen.h"

// Linux paths are bytes and the program's texts are UTF-8, so the path goes
// to fopen as it is.
std::FILE* ZVfopen(const char* utf8Path, const char* mode) {
    if (!utf8Path || !mode) return nullptr;
    return std::fopen(utf8Path, mode);
}
