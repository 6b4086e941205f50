#include "pdfms/pdf_input.h"

#include <fcntl.h>

#include <memory>
#include <stdexcept>

#include "pdfms/inflate_budget.h"
#include "pdfms/pread_input_source.h"

namespace pdfms {
namespace {

// Read through a descriptor of the file already checked, never the path
// again: it may meanwhile name something else.
std::shared_ptr<InputSource> MakeInputSource(const SourceFile& file) {
    int copy = ::fcntl(file.fd(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0) throw std::runtime_error("cannot read the source file");
    return std::make_shared<PreadInputSource>(file.path(), copy);
}

}  // namespace

void OpenPdfDocument(QPDF& pdf, const SourceFile& file) {
    std::shared_ptr<InputSource> source = MakeInputSource(file);
    InflateBudget budget(InflateBudgetFor(file.size()));
    budget.CheckXrefStreams(source);
    pdf.processInputSource(source);
    budget.CheckObjectStreams(pdf, source);
}

}  // namespace pdfms
