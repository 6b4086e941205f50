/*
 * Checks the settings file that keeps the last convert folder and the last output folder. A
 * DomainConfig built on a path reads the file at once. When the file is missing, damaged, nested
 * too deep, declares entities or is not well-formed, it writes kTemplate in its place and starts
 * with both folders empty. Values set on an instance reach the file when that instance is
 * destroyed, so the tests set them in an inner block and read them back through a second instance.
 */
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

// The exact bytes of every fresh or reset file; whole files are compared against it, so its
// spacing and its declaration both count.
const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<setting>\n"
    "   <last-convert-dir></last-convert-dir>\n"
    "   <last-output-dir></last-output-dir>\n"
    "</setting>\n";

class DomainConfigTest : public ::testing::Test {
protected:
    // Declared first, so it is built before file_ and path_ are initialized; the config file lies
    // inside this folder, which the entry-counting test relies on.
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
    // Each input lacks either the root's two children, which are read by position, or any root at
    // all; the empty string is a file of zero bytes.
    for (const char* damaged : {"not xml at all", "<setting><only/></setting>", "<?xml version=\"1.0\"?>", ""}) {
        fixtures::WriteTextFile(path_, damaged);
        DomainConfig config(file_);
        EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate) << damaged;
        EXPECT_TRUE(config.GetLastOutputDir().empty());
    }
}

// A settings file whose elements below the root nest `levels` deep.
std::string NestedSettings(const std::string& output, int levels) {
    // For levels 3 this appends "<d><d></d></d>", which with the root makes three levels, so the
    // document is `levels` deep counting the root.
    std::string xml = "<setting><a>/added</a><b>" + output + "</b>";
    for (int i = 0; i < levels - 1; ++i) xml += "<d>";
    for (int i = 0; i < levels - 1; ++i) xml += "</d>";
    return xml + "</setting>";
}

// A document exactly kXmlMaxDepth levels deep, root included, is still read; one level more is
// refused and named on standard error.
TEST_F(DomainConfigTest, AFileNestedPastTheLimitIsReplacedByTheTemplate) {
    fixtures::WriteTextFile(path_, NestedSettings(folder_.path(), kXmlMaxDepth));
    {
        // The inner block ends this instance, and with it its write, before the deeper file is
        // written; otherwise that write would replace the file under test.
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

// None of our settings needs an entity; a file that declares any, used or
// not, is reset like one past the other limits, and named on standard error.
TEST_F(DomainConfigTest, AFileThatDeclaresEntitiesIsReplacedByTheTemplate) {
    const std::string settings = "<setting><a>/added</a><b>" + folder_.path() + "</b></setting>";
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"declared, unused", "<!DOCTYPE setting [<!ENTITY e \"x\">]>" + settings},
        {"a parameter entity", "<!DOCTYPE setting [<!ENTITY % p \"\">]>" + settings},
        {"nested, used", "<!DOCTYPE setting [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                         "<setting><a>&b;</a><b>" + folder_.path() + "</b></setting>"},
    };
    for (const auto& c : cases) {
        fixtures::WriteTextFile(path_, c.xml);
        testing::internal::CaptureStderr();
        DomainConfig config(file_);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate) << c.name;
        EXPECT_TRUE(config.GetLastConvertDir().empty()) << c.name;
        EXPECT_NE(errors.find(path_ + " not read: declares entities"), std::string::npos) << errors;
    }
}

// The toolkit's parser would report a broken file in a box at start-up; the
// file is reset without a word from the toolkit.
TEST_F(DomainConfigTest, AFileThatIsNotWellFormedIsResetWithoutTheToolkitsReport) {
    // A byte that is invalid in the default UTF-8, an element left open, and plain text.
    for (const std::string& broken : {std::string("<setting><a>caf\xE9</a><b></b></setting>"),
                                      std::string("<setting><a>"), std::string("not xml")}) {
        fixtures::WriteTextFile(path_, broken);
        apptest::ErrorLog log;
        testing::internal::CaptureStderr();
        DomainConfig config(file_);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fixtures::ReadFileBytes(path_), kTemplate) << broken;
        // The text after << is built only when the expectation fails, that is when the list is not
        // empty, so front() has an element to give.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_NE(errors.find(path_ + " not read"), std::string::npos) << errors;
    }
}

