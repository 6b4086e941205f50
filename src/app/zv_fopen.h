// Opens a file given by its path's bytes (SystemPath); null when it cannot be opened.
#ifndef APP_ZV_FOPEN_H
#define APP_ZV_FOPEN_H

#include <cstdio>

std::FILE* ZVfopen(const char* path, const char* mode);

#endif
