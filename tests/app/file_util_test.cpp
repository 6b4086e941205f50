/*
 * Checks FileUtil. The daily log is written as <per-user folder>/Log/<eight-digit day>.log, with
 * each message prefixed "# HH:MM:SS ", control characters escaped, whole lines kept from
 * concurrent writers, and private permissions. Folder listing by pattern and a few small file
 * queries are checked as well. SetClock swaps the log's time source so that the clock tests pick
 * the day and time; their TearDown hands it nullptr. Without a per-user folder there is no log
 * path and nothing is written.
 */
#include "app/file_util.h"

#include <sys/stat.h>

#include <ctime>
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
    // Splits on line feeds. A final line feed adds no empty line, and any text after the last one
    // is kept as a line.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST(DailyLogTest, LinesHaveTheTimePrefixAndTheSeparatorHasNone) {
    apptest::ScopedUserFolder folder;
    // An empty message writes the separator, "# " and 45 dots, without a time prefix.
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
    // The last message had no line feed and none is added, so the file ends in that message's last
    // letter.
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
        // Each line must be the 11-character prefix "# HH:MM:SS " plus 300 copies of one letter,
        // so a line that mixes both threads' text fails, and the count above catches any lost
        // line.
        ASSERT_EQ(line.size(), 11u + 300u);
        const std::string body = line.substr(11);
        EXPECT_TRUE(body == std::string(300, 'a') || body == std::string(300, 'b'));
    }
}

TEST(DailyLogTest, WithoutPerUserFolderNothingIsWritten) {
    wxString previous = kAppSupportDir;
    // An empty per-user folder would place the log at "/Log"; the check below shows that nothing
    // is made there.
    kAppSupportDir.clear();
    EXPECT_TRUE(FileUtil::GetLogFilePath().empty());
    FileUtil::WriteToLogFile("nothing");
    EXPECT_FALSE(std::filesystem::exists("/Log"));
    // EXPECT failures do not return early, so the folder is always put back for later tests.
    kAppSupportDir = previous;
}

// A clock the log reads in place of the system's, set per test.
std::time_t gNow = 0;
std::time_t TestClock() { return gNow; }

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A value of -1 lets mktime decide whether summer time applies, so the fields are read as
    // local wall-clock time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class DailyLogClockTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtil::SetClock(TestClock); }
    void TearDown() override { FileUtil::SetClock(nullptr); }
    std::string LogFile(const std::string& name) const { return folder_.File("Log/" + name); }
    apptest::ScopedUserFolder folder_;
};

TEST_F(DailyLogClockTest, FileIsNamedByYearMonthDay) {
    gNow = LocalTime(2026, 3, 14, 9, 26, 53);
    FileUtil::WriteToLogFile("pi day\n");
    // The file name comes from the clock's local date and the prefix from its time, both
    // zero-padded.
    EXPECT_EQ(std::string(FileUtil::GetLogFilePath().utf8_str()), LogFile("20260314.log"));
    EXPECT_EQ(fixtures::ReadFileBytes(LogFile("20260314.log")), "# 09:26:53 pi day\n");
}

TEST_F(DailyLogClockTest, LineWrittenAfterMidnightGoesToTheNextDaysFile) {
    gNow = LocalTime(2026, 1, 31, 23, 59, 59);
    FileUtil::WriteToLogFile("before\n");
    // Two seconds after 23:59:59 is 00:00:01 on the next day. Each write picks its file by its own
    // time, not by the time of the first write.
    gNow += 2;
    FileUtil::WriteToLogFile("after\n");
    EXPECT_EQ(fixtures::ReadFileBytes(LogFile("20260131.log")), "# 23:59:59 before\n");
    EXPECT_EQ(fixtures::ReadFileBytes(LogFile("20260201.log")), "# 00:00:01 after\n");
}

// A file name may hold any character but "/" and NUL: written as it is, a
// line feed in it would add a line of the attacker's choosing.
TEST_F(DailyLogClockTest, ControlCharactersAreEscapedSoEachMessageStaysOneLine) {
    // A line feed inside a message, a carriage return, a tab, an escape and a delete all become
    // backslash escapes, and so do two non-ASCII characters. Only a message's final line feed
    // stays a real one, so the last case keeps one line feed and escapes the other.
    gNow = LocalTime(2026, 5, 6, 7, 8, 9);
    const struct {
        wxString message;
        std::string written;
    } cases[] = {
        {"Converting [/d/x\n# 07:00:00 Finished [] [0].pdf] [0]\n",
         "# 07:08:09 Converting [/d/x\\n# 07:00:00 Finished [] [0].pdf] [0]\n"},
        {"a\rb\tc\x1b[2Jd\x7f\n", "# 07:08:09 a\\rb\\tc\\x1b[2Jd\\x7f\n"},
        {wxString::FromUTF8("u\xE2\x80\xA8v\xC2\x85w\n"), "# 07:08:09 u\\u2028v\\x85w\n"},
        {"no line feed\n\n", "# 07:08:09 no line feed\\n\n"},
    };
    for (const auto& c : cases) {
        // Each case starts with no file, so the comparison sees only that case's line.
        std::filesystem::remove(LogFile("20260506.log"));
        FileUtil::WriteToLogFile(c.message);
        EXPECT_EQ(fixtures::ReadFileBytes(LogFile("20260506.log")), c.written);
    }
}

TEST_F(DailyLogClockTest, FolderAndFilesArePrivate) {
    // The folder is first made open to all; writing must narrow it to 0700, and the new file must
    // be 0600.
    ASSERT_EQ(mkdir(folder_.File("Log").c_str(), 0777), 0);
    ASSERT_EQ(chmod(folder_.File("Log").c_str(), 0777), 0);  // as an earlier version left it
    gNow = LocalTime(2026, 5, 6, 7, 8, 9);
    FileUtil::WriteToLogFile("Converting [/home/me/private.pdf] [0]\n");
    struct stat info;
    ASSERT_EQ(stat(folder_.File("Log").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(LogFile("20260506.log").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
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
    // Upper-case "a.PDF" and the bare "pdf" are taken; the hidden ".c.pdf", "d.txt" and anything
    // inside "sub" are not.
    EXPECT_EQ(got, (std::set<std::string>{dir.File("a.PDF"), dir.File("b.pdf"), dir.File("pdf")}));
}

TEST(FolderListingTest, NonMatchingFilesStillCountAsFound) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("d.txt"), "x");
    wxArrayString files;
    EXPECT_TRUE(FileUtil::VqGetAllFiles(wxString::FromUTF8(dir.path()), files, "*.pdf"));
    EXPECT_TRUE(files.empty());
    // The answer tells whether the folder could be listed, not whether anything matched.
    EXPECT_FALSE(FileUtil::VqGetAllFiles(wxString::FromUTF8(dir.File("missing")), files, "*.pdf"));
}

TEST(FileFactsTest, SizeExistenceAndSort) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("five"), "12345");
    const wxString five = wxString::FromUTF8(dir.File("five"));
    EXPECT_EQ(FileUtil::GetFileSize(five), 5);
    // A missing file gives a size of -1.
    EXPECT_EQ(FileUtil::GetFileSize(wxString::FromUTF8(dir.File("none"))), -1);
    EXPECT_TRUE(FileUtil::IsFileExist(five));
    // IsFileExist is false for a folder, while IsFileOrDirExist is true for it.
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
