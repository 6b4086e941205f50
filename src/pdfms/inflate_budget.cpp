#include "pdfms/inflate_budget.h"

#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFTokenizer.hh>

namespace pdfms {
namespace {

constexpr uint64_t kMiB = uint64_t(1) << 20;
constexpr uint64_t kBudgetFloor = 16 * kMiB;
constexpr uint64_t kBudgetCeiling = 512 * kMiB;
constexpr uint64_t kBudgetRatio = 16;
constexpr size_t kMaxXrefSections = 1000;
constexpr size_t kSearchChunk = 64 * 1024;

struct OverBudget : std::runtime_error {
    OverBudget() : std::runtime_error("inflates beyond the budget") {}
};

// The end of a decoding pipeline: counts and drops what it is given, and
// stops the decoder by throwing once the count passes the limit.
class CountingSink : public Pipeline {
public:
    typedef CountingObserver Observer;
    CountingSink(uint64_t limit, Observer observe)
        : Pipeline("inflate budget", nullptr), limit_(limit), observe_(std::move(observe)) {}
    void write(unsigned char const* data, size_t len) override {
        if (observe_ && count_ + len <= limit_) observe_(data, len);
        count_ += len;
        if (count_ > limit_) {
            exceeded_ = true;
            throw OverBudget();
        }
    }
    void finish() override {}
    uint64_t count() const { return count_; }
    bool exceeded() const { return exceeded_; }

private:
    uint64_t limit_;
    Observer observe_;
    uint64_t count_ = 0;
    bool exceeded_ = false;
};

// Reads the rows of a cross-reference stream as they are decoded and tells
// whether one object is listed as compressed (type 2).
class XrefRowWatcher {
public:
    XrefRowWatcher(QPDFObjectHandle dict, int watched) : watched_(watched) {
        QPDFObjectHandle w = dict.getKey("/W");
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
            index_.emplace_back(0, dict.getKey("/Size").getIntValueAsInt());
        }
        rowSize_ = widths_[0] + widths_[1] + widths_[2];
    }

    void Feed(unsigned char const* data, size_t len) {
        for (size_t i = 0; i < len && rowSize_ > 0 && section_ < index_.size(); ++i) {
            row_.push_back(data[i]);
            if (row_.size() == rowSize_) EndRow();
        }
    }
    bool listsCompressed() const { return compressed_; }

private:
    void EndRow() {
        const long long object = static_cast<long long>(index_[section_].first) + inSection_;
        if (object == watched_) {
            unsigned long long type = widths_[0] == 0 ? 1 : 0;
            for (size_t i = 0; i < widths_[0]; ++i) type = (type << 8) | row_[i];
            if (type == 2) compressed_ = true;
        }
        row_.clear();
        if (++inSection_ >= index_[section_].second) {
            ++section_;
            inSection_ = 0;
        }
    }

    int watched_;
    size_t widths_[3] = {0, 0, 0};
    size_t rowSize_ = 0;
    std::vector<std::pair<int, int>> index_;
    size_t section_ = 0;
    long long inSection_ = 0;
    std::vector<unsigned char> row_;
    bool compressed_ = false;
};

[[noreturn]] void ThrowDamaged(const std::string& message) {
    throw QPDFExc(qpdf_e_damaged_pdf, "", "", 0, message);
}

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
        at += static_cast<qpdf_offset_t>(got - needle.size() + 1);
    }
}

// The offset after the last "startxref" in the file's tail, or -1.
qpdf_offset_t StartXref(InputSource& input) {
    qpdf_offset_t size = SizeOf(input);
    qpdf_offset_t tailStart = size > 1024 ? size - 1024 : 0;
    std::string tail(static_cast<size_t>(size - tailStart), '\0');
    input.seek(tailStart, SEEK_SET);
    tail.resize(input.read(tail.data(), tail.size()));
    size_t at = tail.rfind("startxref");
    if (at == std::string::npos) return -1;
    const char* digits = tail.c_str() + at + 9;
    while (*digits && std::strchr(" \t\r\n\f", *digits)) ++digits;
    if (*digits < '0' || *digits > '9') return -1;
    return static_cast<qpdf_offset_t>(std::strtoll(digits, nullptr, 10));
}

bool ReadObjectHeader(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer) {
    return tokenizer.readToken(input, "", true).isInteger() && tokenizer.readToken(input, "", true).isInteger() &&
           tokenizer.readToken(input, "", true).isWord("obj");
}

