/*
 * Walks a PDF's cross-reference sections from the startxref offset without building the document.
 * It collects the offsets of cross-reference streams and the first indirect /Encrypt it meets. It
 * also offers the small raw readers the walk uses: object header, direct dictionary parse, stream
 * data start and raw length. Pending offsets are kept on a stack. XrefRowWatcher is fed the
 * decoded bytes of one such stream and checks a single object's row.
 */
#include "pdfms/xref_chain.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace pdfms {
namespace {

constexpr size_t kMaxXrefSections = 1000;
constexpr size_t kSearchChunk = 64 * 1024;

qpdf_offset_t SizeOf(InputSource& input) {
    input.seek(0, SEEK_END);
    return input.tell();
}

// Where `needle` first occurs at or after `from`, or -1.
qpdf_offset_t FindForward(InputSource& input, qpdf_offset_t from, const std::string& needle) {
    std::vector<char> chunk(kSearchChunk + needle.size());
    for (qpdf_offset_t at = from;;) {
        input.seek(at, SEEK_SET);
        size_t got = input.read(chunk.data(), chunk.size());
        if (got < needle.size()) return -1;
        void* hit = memmem(chunk.data(), got, needle.data(), needle.size());
        if (hit) return at + (static_cast<char*>(hit) - chunk.data());
        // The next read starts needle.size() - 1 bytes before this one ended, so a match cut off
        // at the chunk's end is found whole next time. Example: with "trailer" and 65543 bytes
        // read, the step is 65537.
        at += static_cast<qpdf_offset_t>(got - needle.size() + 1);
    }
}

// The offset after the last "startxref" in the file's tail, or -1.
qpdf_offset_t StartXref(InputSource& input) {
    qpdf_offset_t size = SizeOf(input);
    // Only the last 1024 bytes are searched, and rfind picks the last startxref among them.
    qpdf_offset_t tailStart = size > 1024 ? size - 1024 : 0;
    std::string tail(static_cast<size_t>(size - tailStart), '\0');
    input.seek(tailStart, SEEK_SET);
    tail.resize(input.read(tail.data(), tail.size()));
    size_t at = tail.rfind("startxref");
    if (at == std::string::npos) return -1;
    // Skips the nine letters of startxref, then whitespace, and requires a digit after them.
    const char* digits = tail.c_str() + at + 9;
    while (*digits && std::strchr(" \t\r\n\f", *digits)) ++digits;
    if (*digits < '0' || *digits > '9') return -1;
    return static_cast<qpdf_offset_t>(std::strtoll(digits, nullptr, 10));
}

void PushOffset(QPDFObjectHandle dict, const char* key, std::vector<qpdf_offset_t>& pending) {
    QPDFObjectHandle value = dict.getKey(key);
    // Only direct integers are followed; an indirect /Prev or /XRefStm is left unresolved.
    if (value.isInteger() && !value.isIndirect()) pending.push_back(value.getIntValue());
}

void NoteEncrypt(QPDFObjectHandle trailer, XrefChain& chain) {
    // Only the first dictionary examined that holds an indirect /Encrypt sets encryptObject, and
    // the walk begins at the section startxref points to. A direct /Encrypt dictionary leaves it
    // at 0.
    if (chain.encryptObject != 0 || !trailer.isDictionary()) return;
    QPDFObjectHandle encrypt = trailer.getKey("/Encrypt");
    if (encrypt.isIndirect()) chain.encryptObject = encrypt.getObjectID();
}

}  // namespace

bool ReadObjectHeader(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer) {
    return tokenizer.readToken(input, "", true).isInteger() && tokenizer.readToken(input, "", true).isInteger() &&
           tokenizer.readToken(input, "", true).isWord("obj");
}

QPDFObjectHandle ParseDirect(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer, QPDF& context) {
    try {
        bool empty = false;
        return QPDFObjectHandle::parse(input, "", tokenizer, empty, nullptr, &context);
    } catch (const std::exception&) {
        return QPDFObjectHandle::newNull();
    }
}

