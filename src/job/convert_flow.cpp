/*
 * Runs one encryption pass. ConvertFlow logs the output folder, disables the buttons, builds the
 * password and permission block and one engine service, then hands them to EncryptItems. For each
 * item that loop checks that the source exists, looks for a stop request, asks the OutputGuard
 * whether the output may be written, and then calls the engine. The engine calls
 * PdfEncrytionCallBack while it works, which reports the percent done and returns -2 to make it
 * abort. On a close the run returns at once without re-enabling the buttons.
 */
#include "job/convert_flow.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string.h>

#include <wx/filename.h>

#include "app/app_events.h"
#include "app/file_util.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "app/system_path.h"
#include "job/output_guard.h"
#include "job/run_fail_codes.h"
#include "job/run_reports.h"

namespace {

// The engine's parameter block with the UTF-8 passwords it points to; both
// live until the run ends.
class EngineParams {
public:
    // The passwords are copied to UTF-8 into the members, so the pointers in params_ stay valid
    // for the object's life. A box that is not set leaves its string empty, and the engine then
    // sees "".
    explicit EngineParams(const ConvertRunInput& input) {
        const PdfPermitInfoStruct& info = input.permitInfo;
        if (input.userPasswordChecked) user_ = info.userPassword.utf8_str().data();
        if (input.ownerPasswordChecked) owner_ = info.ownerPassword.utf8_str().data();
        params_.method = info.encryptMethod;
        params_.userPassword = user_.c_str();
        params_.ownerPassword = owner_.c_str();
        // Without the owner box, the print level and every permission slot stay 0 from the
        // value-initialised params_.
        if (!input.ownerPasswordChecked) return;
        params_.printLevel = info.printLevel;
        const bool flags[7] = {info.allowCopy,     info.allowModify,           info.allowAnnotation,
                               info.allowFormFill, info.allowCopyAccessibility, info.allowAssemble,
                               info.reservedFlag};
        // The array's order is the slot order: index 0 is copy, 1 modify, 2 annotation, 3 form
        // fill, 4 accessibility copy, 5 assemble, 6 the reserved flag.
        for (int i = 0; i < 7; ++i) params_.permissions[i] = flags[i] ? 1 : 0;
    }
    ~EngineParams() {
        // The password bytes are wiped before the strings free them.
        explicit_bzero(&user_[0], user_.size());
        explicit_bzero(&owner_[0], owner_.size());
    }
    EngineParams(const EngineParams&) = delete;
    EngineParams& operator=(const EngineParams&) = delete;

