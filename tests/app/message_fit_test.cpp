/*
 * Tests FitMessage with a measure of one pixel per character, so widths equal character counts and
 * the fitted results can be checked by hand. Lines splits a result at each newline and keeps empty
 * lines, and Rows counts how many wrapped rows those lines take, which must never pass the room's
 * row count.
 */
#include "app/message_fit.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

namespace {

// One pixel a character; wrapping at 10, lines of at most 20, 5 rows.
int CharacterWidth(const wxString& text) { return static_cast<int>(text.length()); }
const MessageRoom kRoom{20, 10, 5};

wxString Fit(const wxString& text) { return FitMessage(text, CharacterWidth, kRoom); }

// wxTOKEN_RET_EMPTY_ALL keeps empty tokens, so "a\n" gives two lines and 59 newlines give 60.
wxArrayString Lines(const wxString& text) { return wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL); }

int Rows(const wxString& text) {
    int rows = 0;
    // A line takes its width divided by 10, rounded up, but at least 1 row: 15 characters give (15
    // + 9) / 10 = 2 rows, and an empty line gives 1.
    for (const wxString& line : Lines(text)) rows += std::max<int>(1, (CharacterWidth(line) + 9) / 10);
    return rows;
}

TEST(FitMessageTest, ATextThatFitsIsKeptAsItIs) {
    // The last text is 2 + 2 + 1 = 5 rows, exactly the room.
    for (const char* text : {"", "Invalid file name!", " Fail to open file  \n /a/b.pdf", "1\n2\n3\n4\n5",
                             "a\n", "exactly twenty chars", "fifteen letters\nfifteen letters\n1"})
        EXPECT_EQ(Fit(text), text) << text;
}

TEST(FitMessageTest, ALongLineKeepsItsBeginningAndItsEnd) {
    const wxString path = "/home/user/" + wxString('d', 60000) + "/file.pdf";
    const wxString fitted = Fit("Fail to open\n" + path);
    const wxArrayString lines = Lines(fitted);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Fail to open");
    // The 60,000-character line comes back at the 20-character line limit, with an ellipsis in the
    // middle.
    EXPECT_EQ(lines[1].length(), 20u) << lines[1];
    EXPECT_TRUE(lines[1].StartsWith("/home/user")) << lines[1];
    EXPECT_TRUE(lines[1].EndsWith("file.pdf")) << lines[1];
    EXPECT_NE(lines[1].Find(wxString::FromUTF8("\xe2\x80\xa6")), wxNOT_FOUND);
}

TEST(FitMessageTest, LinesPastTheRoomGiveWayToAnEllipsisLine) {
    const struct {
        const char* name;
        wxString text;
        size_t keptLines;
    } cases[] = {
        {"sixty short lines", wxString('\n', 59), 4},
        {"wrapped lines", "fifteen letters\nfifteen letters\nfifteen letters", 2},
        {"one row too many", "1\n2\n3\n4\n5\n6", 4},
    };
    for (const auto& c : cases) {
        const wxArrayString lines = Lines(Fit(c.text));
        ASSERT_EQ(lines.size(), c.keptLines + 1) << c.name;
        EXPECT_EQ(lines.back(), wxString::FromUTF8("\xe2\x80\xa6")) << c.name;
        for (size_t i = 0; i < c.keptLines; ++i) EXPECT_EQ(lines[i], Lines(c.text)[i]) << c.name;
        // The ellipsis line counts as 1 row.
        EXPECT_LE(Rows(Fit(c.text)), kRoom.rows) << c.name;
    }
}

}  // namespace
