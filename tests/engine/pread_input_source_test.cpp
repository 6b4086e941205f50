// The engine's block reader against qpdf's own file reader, which it
// replaces: the same seeks, reads, line skips and unread characters over a
// file of many blocks must give the same bytes and offsets.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include <qpdf/FileInputSource.hh>

#include "pdfms/pread_input_source.h"
#include "support/pdf_fixtures.h"

namespace {

// Lines of every length ending in \n, \r\n, \r or runs of them, with long
// stretches without any, so line skips cross the reader's blocks.
std::string LinesOfEveryKind(size_t bytes, std::mt19937& random) {
    static const char* const kEnds[] = {"\n", "\r\n", "\r", "\n\n\r", ""};
    std::string text;
    while (text.size() < bytes) {
        size_t length = random() % 7 == 0 ? 150000 + random() % 100000 : random() % 300;
        text.append(length, static_cast<char>('a' + random() % 26));
        text += kEnds[random() % 5];
    }
    return text;
}

TEST(PreadInputSource, ReadsAsQpdfsFileReaderDoes) {
    std::mt19937 random(20261214);
    fixtures::TempDir dir;
    const std::string path = dir.File("lines.bin");
    const std::string text = LinesOfEveryKind(900 * 1024, random);
    fixtures::WriteTextFile(path, text);
    const auto size = static_cast<qpdf_offset_t>(text.size());

    FileInputSource reference(path.c_str());
    pdfms::PreadInputSource ours(path, ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string expected(300 * 1024, '\0'), got(300 * 1024, '\0');
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        switch (random() % 6) {
        case 0: {
            qpdf_offset_t to = random() % (size + 1000);
            reference.seek(to, SEEK_SET);
            ours.seek(to, SEEK_SET);
            break;
        }
        case 1: {
            qpdf_offset_t back = -static_cast<qpdf_offset_t>(random() % 5000);
            reference.seek(back, SEEK_END);
            ours.seek(back, SEEK_END);
            break;
        }
        case 2: {
            // Small reads as the tokenizer makes them, and large ones as for stream data.
            size_t length = random() % 3 == 0 ? random() % got.size() : random() % 200;
            size_t want = reference.read(expected.data(), length);
            ASSERT_EQ(ours.read(got.data(), length), want);
            ASSERT_EQ(got.compare(0, want, expected, 0, want), 0);
            ASSERT_EQ(ours.getLastOffset(), reference.getLastOffset());
            break;
        }
        case 3:
            ASSERT_EQ(ours.findAndSkipNextEOL(), reference.findAndSkipNextEOL());
            break;
        case 4:
            // qpdf gives back the character it has just read.
            if (reference.tell() > 0 && reference.tell() <= size) {
                char last = text[static_cast<size_t>(reference.tell() - 1)];
                reference.unreadCh(last);
                ours.unreadCh(last);
            }
            break;
        default: {
            qpdf_offset_t by = static_cast<qpdf_offset_t>(random() % 4000) - 2000;
            if (reference.tell() + by < 0) by = 0;
            reference.seek(by, SEEK_CUR);
            ours.seek(by, SEEK_CUR);
            break;
        }
        }
        ASSERT_EQ(ours.tell(), reference.tell());
    }
}

TEST(PreadInputSource, RefusesASeekBeforeTheStart) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("a"), "abc");
    pdfms::PreadInputSource ours(dir.File("a"), ::open(dir.File("a").c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_THROW(ours.seek(-1, SEEK_SET), std::runtime_error);
    EXPECT_THROW(ours.seek(-4, SEEK_END), std::runtime_error);
}

}  // namespace
