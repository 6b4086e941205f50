/*
 * Wraps the engine's C-style service so tests call it as the program does. MakeService hands out
 * an owning pointer that frees the service. MakeParams and Encrypt fill the request records before
 * EncryptPdfFile runs. The other helpers build a small PDF text and read back the files and
 * folders a call left behind.
 */
#include "engine/engine_test_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace enginetest {

Service MakeService() {
    return Service(CreatePdfMSService());
}

PdfEncryptParams MakeParams(int method, const std::string& user, const std::string& owner,
                            const Permissions& permissions) {
    // Value-initialised first, so any field or permission slot not set below stays zero.
    PdfEncryptParams params{};
    params.method = method;
    params.userPassword = user.c_str();
    params.ownerPassword = owner.c_str();
    params.printLevel = permissions.printLevel;
    params.permissions[kPdfPermitCopy] = permissions.copy;
    params.permissions[kPdfPermitModify] = permissions.modify;
    params.permissions[kPdfPermitAnnotate] = permissions.annotate;
    params.permissions[kPdfPermitFillForms] = permissions.fillForms;
    params.permissions[kPdfPermitAccessibility] = permissions.accessibility;
    params.permissions[kPdfPermitAssemble] = permissions.assemble;
    return params;
}

int Encrypt(PdfMSService& service, const std::string& source, const std::string& output,
            const PdfEncryptParams& params, void* context, PdfProgressCallback progress) {
    PdfSourceDesc desc{};
    desc.path = source.c_str();
    // The service is passed to its own entry point as the first argument.
    return service.EncryptPdfFile(&service, &desc, output.c_str(), &params, context, progress);
}

std::string HandWrittenPdf(const std::vector<std::string>& objects, const std::string& trailerExtra) {
    std::string text = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is recorded before its text is appended; the first is 9, the
        // length of the header line.
        offsets.push_back(text.size());
        text += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    size_t xref = text.size();
    text += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char entry[24];
        // Each cross-reference row is exactly 20 bytes: a 10-digit offset, space, 5-digit
        // generation, space, n, space, newline. Offset 9 becomes "0000000009 00000 n " plus a
        // newline, and the 24-byte buffer leaves room for the terminator.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        text += entry;
    }
    text += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + trailerExtra +
            " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return text;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace enginetest
