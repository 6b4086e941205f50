// A list test that meets a modal box it did not expect fails at once and
// names the box: under the virtual display nobody would answer it, and the
// test would otherwise wait for the time limit without saying why.
#include <chrono>

#include <gtest/gtest-spi.h>

#include "list/list_test_support.h"

namespace listtest {
namespace {

using UnexpectedDialogTest = ListTest;

TEST_F(UnexpectedDialogTest, AnUnansweredBoxFailsTheTestAtOnceNamingItAndIsCancelled) {
    AppendRows({"a.pdf", "b.pdf"});
    ::testing::TestPartResultArray failures;
    const auto start = std::chrono::steady_clock::now();
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Command(listcmd::kClearAll);  // asks first, with no recorder to answer
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(failures.size(), 1);
    const std::string failure = failures.GetTestPartResult(0).message();
    EXPECT_NE(failure.find("unexpected modal dialog"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Are you sure you want to clear all the items from the list?"), std::string::npos)
        << failure;
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "b.pdf"})) << "the box was answered with Cancel";
}

}  // namespace
}  // namespace listtest
