// The engine as the program drives it: a service created and freed around a
// test, requests filled word by word as the run fills them, and small file
// helpers for looking at what a call left behind.
#ifndef TESTS_ENGINE_ENGINE_TEST_SUPPORT_H
#define TESTS_ENGINE_ENGINE_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "pdfms/pdf_ms_service.h"

namespace enginetest {

struct ServiceFree {
    void operator()(PdfMSService* service) const { FreePdfMSService(service); }
};
using Service = std::unique_ptr<PdfMSService, ServiceFree>;
Service MakeService();

struct Permissions {
    int printLevel = 0;
    bool copy = false;
    bool modify = false;
    bool annotate = false;
    bool fillForms = false;
    bool accessibility = false;
    bool assemble = false;
};

// The passwords must outlive the returned record.
PdfEncryptParams MakeParams(int method, const std::string& user, const std::string& owner,
                            const Permissions& permissions = Permissions());

int Encrypt(PdfMSService& service, const std::string& source, const std::string& output,
            const PdfEncryptParams& params, void* context = nullptr,
            PdfProgressCallback progress = nullptr);

// A small PDF whose text the test writes itself, objects numbered from 1,
// with a correct cross-reference table, so only the named feature is unusual.
std::string HandWrittenPdf(const std::vector<std::string>& objects, const std::string& trailerExtra = "");

// Every entry of a folder, hidden ones included, sorted.
std::vector<std::string> ListFolder(const std::string& folder);
std::string ReadBytes(const std::string& path);

}  // namespace enginetest

#endif