// Whatever encoding the file declared, it is written back in UTF-8, which
// holds every folder name and is read back the same way.
TEST_F(DomainConfigTest, AFileInAnotherEncodingKeepsAFolderOfAnyScriptAcrossAWrite) {
    const std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><setting><a>/caf\xE9</a><b></b></setting>";
    const std::string ascii = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><setting><a>/x</a><b></b></setting>";
    // Utf16 re-encodes the ASCII text, so "/x" is found only if the reader honours the declared
    // two-byte encoding.
    const std::string utf16 = apptest::Utf16(ascii);
    const wxString folder = wxString::FromUTF8("/\xE6\x96\x87\xE4\xBB\xB6 caf\xC3\xA9");
    for (const std::string& original : {latin1, utf16}) {
        fixtures::WriteTextFile(path_, original);
        {
            DomainConfig config(file_);
            // ASSERT because, had the original not been read, the instance would hold the
            // template, and the round trip would prove nothing about the declared encoding.
            ASSERT_FALSE(config.GetLastConvertDir().empty()) << original;
            config.SetLastConvertDir(folder);
        }
        DomainConfig again(file_);
        EXPECT_EQ(again.GetLastConvertDir(), folder) << fixtures::ReadFileBytes(path_);
        EXPECT_NE(fixtures::ReadFileBytes(path_).find("encoding=\"UTF-8\""), std::string::npos);
    }
}

TEST_F(DomainConfigTest, FoldersRoundTripThroughTheFile) {
    // "&", "<" and ">" must be escaped in XML; the "&amp;" found below shows that they were.
    const std::string output = folder_.File("out & <more> caf\xC3\xA9 \xE6\x96\x87");
    // A missing output folder is dropped on reading, as the deleted-folder test shows, so this one
    // must exist.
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

// Neither the root nor the children carry the template's names. The first child gives the convert
// folder and the second the output folder, which exists and so is kept.
TEST_F(DomainConfigTest, ChildrenAreReadByPosition) {
    fixtures::WriteTextFile(path_, "<root><a>/first</a><b>" + folder_.path() + "</b></root>");
    DomainConfig config(file_);
    EXPECT_EQ(config.GetLastConvertDir(), "/first");
    EXPECT_EQ(config.GetLastOutputDir(), wxString::FromUTF8(folder_.path()));
}

// The file is damaged while the instance lives. Its write at destruction finds no second child and
// rebuilds from the template, keeping "/kept".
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
    // Only the config file may remain once construction and destruction have written it.
    EXPECT_EQ(entries, 1);
}

// Without a per-user folder (none known, or one that vanished) no file can
// be made: both folders start empty, even over folders read before, and
// nothing is written anywhere.
TEST(DomainConfigNoFolderTest, BothFoldersStartEmptyAndNothingIsWritten) {
    fixtures::TempDir dir;
    const std::string remembered = dir.File("remembered.cfg");
    fixtures::WriteTextFile(remembered, "<setting><a>/added</a><b>" + dir.path() + "</b></setting>");
    const std::string vanished = dir.File("vanished");
    wxLogNull quiet;  // the report of the file that cannot be made is tested below
    // The remembered file fills both folders first. SetFile, given an empty path or one under a
    // folder never made, must clear them and make WriteToFile answer false.
    for (const wxString& file : {wxString(), wxString::FromUTF8(vanished + "/vantelix.cfg")}) {
        DomainConfig config(wxString::FromUTF8(remembered));
        ASSERT_FALSE(config.GetLastOutputDir().empty());
        config.SetFile(file);
        EXPECT_TRUE(config.GetLastConvertDir().empty()) << file;
        EXPECT_TRUE(config.GetLastOutputDir().empty()) << file;
        config.SetLastOutputDir(wxString::FromUTF8(dir.path()));
        EXPECT_FALSE(config.WriteToFile()) << file;
    }
    // The failed writes must not have created the missing parent folder.
    EXPECT_FALSE(std::filesystem::exists(vanished));
}

TEST(DomainConfigNoFolderTest, AFileThatCannotBeCreatedIsReportedInTheErrorLog) {
    fixtures::TempDir dir;
    const std::string file = dir.File("vanished/vantelix.cfg");
    apptest::ErrorLog log;
    // Construction alone reports, in the toolkit's error log, the file it cannot create.
    DomainConfig config(wxString::FromUTF8(file));
    EXPECT_TRUE(log.Names(file));
}

}  // namespace
