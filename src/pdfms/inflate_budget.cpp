#include "pdfms/inflate_budget.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFTokenizer.hh>

#include "pdfms/xref_chain.h"

namespace pdfms {
namespace {

constexpr uint64_t kMiB = uint64_t(1) << 20;
constexpr uint64_t kBudgetFloor = 16 * kMiB;
constexpr uint64_t kBudgetCeiling = 512 * kMiB;
constexpr uint64_t kBudgetRatio = 16;

[[noreturn]] void ThrowDamaged(const std::string& message) {
    throw QPDFExc(qpdf_e_damaged_pdf, "", "", 0, message);
}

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
