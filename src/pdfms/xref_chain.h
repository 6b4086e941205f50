// Reads a PDF file's raw structure the way qpdf will, without opening it
// as a document: the chain of cross-reference sections from startxref, an
// object's header and dictionary at an offset (indirect references are left
// unresolved), where a stream's bytes lie, and the rows of a decoded
// cross-reference stream.  Used to look at streams before qpdf reads them.
#ifndef PDFMS_XREF_CHAIN_H
#define PDFMS_XREF_CHAIN_H

#include <memory>
#include <utility>
#include <vector>

#include <qpdf/InputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFTokenizer.hh>

namespace pdfms {

struct XrefChain {
    std::vector<qpdf_offset_t> streams;  // offsets of the cross-reference streams
    int encryptObject = 0;               // the newest trailer's /Encrypt, 0 when none
};

// The cross-reference streams qpdf will read: from startxref, then each
// section's /Prev and a table's /XRefStm, as qpdf follows them.  `context`
// receives the references the parsed dictionaries hold.
XrefChain FindXrefChain(const std::shared_ptr<InputSource>& input, QPDF& context);

// Reads "n g obj" at the input's position.
bool ReadObjectHeader(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer);
// The object at the input's position; null when it does not parse, which
// is for qpdf to report or repair.
QPDFObjectHandle ParseDirect(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer, QPDF& context);
// Where a stream's data begins, read just after its "stream" keyword; -1 at the end.
qpdf_offset_t StreamDataStart(const std::shared_ptr<InputSource>& input);
// The stream's raw length: its /Length when that is a plain number inside
// the file, else up to the next "endstream".
qpdf_offset_t RawLength(InputSource& input, QPDFObjectHandle dict, qpdf_offset_t start);

// Reads the rows of a cross-reference stream as they are decoded and tells
// whether one object is listed as compressed (type 2).
class XrefRowWatcher {
public:
    // `dict` is the stream's dictionary (/W, /Index, /Size).
    XrefRowWatcher(QPDFObjectHandle dict, int watched);
    void Feed(unsigned char const* data, size_t len);
    bool listsCompressed() const { return compressed_; }

private:
    void EndRow();

    int watched_;
    size_t widths_[3] = {0, 0, 0};
    size_t rowSize_ = 0;
    std::vector<std::pair<int, int>> index_;
    size_t section_ = 0;
    long long inSection_ = 0;
    std::vector<unsigned char> row_;
    bool compressed_ = false;
};

}  // namespace pdfms

#endif
