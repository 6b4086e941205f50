#include "app/domain_config.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/product.h"
#include "app_test_support.h"

namespace {

const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<setting>\n"
    "   <last-convert-dir></last-convert-dir>\n"
    "   <last-output-dir></last-output-dir>\n"
    "</setting>\n";

class DomainConfigTest : public ::testing::Test {
protected:
    apptest::ScopedUserFolder folder_;
    wxString file_ = GetProductConfigFile();
    std::string path_ = std::string(file_.utf8_str());
};

TEST_F(DomainConfigTest, FirstStartWritesTheTemplateAndStartsEmpty) {
    DomainConfig config(file_);
    EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate);
    EXPECT_TRUE(config.GetLastConvertDir().empty());
    EXPECT_TRUE(config.GetLastOutputDir().empty());
}

TEST_F(DomainConfigTest, DamagedFilesAreReplacedByTheTemplate) {
    for (const char* damaged : {"not xml at all", "<setting><only/></setting>", "<?xml version=\"1.0\"?>", ""}) {
        fixtures::WriteTextFile(path_, damaged);
        DomainConfig config(file_);
        EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate) << damaged;
        EXPECT_TRUE(config.GetLastOutputDir().empty());
    }
}

TEST_F(DomainConfigTest, FoldersRoundTripThroughTheFile) {
    const std::string output = folder_.File("out & <more> caf\xC3\xA9 \xE6\x96\x87");
    std::filesystem::create_directory(output);
    const wxString added = wxString::FromUTF8("/data/R&D <in>/\xC3\xBC");
    {
        DomainConfig config(file_);
        config.SetLastConvertDir(added).SetLastOutputDir(wxString::FromUTF8(output));
    }
    EXPECT_NE(fixtures::ReadFileBytes(path_).find("&amp;"), std::string::npos);
    DomainConfig again(file_);
    EXPECT_EQ(again.GetLastConvertDir(), added);
    EXPECT_EQ(again.GetLastOutputDir(), wxString::FromUTF8(output));
}

TEST_F(DomainConfigTest, DeletedOutputFolderIsForgottenButAddFolderIsKept) {
    const std::string output = folder_.File("gone");
    std::filesystem::create_directory(output);
    {
        DomainConfig config(file_);
        config.SetLastConvertDir("/no/such/folder").SetLastOutputDir(wxString::FromUTF8(output));
    }
    std::filesystem::remove(output);
    DomainConfig again(file_);
    EXPECT_TRUE(again.GetLastOutputDir().empty());
    EXPECT_EQ(again.GetLastConvertDir(), "/no/such/folder");
}

TEST_F(DomainConfigTest, ChildrenAreReadByPosition) {
    fixtures::WriteTextFile(path_, "<root><a>/first</a><b>" + folder_.path() + "</b></root>");
    DomainConfig config(file_);
    EXPECT_EQ(config.GetLastConvertDir(), "/first");
    EXPECT_EQ(config.GetLastOutputDir(), wxString::FromUTF8(folder_.path()));
}

TEST_F(DomainConfigTest, ChildLostWhileRunningIsRewrittenFromTheTemplate) {
    {
        DomainConfig config(file_);
        config.SetLastConvertDir("/kept");
        fixtures::WriteTextFile(path_, "<setting><one/></setting>");
    }
    DomainConfig again(file_);
    EXPECT_EQ(again.GetLastConvertDir(), "/kept");
}

TEST_F(DomainConfigTest, WritingLeavesNoTemporaryFileBehind) {
    { DomainConfig config(file_); }
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(DomainConfigNoFolderTest, WithoutAPathNothingIsWritten) {
    DomainConfig config(wxEmptyString);
    config.SetLastOutputDir("/tmp");
    EXPECT_TRUE(config.GetLastConvertDir().empty());
    EXPECT_FALSE(config.WriteToFile());
}

}  // namespace
