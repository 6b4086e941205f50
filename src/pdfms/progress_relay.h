// Passes QPDFWriter's progress to the caller's callback as (done, 100),
// with done strictly increasing and 100 kept back until the output is
// complete.  The progress report is the one place where throwing out of
// the writer is safe, so the relay also stops a writer whose output failed:
// it throws AbortRequested when the callback answers -2 and OutputFailed
// when the output says so.
#ifndef PDFMS_PROGRESS_RELAY_H
#define PDFMS_PROGRESS_RELAY_H

#include <functional>

#include <qpdf/QPDFWriter.hh>

#include "pdfms/pdf_ms_service.h"

namespace pdfms {

class ProgressRelay : public QPDFWriter::ProgressReporter {
public:
    struct AbortRequested {};
    struct OutputFailed {};

    ProgressRelay(PdfProgressCallback callback, void* context, std::function<bool()> outputFailed);

    void reportProgress(int percent) override;
    // Reports done == total; false when the callback asked to abort.
    bool ReportComplete();

private:
    bool Report(int done);

    PdfProgressCallback callback_;
    void* context_;
    std::function<bool()> outputFailed_;
    int last_ = -1;
};

}  // namespace pdfms

#endif
