// The service object as a table called by position: the used entries sit
// at 8, 10, 11 and 12 and every other entry answers -1 instead of being null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "support/pdf_fixtures.h"

namespace {

TEST(ServiceTable, UnusedEntriesAnswerMinusOne) {
    enginetest::Service service = enginetest::MakeService();
    ASSERT_TRUE(service);
    using Entry = int32_t (*)(void);
    // Views the service object as an array of function pointers, slot i at index i. This relies on
    // the object starting with its entries in order.
    auto* table = reinterpret_cast<Entry const*>(service.get());
    // Slots 0 to 7 and 9 must be non-null and must return -1 when called with no arguments.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        ASSERT_NE(table[i], nullptr) << "entry " << i;
        EXPECT_EQ(table[i](), -1) << "entry " << i;
    }
}

TEST(ServiceTable, UsedEntriesArePresentAtTheirPositions) {
    enginetest::Service service = enginetest::MakeService();
    auto* table = reinterpret_cast<void* const*>(service.get());
    // Each used slot must hold the same pointer as its named member, which ties the members to
    // positions 8, 10, 11 and 12.
    EXPECT_EQ(table[8], reinterpret_cast<void*>(service->EncryptPdfFile));
    EXPECT_EQ(table[10], reinterpret_cast<void*>(service->GetPdfPageCount));
    EXPECT_EQ(table[11], reinterpret_cast<void*>(service->CheckPdfFile));
    EXPECT_EQ(table[12], reinterpret_cast<void*>(service->IsPdfEncrypted));
    for (int i : {8, 10, 11, 12}) EXPECT_NE(table[i], nullptr);
}

TEST(ServiceTable, NullArgumentsAreRefusedNotCrashes) {
    enginetest::Service service = enginetest::MakeService();
    // A null path reads as damaged and not encrypted, with no page count.
    EXPECT_EQ(service->CheckPdfFile(nullptr), kPdfCheckDamaged);
    EXPECT_EQ(service->IsPdfEncrypted(nullptr), 0);
    EXPECT_LE(service->GetPdfPageCount(nullptr), 0);

    fixtures::TempDir dir;
    std::string path = dir.File("in.pdf");
    std::string out = dir.File("out.pdf");
    fixtures::WritePlainPdf(path);
    const std::string user = "u";
    const std::string owner = "o";
    PdfEncryptParams params = enginetest::MakeParams(2, user, owner);
    // Value-initialised, so noPath.path is null.
    PdfSourceDesc source{};
    PdfSourceDesc noPath{};
    source.path = path.c_str();
    auto encrypt = service->EncryptPdfFile;
    // The first argument is the service itself. Each call nulls one argument and must be refused
    // with kPdfErrBadParams.
    EXPECT_EQ(encrypt(nullptr, &source, out.c_str(), &params, nullptr, nullptr), kPdfErrBadParams);
    EXPECT_EQ(encrypt(service.get(), nullptr, out.c_str(), &params, nullptr, nullptr),
              kPdfErrBadParams);
    EXPECT_EQ(encrypt(service.get(), &noPath, out.c_str(), &params, nullptr, nullptr),
              kPdfErrBadParams);
    EXPECT_EQ(encrypt(service.get(), &source, nullptr, &params, nullptr, nullptr), kPdfErrBadParams);
    EXPECT_EQ(encrypt(service.get(), &source, out.c_str(), nullptr, nullptr, nullptr),
              kPdfErrBadParams);
    // None of the refused calls may leave an output file.
    EXPECT_EQ(enginetest::ListFolder(dir.path()), std::vector<std::string>{"in.pdf"});
    // Freeing a null service must return without crashing.
    FreePdfMSService(nullptr);
}

}  // namespace
