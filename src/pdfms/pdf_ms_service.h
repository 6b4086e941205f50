// The PDF engine service: a C interface to a small PDF engine that checks
// PDF files, counts their pages, tells whether they are encrypted and writes
// password-protected copies.  The program reaches the operations through a
// table of function pointers held by a service object; a service is created
// and freed on one thread and never shared between threads.
//
// All texts are zero-terminated and only need to stay valid for the duration
// of a call.  Passwords are UTF-8; paths are the file system's bytes, taken
// as they are (a Linux name need not be UTF-8).  No C++ exception ever leaves this interface.
//
// The three path entries (10, 11, 12) share one reading of a file: the first
// of them parses it and the others answer from what it found, as long as the
// file is unchanged.  That record belongs to the calling thread and is
// released by FreePdfMSService and by EncryptPdfFile on that thread.
// Progress callbacks run on the thread that called EncryptPdfFile.
#ifndef PDF_MS_SERVICE_H
#define PDF_MS_SERVICE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define PDFMS_API __attribute__((visibility("default")))
#else
#define PDFMS_API
#endif

// Called while a file is written: done / total is the share of work done.
// The engine passes total 100 and done rising strictly from 0; done reaches
// total only once the output is complete and about to be put in place.
// Answer 0 to go on or -2 to abort the file.  The fourth argument is unused.
typedef int (*PdfProgressCallback)(void* context, int done, int total, int reserved);

// The file to encrypt: word 0 is the source path, the rest is zero.
typedef struct PdfSourceDesc {
    const char* path;
    intptr_t reserved[6];
} PdfSourceDesc;

// Encryption request, eighteen pointer-sized words.
//   method:      0 RC4 40-bit, 1 RC4 128-bit, 2 AES 128-bit
//   passwords:   never null, "" for none
//   printLevel:  0 none, 1 allowed, 2 high resolution, 3 low resolution
//   permissions: 0 or 1 each: copy, modify, add annotations, fill forms,
//                copy for accessibility, assemble, and a seventh that is 0
typedef struct PdfEncryptParams {
    intptr_t method;
    const char* userPassword;
    const char* ownerPassword;
    intptr_t printLevel;
    intptr_t permissions[7];
    intptr_t reserved[7];
} PdfEncryptParams;

enum PdfPermissionIndex {
    kPdfPermitCopy = 0,
    kPdfPermitModify = 1,
    kPdfPermitAnnotate = 2,
    kPdfPermitFillForms = 3,
    kPdfPermitAccessibility = 4,
    kPdfPermitAssemble = 5,
    kPdfPermitReserved = 6
};

typedef struct PdfMSService PdfMSService;

typedef int32_t (*PdfMSEncryptFileFn)(PdfMSService* service, const PdfSourceDesc* source,
                                      const char* outputPath, const PdfEncryptParams* params,
                                      void* context, PdfProgressCallback progress);
typedef int32_t (*PdfMSPathFn)(const char* path);
typedef int32_t (*PdfMSUnusedFn)(void);

// The table is called by position: entry i is the i-th pointer of the
// object.  Entries the program does not use answer -1.
struct PdfMSService {
    PdfMSUnusedFn unused0[8];           // entries 0 to 7
    PdfMSEncryptFileFn EncryptPdfFile;  // entry 8: see PdfEncryptResult
    PdfMSUnusedFn unused9;              // entry 9
    PdfMSPathFn GetPdfPageCount;        // entry 10: the page count, or <= 0
    PdfMSPathFn CheckPdfFile;           // entry 11: see PdfCheckResult
    PdfMSPathFn IsPdfEncrypted;         // entry 12: non-zero when encrypted, whatever the handler
};

// Results of CheckPdfFile.
enum PdfCheckResult {
    kPdfCheckOk = 0,           // opens cleanly
    kPdfCheckUnsupported = 1,  // a security handler other than the standard one
    kPdfCheckRepaired = 2,     // opens after repair
    kPdfCheckEncrypted = 4,    // a password is needed, or an owner password is set
    kPdfCheckDamaged = 5       // not a PDF, or damaged beyond repair; also no regular file, a page
                               // tree deeper than any real one, or streams inflating far beyond the file
};

// Results of EncryptPdfFile: 0 when the copy was written, else one of these.
// Whatever the result, a failed or aborted file leaves no partial output and
// an earlier file at the output path is kept unchanged.  The output is never
// more open than the source: it gets the source's permission bits (without
// execute bits), masked by the umask.
enum PdfEncryptResult {
    kPdfEncryptOk = 0,
    kPdfErrBadParams = -10,       // a null pointer, or a method or print level out of range
    kPdfErrNoPassword = -11,      // both passwords empty
    kPdfErrSourceMissing = -12,   // the source cannot be opened for reading
    kPdfErrDamaged = -13,         // the source is not a PDF or is damaged beyond repair (as for kPdfCheckDamaged)
    kPdfErrEncryptedSource = -14, // the source is encrypted already
    kPdfErrWrite = -15,           // the output could not be written (folder, disk, rename)
    kPdfErrAborted = -16,         // the progress callback answered -2
    kPdfErrInternal = -17,        // anything unexpected, such as lack of memory
    kPdfErrPasswordsAlike = -18,  // user and owner passwords agree in the 32 bytes the methods use
    kPdfErrSourceChanged = -19,   // the source changed, or could not be read whole, while it was written
    kPdfErrOutputReadOnly = -20   // an earlier file at the output path is read-only; it is kept
};

PDFMS_API PdfMSService* CreatePdfMSService(void);
PDFMS_API void FreePdfMSService(PdfMSService* service);

#ifdef __cplusplus
}
#endif

#endif
