// The standard security handler's revision and permission word (/P) for an
// encryption request.  Every requested permission is written as asked; the
// 40-bit scheme (revision 2) only knows print, modify, copy and annotate.
#ifndef PDFMS_PERMISSION_BITS_H
#define PDFMS_PERMISSION_BITS_H

#include <cstdint>

namespace pdfms {

enum EncryptMethod { kMethodRc4Bits40 = 0, kMethodRc4Bits128 = 1, kMethodAesBits128 = 2 };
enum PrintLevel { kPrintNone = 0, kPrintAllowed = 1, kPrintHighRes = 2, kPrintLowRes = 3 };

struct EncryptionScheme {
    int V;
    int R;
    int keyBytes;
    bool aes;
};

struct PermissionRequest {
    int method = kMethodRc4Bits128;
    int printLevel = kPrintNone;
    bool copy = false;
    bool modify = false;
    bool annotate = false;
    bool fillForms = false;
    bool accessibility = false;
    bool assemble = false;
};

EncryptionScheme SchemeForMethod(int method);
int32_t PermissionBits(const PermissionRequest& request);

}  // namespace pdfms

#endif
