/*
 * Fills the C function table with entries that wrap the engine so that no exception escapes; each
 * entry maps a failure to its own failure value. The three path entries answer from ProbePdfFile,
 * while encryption and freeing release that probe record first. The static asserts pin the record
 * sizes and entry offsets the program relies on.
 */
#include "pdfms/pdf_ms_service.h"

#include <cstddef>
#include <new>

#include "pdfms/pdf_encryptor.h"
#include "pdfms/probe_cache.h"

// The program calls the table by position and hands over the records by
// word count, so their layout is fixed.
static_assert(sizeof(PdfSourceDesc) == 7 * sizeof(void*), "PdfSourceDesc is seven words");
// Eighteen words: method, two passwords and print level make four, then seven permission words and
// seven reserved ones.
static_assert(sizeof(PdfEncryptParams) == 18 * sizeof(void*), "PdfEncryptParams is eighteen words");
// Entries 0 to 7 are the eight-slot unused0 array, so EncryptPdfFile falls at word 8 and
// GetPdfPageCount, after unused9, at word 10.
static_assert(offsetof(PdfMSService, EncryptPdfFile) == 8 * sizeof(void*), "entry 8");
static_assert(offsetof(PdfMSService, GetPdfPageCount) == 10 * sizeof(void*), "entry 10");
static_assert(offsetof(PdfMSService, CheckPdfFile) == 11 * sizeof(void*), "entry 11");
static_assert(offsetof(PdfMSService, IsPdfEncrypted) == 12 * sizeof(void*), "entry 12");

namespace {

constexpr int32_t kUnknownPageCount = -1;

int32_t UnusedEntry() {
    return -1;
}

int32_t EncryptPdfFileEntry(PdfMSService* service, const PdfSourceDesc* source,
                            const char* outputPath, const PdfEncryptParams* params, void* context,
                            PdfProgressCallback progress) {
    if (!service) return kPdfErrBadParams;
    try {
        // The source may be rewritten by the caller after this; probe it afresh.
        pdfms::ReleaseProbeCache();
        return pdfms::EncryptPdf(source, outputPath, params, context, progress);
    } catch (...) {
        return kPdfErrInternal;
    }
}

int32_t GetPdfPageCountEntry(const char* path) {
    if (!path) return kUnknownPageCount;
    try {
        return pdfms::ProbePdfFile(path).pageCount;
    } catch (...) {
        return kUnknownPageCount;
    }
}

int32_t CheckPdfFileEntry(const char* path) {
    if (!path) return kPdfCheckDamaged;
    try {
        return pdfms::ProbePdfFile(path).check;
    } catch (...) {
        return kPdfCheckDamaged;
    }
}

int32_t IsPdfEncryptedEntry(const char* path) {
    if (!path) return 0;
    try {
        return pdfms::ProbePdfFile(path).encrypted ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

extern "C" PdfMSService* CreatePdfMSService(void) {
    PdfMSService* service = new (std::nothrow) PdfMSService;
    if (!service) return nullptr;
    // Every slot gets a function, so the table holds no null pointer; the unused slots answer -1.
    for (PdfMSUnusedFn& entry : service->unused0) entry = UnusedEntry;
    service->EncryptPdfFile = EncryptPdfFileEntry;
    service->unused9 = UnusedEntry;
    service->GetPdfPageCount = GetPdfPageCountEntry;
    service->CheckPdfFile = CheckPdfFileEntry;
    service->IsPdfEncrypted = IsPdfEncryptedEntry;
    return service;
}

extern "C" void FreePdfMSService(PdfMSService* service) {
    try {
        // Releasing the cache may throw; the exception is swallowed so that the service is still
        // deleted and nothing leaves the C interface.
        pdfms::ReleaseProbeCache();
    } catch (...) {
    }
    delete service;
}
