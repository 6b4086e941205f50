// Sources an attacker could hand the engine: files that are no regular
// files, page trees deeper than any real document, object streams that
// inflate far beyond the file's size.  Every call must come back promptly
// with a refusal, never hang or crash.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QUtil.hh>

#include "engine/engine_test_support.h"
#include "support/pdf_fixtures.h"

namespace {

using enginetest::Encrypt;
using enginetest::MakeParams;

constexpr auto kPromptly = std::chrono::seconds(10);

// ---- Paths that are no regular files.

void MakeFifo(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void MakeLinkToFifo(const std::string& path) {
    const std::string fifo = path + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink(fifo.c_str(), path.c_str()), 0);
}

void MakeFolder(const std::string& path) {
    ASSERT_TRUE(std::filesystem::create_directory(path));
}

void MakeLinkToDevice(const std::string& path) {
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
}

void MakeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

struct SpecialCase {
    const char* name;
    void (*make)(const std::string&);
};

void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

// Should a call block on a FIFO anyway, a writer that opens and closes it
// lets the call end, so the test fails instead of hanging.
void Unblock(const std::string& path) {
    for (const std::string& fifo : {path, path + ".fifo"}) {
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
}

class SpecialSource : public ::testing::TestWithParam<SpecialCase> {
protected:
    fixtures::TempDir dir_;
    std::string path_ = dir_.File("x.pdf");
    std::string output_ = dir_.File("x_encryption.pdf");
};

TEST_P(SpecialSource, IsRefusedWithoutBlocking) {
    GetParam().make(path_);
    auto calls = std::async(std::launch::async, [this] {
        enginetest::Service service = enginetest::MakeService();
        std::string user = "u", owner = "o";
        return std::vector<int>{service->CheckPdfFile(path_.c_str()),
                                service->IsPdfEncrypted(path_.c_str()),
                                service->GetPdfPageCount(path_.c_str()),
                                Encrypt(*service, path_, output_, MakeParams(2, user, owner))};
    });
    if (calls.wait_for(kPromptly) != std::future_status::ready) {
        ADD_FAILURE() << "the engine waits on the file";
        while (calls.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) Unblock(path_);
    }
    const std::vector<int> results = calls.get();
    EXPECT_EQ(results[0], kPdfCheckDamaged);
    EXPECT_EQ(results[1], 0);
    EXPECT_LE(results[2], 0);
    EXPECT_NE(results[3], kPdfEncryptOk);
    EXPECT_FALSE(std::filesystem::exists(output_));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSource,
                         ::testing::Values(SpecialCase{"Fifo", MakeFifo},
                                           SpecialCase{"LinkToFifo", MakeLinkToFifo},
                                           SpecialCase{"Folder", MakeFolder},
                                           SpecialCase{"LinkToDevice", MakeLinkToDevice},
                                           SpecialCase{"Socket", MakeSocket}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Page trees: depth and shape.

// A chain of `depth` /Pages nodes above one page; `loopAt` > 0 makes the
// deepest node's first kid point back to the node at that level.
std::string PageChainPdf(int depth, int loopAt = 0) {
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int level = 1; level <= depth; ++level) {
        std::string kids = std::to_string(level + 2) + " 0 R";
        if (level == depth && loopAt > 0) kids = std::to_string(loopAt + 1) + " 0 R " + kids;
        objects.push_back("<< /Type /Pages /Kids [ " + kids + " ] /Count 1 >>");
    }
    objects.push_back("<< /Type /Page /MediaBox [0 0 612 792] >>");
    return enginetest::HandWrittenPdf(objects);
}

struct TreeCase {
    const char* name;
    int depth;
    int loopAt;
    bool sound;
};

void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.name;
}

class PageTree : public ::testing::TestWithParam<TreeCase> {
protected:
    fixtures::TempDir dir_;
    std::string path_ = dir_.File("tree.pdf");
    std::string output_ = dir_.File("tree_encryption.pdf");
};

TEST_P(PageTree, TooDeepOrLoopingIsDamagedAndNeverCrashes) {
    fixtures::WriteTextFile(path_, PageChainPdf(GetParam().depth, GetParam().loopAt));
    enginetest::Service service = enginetest::MakeService();
    std::string user = "u", owner = "o";

    const int check = service->CheckPdfFile(path_.c_str());
    const int pages = service->GetPdfPageCount(path_.c_str());
    const int written = Encrypt(*service, path_, output_, MakeParams(2, user, owner));

    if (GetParam().sound) {
        EXPECT_EQ(check, kPdfCheckOk);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(written, kPdfEncryptOk);
    } else {
        EXPECT_EQ(check, kPdfCheckDamaged);
        EXPECT_LE(pages, 0);
        EXPECT_EQ(written, kPdfErrDamaged);
        EXPECT_FALSE(std::filesystem::exists(output_));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PageTree,
                         ::testing::Values(TreeCase{"Shallow", 3, 0, true},
                                           TreeCase{"DeepButWithinReason", 900, 0, true},
                                           TreeCase{"TensOfThousandsDeep", 60000, 0, false},
                                           TreeCase{"LoopBackToTheRoot", 3, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Streams that inflate far beyond the file's size.

// Deflates `head` followed by `padding` blanks (or zero bytes), fed in
// pieces so the test never holds the inflated text.
std::string Deflate(const std::string& head, size_t padding, char fill) {
    Pl_Buffer out("deflated");
    Pl_Flate flate("deflate", &out, Pl_Flate::a_deflate);
    flate.write(reinterpret_cast<const unsigned char*>(head.data()), head.size());
    const std::string piece(1 << 20, fill);
    for (size_t left = padding; left > 0;) {
        size_t n = std::min(left, piece.size());
        flate.write(reinterpret_cast<const unsigned char*>(piece.data()), n);
        left -= n;
    }
    flate.finish();
    auto buffer = out.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

std::string BigEndian(size_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// RC4, as revision 3 of the standard security handler uses it.
std::string Rc4(const std::string& key, const std::string& data) {
    unsigned char state[256];
    for (int i = 0; i < 256; ++i) state[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(state[i], state[j]);
    }
    std::string out(data);
    for (size_t n = 0, i = 0, j = 0; n < out.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        out[n] = static_cast<char>(out[n] ^ state[(state[i] + state[j]) & 0xFF]);
    }
    return out;
}

enum class Encryption {
    kNone,
    kDictionaryInObjectStream,  // the trailer's /Encrypt names the compressed page
    kOwnerPasswordOnly          // RC4 128-bit, opens without a password
};

// One page (object 3) kept in an object stream (object 4), found through a
// cross-reference stream (object 5); object 6 is the encryption dictionary
// or null.  The object stream's text is followed by `objectPadding` blanks,
// the cross-reference rows by `xrefPadding` zero bytes, both compressed.
std::string CompressedObjectsPdf(size_t objectPadding, size_t xrefPadding, Encryption encryption) {
    const std::string id(16, '\x5a');
    const std::string idPair = "/ID [ <" + QUtil::hex_encode(id) + "> <" + QUtil::hex_encode(id) + "> ]";
    const std::string head = "3 0 ";
    const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>";
    std::string packed = Deflate(head + page, objectPadding, ' ');
    std::string encryptObject = "null";
    std::string trailerExtra;
    if (encryption == Encryption::kDictionaryInObjectStream) trailerExtra = "/Encrypt 3 0 R " + idPair;
    if (encryption == Encryption::kOwnerPasswordOnly) {
        std::string o, u;
        QPDF::compute_encryption_O_U("", "owner", 2, 3, 16, -4, true, id, o, u);
        QPDF::EncryptionData data(2, 3, 16, -4, o, u, "", "", "", id, true);
        packed = Rc4(QPDF::compute_data_key(QPDF::compute_encryption_key("", data), 4, 0, false, 2, 3), packed);
        encryptObject = "<< /Filter /Standard /V 2 /R 3 /Length 128 /P -4 /O <" + QUtil::hex_encode(o) +
                        "> /U <" + QUtil::hex_encode(u) + "> >>";
        trailerExtra = "/Encrypt 6 0 R " + idPair;
    }
    std::string text = "%PDF-1.5\n";
    std::vector<size_t> offsets(7, 0);
    auto add = [&](int number, const std::string& body) {
        offsets[number] = text.size();
        text += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    add(1, "<< /Type /Catalog /Pages 2 0 R >>");
    add(2, "<< /Type /Pages /Kids [ 3 0 R ] /Count 1 >>");
    add(4, "<< /Type /ObjStm /N 1 /First " + std::to_string(head.size()) + " /Filter /FlateDecode /Length " +
               std::to_string(packed.size()) + " >>\nstream\n" + packed + "\nendstream");
    add(6, encryptObject);
    offsets[5] = text.size();
    std::string rows = std::string(1, '\0') + BigEndian(0, 4) + "\xff";
    for (int number : {1, 2}) rows += "\x01" + BigEndian(offsets[number], 4) + std::string(1, '\0');
    rows += "\x02" + BigEndian(4, 4) + std::string(1, '\0');
    for (int number : {4, 5, 6}) rows += "\x01" + BigEndian(offsets[number], 4) + std::string(1, '\0');
    const std::string xref = Deflate(rows, xrefPadding, '\0');
    text += "5 0 obj\n<< /Type /XRef /Size 7 /W [1 4 1] /Root 1 0 R " + trailerExtra +
            " /Filter /FlateDecode /Length " + std::to_string(xref.size()) + " >>\nstream\n" + xref +
            "\nendstream\nendobj\nstartxref\n" + std::to_string(offsets[5]) + "\n%%EOF\n";
    return text;
}

struct BombCase {
    const char* name;
    size_t objectPadding;
    size_t xrefPadding;
    Encryption encryption;
    int check;
    int written;
};

void PrintTo(const BombCase& c, std::ostream* os) {
    *os << c.name;
}

class InflatingSource : public ::testing::TestWithParam<BombCase> {
protected:
    fixtures::TempDir dir_;
    std::string path_ = dir_.File("small.pdf");
    std::string output_ = dir_.File("small_encryption.pdf");
};

// The budget is 16 MiB for any file under 1 MiB: 40 MiB of padding, which
// deflates to about 40 KB, is over it without costing the test much.
TEST_P(InflatingSource, IsRefusedBeyondTheBudget) {
    const BombCase& c = GetParam();
    fixtures::WriteTextFile(path_, CompressedObjectsPdf(c.objectPadding, c.xrefPadding, c.encryption));
    ASSERT_LT(std::filesystem::file_size(path_), 256u * 1024);
    enginetest::Service service = enginetest::MakeService();
    std::string user = "u", owner = "o";

    EXPECT_EQ(service->CheckPdfFile(path_.c_str()), c.check);
    const int pages = service->GetPdfPageCount(path_.c_str());
    EXPECT_EQ(Encrypt(*service, path_, output_, MakeParams(2, user, owner)), c.written);

    if (c.check == kPdfCheckDamaged) {
        EXPECT_LE(pages, 0);
    } else {
        EXPECT_EQ(pages, 1);
    }
    EXPECT_EQ(std::filesystem::exists(output_), c.written == kPdfEncryptOk);
}

constexpr size_t kMiB = size_t(1) << 20;

INSTANTIATE_TEST_SUITE_P(
    Streams, InflatingSource,
    ::testing::Values(
        BombCase{"ObjectStreamWithinBudget", 2 * kMiB, 0, Encryption::kNone, kPdfCheckOk, kPdfEncryptOk},
        BombCase{"ObjectStreamBomb", 40 * kMiB, 0, Encryption::kNone, kPdfCheckDamaged, kPdfErrDamaged},
        BombCase{"XrefStreamBomb", 0, 40 * kMiB, Encryption::kNone, kPdfCheckDamaged, kPdfErrDamaged},
        // qpdf reads the encryption dictionary while it opens the file,
        // before the object streams are checked.
        BombCase{"EncryptionDictionaryInAnObjectStream", 40 * kMiB, 0, Encryption::kDictionaryInObjectStream,
                 kPdfCheckDamaged, kPdfErrDamaged},
        // The object stream is counted decrypted, as qpdf reads it.
        BombCase{"OwnerPasswordOnlyWithinBudget", 2 * kMiB, 0, Encryption::kOwnerPasswordOnly, kPdfCheckEncrypted,
                 kPdfErrEncryptedSource},
        BombCase{"OwnerPasswordOnlyBomb", 40 * kMiB, 0, Encryption::kOwnerPasswordOnly, kPdfCheckDamaged,
                 kPdfErrDamaged}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
