#include "app/product.h"

#include <gtest/gtest.h>

#include "app/string_util.h"
#include "app_test_support.h"

namespace {

struct SizeCase {
    std::uint64_t bytes;
    const char* text;
};

class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, FormatsWithOneDecimalAndUnit) {
    EXPECT_EQ(QKGetFormatSizeFromBytes(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTest,
                         ::testing::Values(SizeCase{0, "0.0B"}, SizeCase{1023, "1023.0B"}, SizeCase{1024, "1.0KB"},
                                           SizeCase{1536, "1.5KB"}, SizeCase{1024 * 1024 - 1, "1024.0KB"},
                                           SizeCase{1024 * 1024, "1.0MB"},
                                           SizeCase{1024ull * 1024 * 1024, "1.0GB"},
                                           SizeCase{2ull << 40, "2048.0GB"}),
                         [](const auto& info) { return std::to_string(info.param.bytes) + "_bytes"; });

TEST(ProductIdentityTest, DisplayNameIsThreeWordsWithSingleBlanks) {
    EXPECT_EQ(GetProductAlias(), "Maroquil PDF Vantelix");
    EXPECT_EQ(GetWholeProductAlias(), GetProductAlias());
    EXPECT_EQ(GetDialogTitle(), GetProductAlias());
}

TEST(ProductIdentityTest, SettingsFileIsNamedAfterTheProductIdentifier) {
    apptest::ScopedUserFolder folder;
    EXPECT_EQ(GetProductConfigFile(), wxString::FromUTF8(folder.File("VERANTH_KELD.cfg")));
}

TEST(ProductIdentityTest, NoPerUserFolderGivesNoSettingsPath) {
    wxString previous = kAppSupportDir;
    kAppSupportDir.clear();
    EXPECT_TRUE(GetProductConfigFile().empty());
    kAppSupportDir = previous;
}

TEST(ProductIdentityTest, CompileYearIsTheBuildDatesYear) {
    const std::string date = __DATE__;
    EXPECT_STREQ(StringUtil::GetCompileYear(), date.substr(date.size() - 4).c_str());
}

TEST(ProductIdentityTest, BackslashIsAnOrdinaryFileNameCharacter) {
    EXPECT_EQ(ToSlashSeparators("/tmp/a\\b.pdf"), "/tmp/a\\b.pdf");
}

}  // namespace
