// The probe entries CheckPdfFile, IsPdfEncrypted and GetPdfPageCount over
// real files of every kind the program meets, called in the program's order.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "support/pdf_fixtures.h"

namespace {

using enginetest::HandWrittenPdf;

constexpr int kNoPages = 0;  // the engine answers <= 0 when it knows no page count

// The /Encrypt dictionary names a filter other than the standard security handler, so the engine
// cannot decrypt it. The references assume HandWrittenPdf numbers the bodies from 1 in list order
// and adds its second argument to the trailer.
void WriteOtherSecurityHandlerPdf(const std::string& path) {
    std::string id(32, 'A');
    std::string filler(64, '0');
    fixtures::WriteTextFile(
        path, HandWrittenPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [ ] /Count 0 >>",
                              "<< /Filter /OtherVendorSecurity /V 2 /R 3 /Length 128 /P -4 /O <" +
                                  filler + "> /U <" + filler + "> >>"},
                             "/Encrypt 3 0 R /ID [ <" + id + "> <" + id + "> ]"));
}

// A sound document whose startxref points to the wrong place: readers
// rebuild the cross-reference table and warn.
void WriteMisplacedXrefPdf(const std::string& path) {
    fixtures::WritePlainPdf(path, 3);
    std::string text = enginetest::ReadBytes(path);
    // rfind finds the last startxref, which is the one readers follow.
    size_t at = text.rfind("startxref\n");
    // On failure ASSERT returns from this helper only, and the test then runs on the unmodified
    // file.
    ASSERT_NE(at, std::string::npos);
    // 10 is the length of "startxref\n", so at + 10 is the first digit of the offset and end is
    // the newline after it.
    size_t end = text.find('\n', at + 10);
    // Only the offset changes. Readers must rebuild the table, which gives kPdfCheckRepaired with
    // the three pages still counted.
    text.replace(at + 10, end - (at + 10), "17");
    fixtures::WriteTextFile(path, text);
}

// Two pages under a root that states a wrong count: the pages are counted.
void WriteMiscountedPageTreePdf(const std::string& path) {
    // /Count -7 contradicts the two kids; the expected answer of 2 means the kids are counted and
    // /Count is not trusted.
    const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>";
    fixtures::WriteTextFile(
        path, HandWrittenPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [ 3 0 R 4 0 R ] /Count -7 >>", page, page},
                             ""));
}

void WriteLargeNonPdf(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string line(1023, 'x');
    line += '\n';
    // 1024-byte lines written 20480 times, with no PDF header anywhere.
    for (int i = 0; i < 20 * 1024; ++i) out << line;  // 20 MiB
}

// One probe input: how to make it, then the expected CheckPdfFile code, encryption flag and page
// count.
struct ProbeCase {
    const char* name;
    std::function<void(const std::string&)> make;  // null: no file at all
    int check;
    bool encrypted;
    int pages;  // kNoPages: any answer <= 0
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.name;
}

// A file with only an owner password opens without any password, so it reports 1 page while still
// counted as encrypted. A user password hides the count.
const ProbeCase kCases[] = {
    {"CleanOnePage", [](const std::string& p) { fixtures::WritePlainPdf(p, 1); }, kPdfCheckOk,
     false, 1},
    {"CleanManyPages", [](const std::string& p) { fixtures::WritePlainPdf(p, 120); },
     kPdfCheckOk, false, 120},
    {"BrokenCrossReferenceRepaired", WriteMisplacedXrefPdf, kPdfCheckRepaired, false, 3},
    {"PageTreeWithWrongCount", WriteMiscountedPageTreePdf, kPdfCheckOk, false, 2},
    {"TruncatedBeyondRepair", [](const std::string& p) { fixtures::WriteTruncatedPdf(p, 3, 50); },
     kPdfCheckDamaged, false, kNoPages},
    {"TextFileNamedPdf", [](const std::string& p) { fixtures::WriteTextFile(p, "hello\n"); },
     kPdfCheckDamaged, false, kNoPages},
    {"LargeNonPdf", WriteLargeNonPdf, kPdfCheckDamaged, false, kNoPages},
    {"HeaderThenGarbage",
     [](const std::string& p) { fixtures::WriteTextFile(p, "%PDF-1.4\nnothing here\n"); },
     kPdfCheckDamaged, false, kNoPages},
    {"ZeroBytes", [](const std::string& p) { fixtures::WriteTextFile(p, ""); }, kPdfCheckDamaged,
     false, kNoPages},
    {"MissingPath", nullptr, kPdfCheckDamaged, false, kNoPages},
    {"UserPassword", [](const std::string& p) { fixtures::WriteProtectedPdf(p, "u", "o"); },
     kPdfCheckEncrypted, true, kNoPages},
    {"OwnerPasswordOnly", [](const std::string& p) { fixtures::WriteProtectedPdf(p, "", "o"); },
     kPdfCheckEncrypted, true, 1},
    {"OtherSecurityHandler", WriteOtherSecurityHandlerPdf, kPdfCheckUnsupported, true, kNoPages},
};

class ProbeEntries : public ::testing::TestWithParam<ProbeCase> {
protected:
    fixtures::TempDir dir_;
};

TEST_P(ProbeEntries, ReportStatePagesAndEncryption) {
    std::string path = dir_.File("input.pdf");
    // MissingPath has no maker, so the path is never created.
    if (GetParam().make) GetParam().make(path);
    enginetest::Service service = enginetest::MakeService();
    ASSERT_TRUE(service);

    EXPECT_EQ(service->CheckPdfFile(path.c_str()), GetParam().check);
    // Any nonzero answer counts as encrypted.
    EXPECT_EQ(service->IsPdfEncrypted(path.c_str()) != 0, GetParam().encrypted);
    int pages = service->GetPdfPageCount(path.c_str());
    if (GetParam().pages == kNoPages) {
        EXPECT_LE(pages, 0);
    } else {
        EXPECT_EQ(pages, GetParam().pages);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ProbeEntries, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a full probe, the same path is rewritten as a protected file. The answers must come from
// the new contents, not from an earlier result.
TEST(ProbeCache, FileChangedBetweenProbesIsReadAgain) {
    fixtures::TempDir dir;
    std::string path = dir.File("input.pdf");
    fixtures::WritePlainPdf(path, 4);
    enginetest::Service service = enginetest::MakeService();
    ASSERT_EQ(service->CheckPdfFile(path.c_str()), kPdfCheckOk);
    ASSERT_EQ(service->GetPdfPageCount(path.c_str()), 4);

    fixtures::WriteProtectedPdf(path, "u", "o");
    EXPECT_EQ(service->CheckPdfFile(path.c_str()), kPdfCheckEncrypted);
    EXPECT_NE(service->IsPdfEncrypted(path.c_str()), 0);
}

TEST(ProbeCache, AlternatingFilesGetTheirOwnAnswers) {
    fixtures::TempDir dir;
    std::string plain = dir.File("plain.pdf");
    std::string locked = dir.File("locked.pdf");
    fixtures::WritePlainPdf(plain, 2);
    fixtures::WriteProtectedPdf(locked, "u", "o");
    enginetest::Service service = enginetest::MakeService();
    // In the second round each call follows calls on the other file. Each file must still get its
    // own answer.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(service->GetPdfPageCount(plain.c_str()), 2);
        EXPECT_EQ(service->IsPdfEncrypted(locked.c_str()), 1);
        EXPECT_EQ(service->IsPdfEncrypted(plain.c_str()), 0);
        EXPECT_EQ(service->CheckPdfFile(locked.c_str()), kPdfCheckEncrypted);
    }
}

}  // namespace