    const PdfEncryptParams* Get() const { return &params_; }

private:
    std::string user_;
    std::string owner_;
    PdfEncryptParams params_{};
};

struct ServiceFree {
    void operator()(PdfMSService* service) const { FreePdfMSService(service); }
};
typedef std::unique_ptr<PdfMSService, ServiceFree> ServicePtr;

// Returns 0 to go on and -2 to abort. A close is checked before the context is touched, so no
// progress event is sent once a close is flagged.
int PdfEncrytionCallBack(void* context, int done, int total, int /*reserved*/) {
    try {
        if (kConvertBreakForClose.load()) return -2;
        auto* input = static_cast<ConvertRunInput*>(context);
        SendCellRender(input, input->currentRow, kRenderProgress, ProgressPercent(done, total));
        const bool abort = kConvertStatus.load() == kConvertStopRequested || kConvertBreakForClose.load();
        return abort ? -2 : 0;
    } catch (...) {
        return -2;  // nothing may cross the engine's C interface
    }
}

// Example: dir "/out" and "a.b.pdf" give "/out/a.b_encryption.pdf"; only the last extension is cut
// off.
wxString OutputPath(const wxString& dir, const wxString& fileName) {
    // A name without "." has no base: the output is "_encryption" + postfix.
    return dir + "/" + fileName.BeforeLast('.') + "_encryption" + DomainProduct::GetProductOutputFilePostfix();
}

int EncryptOne(ConvertRunInput* input, PdfMSService* service, const EngineParams& params,
               const wxString& src, const wxString& out) {
    // With no service every item fails with kFailNoEngine, and the loop goes on to report each
    // one.
    if (!service) return kFailNoEngine;
    // The byte strings are locals so the pointers handed to the engine live through the whole
    // call.
    const std::string srcBytes = SystemPath(src);
    const std::string outBytes = SystemPath(out);
    PdfSourceDesc source{};
    source.path = srcBytes.c_str();
    return service->EncryptPdfFile(service, &source, outBytes.c_str(), params.Get(), input, PdfEncrytionCallBack);
}

std::vector<wxString> SourcePaths(const ConvertRunInput& input) {
    std::vector<wxString> paths;
    for (const ConvertRunItem& item : input.items) paths.push_back(ToSlashSeparators(item.sourcePath));
    return paths;
}

// The loop over the items; false when it left because of a close.
bool EncryptItems(ConvertRunInput* input, PdfMSService* service, const EngineParams& params,
                  const wxString& dir) {
    // All sources go in up front, so an output that would overwrite a later item's source is
    // caught too. The done rows' outputs are claimed so this run keeps them.
    OutputGuard guard(SourcePaths(*input));
    for (const wxString& name : input->doneFileNames) guard.Claim(OutputPath(dir, name));
    for (const ConvertRunItem& item : input->items) {
        input->currentRow = item.row;
        const wxString src = ToSlashSeparators(item.sourcePath);
        if (!wxFileName::FileExists(src)) {
            WriteMsgToLogFile("Fail", "", kFailSourceMissing);
            SendCellRender(input, item.row, kRenderFail);
            continue;
        }
        WriteMsgToLogFile("Converting", src, 0);
        // The stop request is checked only between files, after the "Converting" line is logged.
        // Returning true lets ConvertFlow re-enable the buttons.
        if (kConvertStatus.load() == kConvertStopRequested) {
            HandleStopConvert(input);
            return true;
        }
        const wxString out = OutputPath(dir, item.fileName);
        // A guard refusal skips the engine and is reported as a failure with the guard's own code.
        int rc = guard.Check(out);
        if (rc == 0) {
            SendToDrawConvertingProgressBar(input, item.row);
            rc = EncryptOne(input, service, params, src, out);
            // A close during the engine call leaves at once, with no report for this row.
            if (kConvertBreakForClose.load()) return false;
        }
        if (rc != 0) {
            WriteMsgToLogFile("Fail", "", rc);
            SendCellRender(input, item.row, kRenderFail);
        } else {
            SendCellRender(input, item.row, kRenderFinished);
            WriteMsgToLogFile("Finished", "", 0);
            // Only a written output is claimed, so a later row of the same name is refused only
            // after a success.
            guard.Claim(out);
        }
    }
    return true;
}

}  // namespace

// Example: done 3 and total 4 give 75. The 64-bit product keeps done * 100 from overflowing int,
// and the clamp caps done above total at 100 and a negative done at 0.
int ProgressPercent(int done, int total) {
    if (total <= 0) return 0;
    const std::int64_t percent = static_cast<std::int64_t>(done) * 100 / total;
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

bool ConvertFlow(ConvertRunInput* input, EngineFactory createEngine) {
    if (!input) return false;
    FileUtil::WriteToLogFile(wxEmptyString);  // the run's separator line
    const wxString dir = ToSlashSeparators(input->outputDir);
    WriteMsgToLogFile("Output Dir ", dir, 0);
    SendDisableButtonEvent(input);
    const EngineParams params(*input);
    // ServicePtr frees the service on every return, including the return on a close.
    ServicePtr service(createEngine ? createEngine() : nullptr);
    // A close returns false here, so the enable event is never sent; DoAfterConvert also skips its
    // end event in that case.
    if (!EncryptItems(input, service.get(), params, dir)) return false;
    // The engine is released before the windows are told that the run has ended.
    service.reset();
    SendEnableButtonEvent(input);
    return true;
}

// Matches the hook's void* signature and uses the default engine factory.
void VERANTH_DoMenuConvert(void* input) { ConvertFlow(static_cast<ConvertRunInput*>(input)); }