// The object at the input's position; null when it does not parse, which
// is for qpdf to report or repair.
QPDFObjectHandle ParseDirect(const std::shared_ptr<InputSource>& input, QPDFTokenizer& tokenizer, QPDF& context) {
    try {
        bool empty = false;
        return QPDFObjectHandle::parse(input, "", tokenizer, empty, nullptr, &context);
    } catch (const std::exception&) {
        return QPDFObjectHandle::newNull();
    }
}

void PushOffset(QPDFObjectHandle dict, const char* key, std::vector<qpdf_offset_t>& pending) {
    QPDFObjectHandle value = dict.getKey(key);
    if (value.isInteger() && !value.isIndirect()) pending.push_back(value.getIntValue());
}

struct XrefChain {
    std::vector<qpdf_offset_t> streams;
    int encryptObject = 0;  // the newest trailer's /Encrypt, 0 when none
};

void NoteEncrypt(QPDFObjectHandle trailer, XrefChain& chain) {
    if (chain.encryptObject != 0 || !trailer.isDictionary()) return;
    QPDFObjectHandle encrypt = trailer.getKey("/Encrypt");
    if (encrypt.isIndirect()) chain.encryptObject = encrypt.getObjectID();
}

// The cross-reference streams qpdf will read: from startxref, then each
// section's /Prev and a table's /XRefStm, as qpdf follows them.
XrefChain FindXrefChain(const std::shared_ptr<InputSource>& input, QPDF& context) {
    XrefChain chain;
    std::vector<qpdf_offset_t>& streams = chain.streams;
    std::vector<qpdf_offset_t> pending{StartXref(*input)};
    std::set<qpdf_offset_t> seen;
    const qpdf_offset_t size = SizeOf(*input);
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
            PushOffset(dict, "/Prev", pending);
            PushOffset(dict, "/XRefStm", pending);
            continue;
        }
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

// Where a stream's data begins: after "stream" and its end of line.
qpdf_offset_t StreamDataStart(const std::shared_ptr<InputSource>& input) {
    char c = 0;
    if (input->read(&c, 1) != 1) return -1;
    if (c == '\r') {
        if (input->read(&c, 1) == 1 && c != '\n') input->unreadCh(c);
    } else if (c != '\n') {
        input->unreadCh(c);
    }
    return input->tell();
}

// The stream's raw length: its /Length when that is a plain number inside
// the file, else up to the next "endstream".
qpdf_offset_t RawLength(InputSource& input, QPDFObjectHandle dict, qpdf_offset_t start) {
    const qpdf_offset_t size = SizeOf(input);
    QPDFObjectHandle length = dict.getKey("/Length");
    if (length.isInteger() && !length.isIndirect() && length.getIntValue() >= 0 &&
        length.getIntValue() <= size - start) {
        return length.getIntValue();
    }
    qpdf_offset_t end = FindForward(input, start, "endstream");
    return end < 0 ? size - start : end - start;
}

}  // namespace

uint64_t InflateBudgetFor(int64_t fileSize) {
    uint64_t scaled = fileSize > 0 ? static_cast<uint64_t>(fileSize) * kBudgetRatio : 0;
    return std::min(std::max(scaled, kBudgetFloor), kBudgetCeiling);
}

InflateBudget::InflateBudget(uint64_t bytes) : remaining_(bytes) {
    scratch_.setSuppressWarnings(true);
    scratch_.emptyPDF();
    scratchStream_ = QPDFObjectHandle::newStream(&scratch_);
}

void InflateBudget::CheckXrefStreams(const std::shared_ptr<InputSource>& input) {
    XrefChain chain = FindXrefChain(input, scratch_);
    for (qpdf_offset_t offset : chain.streams) {
        // qpdf reads the encryption dictionary while it opens the file, from
        // an object stream too, before any object stream could be checked;
        // and it may not be kept in one.
        if (CheckStreamAt(input, offset, chain.encryptObject)) {
            ThrowDamaged("encryption dictionary in an object stream");
        }
    }
}

