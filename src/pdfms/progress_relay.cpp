/*
 * Forwards writer progress to the C callback and turns an abort answer or a failed output into
 * exceptions.
 */
#include "pdfms/progress_relay.h"

#include <algorithm>

namespace pdfms {
namespace {

constexpr int kTotal = 100;
constexpr int kAbortAnswer = -2;

}  // namespace

ProgressRelay::ProgressRelay(PdfProgressCallback callback, void* context,
                             std::function<bool()> outputFailed)
    : callback_(callback), context_(context), outputFailed_(std::move(outputFailed)) {}

void ProgressRelay::reportProgress(int percent) {
    if (outputFailed_()) throw OutputFailed{};
    // The value is capped at 99, so 100 only ever comes from ReportComplete.
    int done = std::clamp(percent, 0, kTotal - 1);
    if (!Report(done)) throw AbortRequested{};
}

bool ProgressRelay::ReportComplete() {
    return Report(kTotal);
}

bool ProgressRelay::Report(int done) {
    // Repeated or lower values are dropped without calling back.
    if (!callback_ || done <= last_) return true;
    last_ = done;
    return callback_(context_, done, kTotal, 0) != kAbortAnswer;
}

}  // namespace pdfms
