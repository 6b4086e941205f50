/*
 * Builds the file list's row for a path. FileFilter forwards to the installed hook;
 * VERANTH_FileFilter makes an engine service for the single path, runs ProbePdfFile on it and
 * frees it. ProbePdfFile combines the file size, the engine's check and encryption test and, for a
 * usable file, the page count.
 */
#include "job/file_probe.h"

#include <cstdint>
#include <string>

#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/system_path.h"

namespace {

const char kNotUsable[] = "unknown";

wxString StatusText(int check) {
    // Any check result outside 0 to 5 becomes "6".
    if (check < 0 || check > 5) return "6";
    return wxString::Format("%d", check);
}

wxString PageCountText(PdfMSService* service, const char* path) {
    const int pages = service->GetPdfPageCount(path);
    // A count of 0 or less gives an empty text.
    return pages > 0 ? wxString::Format("%d", pages) : wxString();
}

}  // namespace

wxArrayString FileFilter(const wxString& path) { return _FileFilter(path); }

wxArrayString ProbePdfFile(const wxString& path, PdfMSService* service) {
    // Only a real length is shown: a file that cannot be read, or that is
    // no regular file, has none.
    const std::int64_t size = FileUtil::GetFileSize(path);
    const wxString sizeText = size < 0 ? wxString() : QKGetFormatSizeFromBytes(static_cast<std::uint64_t>(size));

    wxString status = "5";
    wxString pages = kNotUsable;
    if (service) {
        const std::string bytes = SystemPath(path);
        int check = service->CheckPdfFile(bytes.c_str());
        status = StatusText(check);
        // The encryption test overrides the check result. Setting check to 4 as well keeps an
        // encrypted file from getting a page count.
        if (service->IsPdfEncrypted(bytes.c_str()) != 0) {
            status = "4";
            check = 4;
        }
        // Only codes 0 and 2 read a page count; every other code keeps "unknown".
        if (check == 0 || check == 2) pages = PageCountText(service, bytes.c_str());
    }

    wxArrayString row;
    row.Add(path);
    // Name and folder are split at the last "/", so "/a/b.pdf" gives "b.pdf" and "/a"; a path with
    // no "/" gives itself for both.
    row.Add(path.AfterLast('/'));
    row.Add(sizeText);
    row.Add(path.BeforeLast('/'));
    row.Add(pages);
    row.Add(status);
    return row;
}

wxArrayString VERANTH_FileFilter(const wxString& path) {
    PdfMSService* service = CreatePdfMSService();
    wxArrayString row = ProbePdfFile(path, service);
    if (service) FreePdfMSService(service);
    return row;
}