void InflateBudget::CheckObjectStreams(QPDF& pdf, const std::shared_ptr<InputSource>& input) {
    const std::map<QPDFObjGen, QPDFXRefEntry> table = pdf.getXRefTable();
    std::set<int> streams;
    for (const auto& [object, entry] : table) {
        if (entry.getType() == 2) streams.insert(entry.getObjStreamNumber());
    }
    for (int number : streams) {
        auto entry = table.find(QPDFObjGen(number, 0));
        // qpdf could not read such an object stream either; leave it to qpdf.
        if (entry == table.end() || entry->second.getType() != 1) continue;
        if (ReachesIntoObjectStream(input, entry->second.getOffset(), table)) {
            ThrowDamaged("an object stream's dictionary refers into an object stream");
        }
        // Through the document itself, so that an encrypted file's object
        // streams are decrypted before they are counted.
        QPDFObjectHandle stream = pdf.getObjectByID(number, 0);
        if (stream.isStream()) Count(stream, nullptr);
    }
}

// Reading an object stream resolves its /Length, /Filter and /DecodeParms.
// Were one of them kept in an object stream (for /Length the format forbids
// it), qpdf would inflate that stream unchecked first.
bool InflateBudget::ReachesIntoObjectStream(const std::shared_ptr<InputSource>& input, qpdf_offset_t offset,
                                            const std::map<QPDFObjGen, QPDFXRefEntry>& table) {
    input->seek(offset, SEEK_SET);
    QPDFTokenizer tokenizer;
    if (!ReadObjectHeader(input, tokenizer)) return false;
    QPDFObjectHandle dict = ParseDirect(input, tokenizer, scratch_);
    if (!dict.isDictionary()) return false;
    auto compressed = [&table](QPDFObjectHandle value) {
        if (!value.isIndirect()) return false;
        auto entry = table.find(value.getObjGen());
        return entry != table.end() && entry->second.getType() == 2;
    };
    for (const char* key : {"/Length", "/Filter", "/DecodeParms"}) {
        QPDFObjectHandle value = dict.getKey(key);
        if (compressed(value)) return true;
        if (!value.isIndirect() && value.isArray()) {
            for (int i = 0; i < value.getArrayNItems(); ++i) {
                if (compressed(value.getArrayItem(i))) return true;
            }
        }
    }
    return false;
}

// Decodes the stream into a sink that counts against what is left of the
// budget; throws when it is spent.
void InflateBudget::Count(QPDFObjectHandle stream, CountingObserver observe) {
    CountingSink sink(remaining_, std::move(observe));
    try {
        stream.pipeStreamData(&sink, 0, qpdf_dl_specialized, true, false);
    } catch (const std::exception&) {
        // A decoding error is qpdf's to report when it reads the stream.
    }
    if (sink.exceeded()) ThrowDamaged("a stream inflates beyond the budget");
    remaining_ -= sink.count();
}

bool InflateBudget::CheckStreamAt(const std::shared_ptr<InputSource>& input, qpdf_offset_t offset,
                                  int watchedObject) {
    input->seek(offset, SEEK_SET);
    QPDFTokenizer tokenizer;
    if (!ReadObjectHeader(input, tokenizer)) return false;
    QPDFObjectHandle dict = ParseDirect(input, tokenizer, scratch_);
    if (!dict.isDictionary() || !tokenizer.readToken(input, "", true).isWord("stream")) return false;
    QPDFObjectHandle filter = dict.getKey("/Filter");
    QPDFObjectHandle parms = dict.getKey("/DecodeParms");
    // Only a direct filter can be checked before qpdf resolves anything.
    if (filter.isIndirect() || parms.isIndirect()) ThrowDamaged("indirect filter on an object or xref stream");
    qpdf_offset_t start = StreamDataStart(input);
    if (start < 0) return false;
    qpdf_offset_t length = RawLength(*input, dict, start);
    auto raw = std::make_shared<Buffer>(static_cast<size_t>(length));
    input->seek(start, SEEK_SET);
    size_t got = length > 0 ? input->read(reinterpret_cast<char*>(raw->getBuffer()), raw->getSize()) : 0;
    if (got < raw->getSize()) return false;  // cut short: qpdf reports it
    scratchStream_.replaceStreamData(raw, filter, parms);
    raw.reset();
    std::unique_ptr<XrefRowWatcher> rows;
    if (watchedObject > 0) rows = std::make_unique<XrefRowWatcher>(dict, watchedObject);
    CountingObserver observe;
    if (rows) observe = [&rows](unsigned char const* data, size_t len) { rows->Feed(data, len); };
    try {
        Count(scratchStream_, observe);
    } catch (...) {
        scratchStream_.replaceStreamData(std::string(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        throw;
    }
    scratchStream_.replaceStreamData(std::string(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    return rows && rows->listsCompressed();
}

}  // namespace pdfms
