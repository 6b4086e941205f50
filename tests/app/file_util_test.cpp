#include "app/file_util.h"

#include <filesystem>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <wx/dynarray.h>

#include "app_test_support.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST(DailyLogTest, LinesHaveTheTimePrefixAndTheSeparatorHasNone) {
    apptest::ScopedUserFolder folder;
    FileUtil::WriteToLogFile(wxEmptyString);
    FileUtil::WriteToLogFile(wxString::FromUTF8("Converting [/data/caf\xC3\xA9.pdf] [0]\n"));
    FileUtil::WriteToLogFile("no line feed");
    const wxString path = FileUtil::GetLogFilePath();
    EXPECT_TRUE(std::regex_match(std::string(path.utf8_str()), std::regex(".*/Log/[0-9]{8}\\.log")));
    const std::string text = fixtures::ReadFileBytes(std::string(path.utf8_str()));
    auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0], "# " + std::string(45, '.'));
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("# [0-2][0-9]:[0-5][0-9]:[0-6][0-9] Converting "
                                                      "\\[/data/caf\xC3\xA9\\.pdf\\] \\[0\\]")))
        << lines[1];
    EXPECT_EQ(text.back(), 'd') << "a message is written without an added line feed";
}

TEST(DailyLogTest, TwoThreadsWritingLoseNoLineAndSplitNone) {
    apptest::ScopedUserFolder folder;
    const int perThread = 400;
    auto writer = [](char tag) {
        const wxString line = wxString(tag, 300) + "\n";
        for (int i = 0; i < perThread; ++i) FileUtil::WriteToLogFile(line);
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    auto lines = Lines(fixtures::ReadFileBytes(std::string(FileUtil::GetLogFilePath().utf8_str())));
    ASSERT_EQ(lines.size(), 2u * perThread);
    for (const auto& line : lines) {
        ASSERT_EQ(line.size(), 11u + 300u);
        const std::string body = line.substr(11);
        EXPECT_TRUE(body == std::string(300, 'a') || body == std::string(300, 'b'));
    }
}

TEST(DailyLogTest, WithoutPerUserFolderNothingIsWritten) {
    wxString previous = kAppSupportDir;
    kAppSupportDir.clear();
    EXPECT_TRUE(FileUtil::GetLogFilePath().empty());
    FileUtil::WriteToLogFile("nothing");
    EXPECT_FALSE(std::filesystem::exists("/Log"));
    kAppSupportDir = previous;
}

TEST(FolderListingTest, TakesMatchingVisibleFilesOfTheFolderOnly) {
    fixtures::TempDir dir;
    for (const char* name : {"a.PDF", "b.pdf", "pdf", ".c.pdf", "d.txt"}) fixtures::WriteTextFile(dir.File(name), "x");
    std::filesystem::create_directory(dir.File("sub"));
    fixtures::WriteTextFile(dir.File("sub/e.pdf"), "x");
    wxArrayString files;
    EXPECT_TRUE(FileUtil::VqGetAllFiles(wxString::FromUTF8(dir.path()), files, "*.pdf"));
    std::set<std::string> got;
    for (const auto& f : files) got.insert(std::string(f.utf8_str()));
    EXPECT_EQ(got, (std::set<std::string>{dir.File("a.PDF"), dir.File("b.pdf"), dir.File("pdf")}));
}

TEST(FolderListingTest, NonMatchingFilesStillCountAsFound) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("d.txt"), "x");
    wxArrayString files;
    EXPECT_TRUE(FileUtil::VqGetAllFiles(wxString::FromUTF8(dir.path()), files, "*.pdf"));
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(FileUtil::VqGetAllFiles(wxString::FromUTF8(dir.File("missing")), files, "*.pdf"));
}

TEST(FileFactsTest, SizeExistenceAndSort) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("five"), "12345");
    const wxString five = wxString::FromUTF8(dir.File("five"));
    EXPECT_EQ(FileUtil::GetFileSize(five), 5);
    EXPECT_EQ(FileUtil::GetFileSize(wxString::FromUTF8(dir.File("none"))), -1);
    EXPECT_TRUE(FileUtil::IsFileExist(five));
    EXPECT_FALSE(FileUtil::IsFileExist(wxString::FromUTF8(dir.path())));
    EXPECT_TRUE(FileUtil::IsFileOrDirExist(wxString::FromUTF8(dir.path())));

    wxArrayInt rows;
    for (int r : {5, 2, 9}) rows.Add(r);
    rows.Sort(ArrayIntSortAscendingCompare);
    EXPECT_EQ(rows[0], 2);
    EXPECT_EQ(rows[1], 5);
    EXPECT_EQ(rows[2], 9);
}

}  // namespace
