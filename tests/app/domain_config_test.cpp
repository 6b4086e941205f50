#include "app/domain_config.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "app/bounded_xml.h"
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

// A settings file whose elements below the root nest `levels` deep.
std::string NestedSettings(const std::string& output, int levels) {
    std::string xml = "<setting><a>/added</a><b>" + output + "</b>";
    for (int i = 0; i < levels - 1; ++i) xml += "<d>";
    for (int i = 0; i < levels - 1; ++i) xml += "</d>";
    return xml + "</setting>";
}

TEST_F(DomainConfigTest, AFileNestedPastTheLimitIsReplacedByTheTemplate) {
    fixtures::WriteTextFile(path_, NestedSettings(folder_.path(), kXmlMaxDepth));
    {
        DomainConfig config(file_);
        EXPECT_EQ(config.GetLastConvertDir(), "/added");
    }
    fixtures::WriteTextFile(path_, NestedSettings(folder_.path(), kXmlMaxDepth + 1));
    testing::internal::CaptureStderr();
    DomainConfig config(file_);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate);
    EXPECT_TRUE(config.GetLastConvertDir().empty());
    EXPECT_TRUE(config.GetLastOutputDir().empty());
    EXPECT_NE(errors.find(path_ + " not read"), std::string::npos) << errors;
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

// Keeps what reaches the toolkit's error log while alive.
class ErrorLog : public wxLog {
public:
    ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
    bool Names(const std::string& text) const {
        for (const wxString& error : errors_)
            if (error.utf8_string().find(text) != std::string::npos) return true;
        return false;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level == wxLOG_Error) errors_.push_back(message);
    }

private:
    wxLog* previous_;
    std::vector<wxString> errors_;
};

// Without a per-user folder (none known, or one that vanished) no file can
// be made: both folders start empty, even over folders read before, and
// nothing is written anywhere.
TEST(DomainConfigNoFolderTest, BothFoldersStartEmptyAndNothingIsWritten) {
    fixtures::TempDir dir;
    const std::string remembered = dir.File("remembered.cfg");
    fixtures::WriteTextFile(remembered, "<setting><a>/added</a><b>" + dir.path() + "</b></setting>");
    const std::string vanished = dir.File("vanished");
    wxLogNull quiet;  // the report of the file that cannot be made is tested below
    for (const wxString& file : {wxString(), wxString::FromUTF8(vanished + "/vantelix.cfg")}) {
        DomainConfig config(wxString::FromUTF8(remembered));
        ASSERT_FALSE(config.GetLastOutputDir().empty());
        config.SetFile(file);
        EXPECT_TRUE(config.GetLastConvertDir().empty()) << file;
        EXPECT_TRUE(config.GetLastOutputDir().empty()) << file;
        config.SetLastOutputDir(wxString::FromUTF8(dir.path()));
        EXPECT_FALSE(config.WriteToFile()) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(vanished));
}

TEST(DomainConfigNoFolderTest, AFileThatCannotBeCreatedIsReportedInTheErrorLog) {
    fixtures::TempDir dir;
    const std::string file = dir.File("vanished/vantelix.cfg");
    ErrorLog log;
    DomainConfig config(wxString::FromUTF8(file));
    EXPECT_TRUE(log.Names(file));
}

}  // namespace
