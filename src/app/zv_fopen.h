// Opens a file given as a UTF-8 path; null when it cannot be opened.
#ifndef APP_ZV_FOPEN_H
#define APP_ZV_FOPEN_H

#include <cstdio>

std::FILE* ZVfopen(const char* utf8Path, const char* mode);

#endif