XrefChain FindXrefChain(const std::shared_ptr<InputSource>& input, QPDF& context) {
    XrefChain chain;
    std::vector<qpdf_offset_t>& streams = chain.streams;
    std::vector<qpdf_offset_t> pending{StartXref(*input)};
    std::set<qpdf_offset_t> seen;
    const qpdf_offset_t size = SizeOf(*input);
    // The seen set stops /Prev loops, and the cap of 1000 sections bounds the walk in any case.
    while (!pending.empty() && seen.size() < kMaxXrefSections) {
        qpdf_offset_t offset = pending.back();
        pending.pop_back();
        if (offset <= 0 || offset >= size || !seen.insert(offset).second) continue;
        input->seek(offset, SEEK_SET);
        QPDFTokenizer tokenizer;
        QPDFTokenizer::Token first = tokenizer.readToken(input, "", true);
        if (first.isWord("xref")) {
            qpdf_offset_t trailer = FindForward(*input, offset, "trailer");
            if (trailer < 0) continue;
            input->seek(trailer + 7, SEEK_SET);
            QPDFObjectHandle dict = ParseDirect(input, tokenizer, context);
            NoteEncrypt(dict, chain);
            // /XRefStm is pushed last, so it is popped and visited before /Prev.
            PushOffset(dict, "/Prev", pending);
            PushOffset(dict, "/XRefStm", pending);
            continue;
        }
        // The token read above moved the position, so the object header is read again from the
        // offset.
        input->seek(offset, SEEK_SET);
        if (!ReadObjectHeader(input, tokenizer)) continue;
        QPDFObjectHandle dict = ParseDirect(input, tokenizer, context);
        // qpdf reads nothing else there as cross-reference data.
        if (!dict.isDictionary() || !dict.getKey("/Type").isNameAndEquals("/XRef")) continue;
        NoteEncrypt(dict, chain);
        streams.push_back(offset);
        PushOffset(dict, "/Prev", pending);
    }
    return chain;
}

qpdf_offset_t StreamDataStart(const std::shared_ptr<InputSource>& input) {
    char c = 0;
    // A CR LF pair or a lone LF after "stream" is skipped. A lone CR is skipped too, and the byte
    // after it is put back.
    if (input->read(&c, 1) != 1) return -1;
    if (c == '\r') {
        if (input->read(&c, 1) == 1 && c != '\n') input->unreadCh(c);
    } else if (c != '\n') {
        input->unreadCh(c);
    }
    return input->tell();
}

qpdf_offset_t RawLength(InputSource& input, QPDFObjectHandle dict, qpdf_offset_t start) {
    const qpdf_offset_t size = SizeOf(input);
    QPDFObjectHandle length = dict.getKey("/Length");
    // Example: /Length 500 at start 1000 in a 1400-byte file exceeds the 400 bytes left. The
    // length is then found by searching for endstream, or it runs to the file's end.
    if (length.isInteger() && !length.isIndirect() && length.getIntValue() >= 0 &&
        length.getIntValue() <= size - start) {
        return length.getIntValue();
    }
    qpdf_offset_t end = FindForward(input, start, "endstream");
    return end < 0 ? size - start : end - start;
}

XrefRowWatcher::XrefRowWatcher(QPDFObjectHandle dict, int watched) : watched_(watched) {
    QPDFObjectHandle w = dict.getKey("/W");
    // Without a valid /W, rowSize_ stays 0 and Feed ignores all data.
    if (!w.isArray() || w.getArrayNItems() != 3) return;
    for (int i = 0; i < 3; ++i) {
        QPDFObjectHandle width = w.getArrayItem(i);
        if (!width.isInteger() || width.getIntValue() < 0 || width.getIntValue() > 8) return;
        widths_[i] = static_cast<size_t>(width.getIntValue());
    }
    QPDFObjectHandle index = dict.getKey("/Index");
    if (index.isArray()) {
        for (int i = 0; i + 1 < index.getArrayNItems(); i += 2) {
            index_.emplace_back(index.getArrayItem(i).getIntValueAsInt(),
                                index.getArrayItem(i + 1).getIntValueAsInt());
        }
    } else {
        // Without /Index, one section covers objects 0 to /Size - 1.
        index_.emplace_back(0, dict.getKey("/Size").getIntValueAsInt());
    }
    rowSize_ = widths_[0] + widths_[1] + widths_[2];
}

void XrefRowWatcher::Feed(unsigned char const* data, size_t len) {
    for (size_t i = 0; i < len && rowSize_ > 0 && section_ < index_.size(); ++i) {
        row_.push_back(data[i]);
        if (row_.size() == rowSize_) EndRow();
    }
}

void XrefRowWatcher::EndRow() {
    const long long object = static_cast<long long>(index_[section_].first) + inSection_;
    if (object == watched_) {
        // A zero-width type field counts as type 1. Otherwise the field is read big-endian, so the
        // bytes 00 02 give 2.
        unsigned long long type = widths_[0] == 0 ? 1 : 0;
        for (size_t i = 0; i < widths_[0]; ++i) type = (type << 8) | row_[i];
        if (type == 2) compressed_ = true;
    }
    row_.clear();
    // Example: /Index [10 2] yields rows for objects 10 and 11, and then section_ moves on.
    if (++inSection_ >= index_[section_].second) {
        ++section_;
        inSection_ = 0;
    }
}

}  // namespace pdfms
