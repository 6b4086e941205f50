/*
 * Maps an encryption method to its scheme record and turns a permission request into the signed /P
 * word. Every bit starts set except bits 1 and 2, and each permission that is not granted clears
 * its own bit.
 */
#include "pdfms/permission_bits.h"

namespace pdfms {
namespace {

// Bit numbers of /P, counted from 1 as the PDF format does.
enum PermissionBit {
    kBitPrint = 3,
    kBitModify = 4,
    kBitCopy = 5,
    kBitAnnotate = 6,
    kBitFillForms = 9,
    kBitAccessibility = 10,
    kBitAssemble = 11,
    kBitPrintHighRes = 12
};

void Clear(uint32_t& bits, int bit) {
    // Bit numbers count from 1, so bit 3 clears the mask 1 << 2, which is 4.
    bits &= ~(uint32_t(1) << (bit - 1));
}

void ClearUnless(bool granted, uint32_t& bits, int bit) {
    if (!granted) Clear(bits, bit);
}

}  // namespace

EncryptionScheme SchemeForMethod(int method) {
    switch (method) {
    case kMethodRc4Bits40:
        return {1, 2, 5, false};
    case kMethodAesBits128:
        return {4, 4, 16, true};
    default:
        return {2, 3, 16, false};
    }
}

int32_t PermissionBits(const PermissionRequest& request) {
    // Reserved bits stay set and bits 1 and 2 must be clear.
    uint32_t bits = 0xFFFFFFFCu;
    bool print = request.printLevel != kPrintNone;
    ClearUnless(print, bits, kBitPrint);
    ClearUnless(request.modify, bits, kBitModify);
    ClearUnless(request.copy, bits, kBitCopy);
    ClearUnless(request.annotate, bits, kBitAnnotate);
    // With the 40-bit method, bits 9 to 12 stay set whatever was asked. Example: with another
    // method, a request for low-res printing and copying only clears 0xF28, which leaves
    // 0xFFFFF0D4, a negative int32.
    if (request.method != kMethodRc4Bits40) {
        ClearUnless(print && request.printLevel != kPrintLowRes, bits, kBitPrintHighRes);
        ClearUnless(request.fillForms, bits, kBitFillForms);
        ClearUnless(request.accessibility, bits, kBitAccessibility);
        ClearUnless(request.assemble, bits, kBitAssemble);
    }
    return static_cast<int32_t>(bits);
}

}  // namespace pdfms
