// A budget on what must be inflated to read a file's objects.  qpdf inflates
// cross-reference streams while it opens a file and object streams when it
// first needs an object from one, each whole into memory: a 1 MB file can
// hold a stream that inflates to gigabytes.  Before qpdf does either, each
// such stream's raw bytes are decoded here into a sink that only counts and
// gives up at the budget, so memory stays near the raw size.
#ifndef PDFMS_INFLATE_BUDGET_H
#define PDFMS_INFLATE_BUDGET_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <qpdf/InputSource.hh>
#include <qpdf/QPDF.hh>

namespace pdfms {

// Sees the decoded bytes of a stream as they are counted.
typedef std::function<void(unsigned char const*, size_t)> CountingObserver;

// Inflated bytes allowed for a file of the given size: 16 times its size,
// but at least 16 MiB and at most 512 MiB.  Real files stay far below.
uint64_t InflateBudgetFor(int64_t fileSize);

class InflateBudget {
public:
    explicit InflateBudget(uint64_t bytes);
    InflateBudget(const InflateBudget&) = delete;
    InflateBudget& operator=(const InflateBudget&) = delete;

    // Before QPDF::processInputSource: the cross-reference streams reached
    // from startxref.  Throws QPDFExc (damaged) when over budget, or when
    // they put the encryption dictionary in an object stream (where it may
    // not be, and where qpdf would inflate it before any check).
    void CheckXrefStreams(const std::shared_ptr<InputSource>& input);
    // After opening, before any object is read: every object stream the
    // cross-reference table names, decrypted where the file is encrypted.
    // Throws QPDFExc (damaged) when over budget.
    void CheckObjectStreams(QPDF& pdf, const std::shared_ptr<InputSource>& input);

private:
    // Counts what the stream at the offset inflates to; true when it is a
    // cross-reference stream that lists `watchedObject` as compressed.
    bool CheckStreamAt(const std::shared_ptr<InputSource>& input, qpdf_offset_t offset, int watchedObject);
    bool ReachesIntoObjectStream(const std::shared_ptr<InputSource>& input, qpdf_offset_t offset,
                                 const std::map<QPDFObjGen, QPDFXRefEntry>& table);
    void Count(QPDFObjectHandle stream, CountingObserver observe);

    uint64_t remaining_;
    QPDF scratch_;                     // holds the stream decoded for counting
    QPDFObjectHandle scratchStream_;
};

}  // namespace pdfms

#endif
