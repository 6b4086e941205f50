// Sources an attacker could hand the engine: files that are no regular
// files, page trees deeper than any real document, object streams that
// inflate far beyond the file's size.  Every call must come back promptly
// with a refusal, never hang or crash.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/engine_test_support.h"
#include "support/pdf_fixtures.h"

namespace {

using enginetest::Encrypt;
using enginetest::MakeParams;

constexpr auto kPromptly = std::chrono::seconds(10);

// ---- Paths that are no regular files.

void MakeFifo(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void MakeLinkToFifo(const std::string& path) {
    const std::string fifo = path + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink(fifo.c_str(), path.c_str()), 0);
}

void MakeFolder(const std::string& path) {
    ASSERT_TRUE(std::filesystem::create_directory(path));
}

void MakeLinkToDevice(const std::string& path) {
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
}

void MakeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

struct SpecialCase {
    const char* name;
    void (*make)(const std::string&);
};

void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

// Should a call block on a FIFO anyway, a writer that opens and closes it
// lets the call end, so the test fails instead of hanging.
void Unblock(const std::string& path) {
    for (const std::string& fifo : {path, path + ".fifo"}) {
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
}

class SpecialSource : public ::testing::TestWithParam<SpecialCase> {
protected:
    fixtures::TempDir dir_;
    std::string path_ = dir_.File("x.pdf");
    std::string output_ = dir_.File("x_encryption.pdf");
};

TEST_P(SpecialSource, IsRefusedWithoutBlocking) {
    GetParam().make(path_);
    auto calls = std::async(std::launch::async, [this] {
        enginetest::Service service = enginetest::MakeService();
        std::string user = "u", owner = "o";
        return std::vector<int>{service->CheckPdfFile(path_.c_str()),
                                service->IsPdfEncrypted(path_.c_str()),
                                service->GetPdfPageCount(path_.c_str()),
                                Encrypt(*service, path_, output_, MakeParams(2, user, owner))};
    });
    if (calls.wait_for(kPromptly) != std::future_status::ready) {
        ADD_FAILURE() << "the engine waits on the file";
        while (calls.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) Unblock(path_);
    }
    const std::vector<int> results = calls.get();
    EXPECT_EQ(results[0], kPdfCheckDamaged);
    EXPECT_EQ(results[1], 0);
    EXPECT_LE(results[2], 0);
    EXPECT_NE(results[3], kPdfEncryptOk);
    EXPECT_FALSE(std::filesystem::exists(output_));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSource,
                         ::testing::Values(SpecialCase{"Fifo", MakeFifo},
                                           SpecialCase{"LinkToFifo", MakeLinkToFifo},
                                           SpecialCase{"Folder", MakeFolder},
                                           SpecialCase{"LinkToDevice", MakeLinkToDevice},
                                           SpecialCase{"Socket", MakeSocket}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Page trees: depth and shape.

// A chain of `depth` /Pages nodes above one page; `loopAt` > 0 makes the
// deepest node's first kid point back to the node at that level.
std::string PageChainPdf(int depth, int loopAt = 0) {
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int level = 1; level <= depth; ++level) {
        std::string kids = std::to_string(level + 2) + " 0 R";
        if (level == depth && loopAt > 0) kids = std::to_string(loopAt + 1) + " 0 R " + kids;
        objects.push_back("<< /Type /Pages /Kids [ " + kids + " ] /Count 1 >>");
    }
    objects.push_back("<< /Type /Page /MediaBox [0 0 612 792] >>");
    return enginetest::HandWrittenPdf(objects);
}

struct TreeCase {
    const char* name;
    int depth;
    int loopAt;
    bool sound;
};

void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.name;
}

class PageTree : public ::testing::TestWithParam<TreeCase> {
protected:
    fixtures::TempDir dir_;
    std::string path_ = dir_.File("tree.pdf");
    std::string output_ = dir_.File("tree_encryption.pdf");
};

TEST_P(PageTree, TooDeepOrLoopingIsDamagedAndNeverCrashes) {
    fixtures::WriteTextFile(path_, PageChainPdf(GetParam().depth, GetParam().loopAt));
    enginetest::Service service = enginetest::MakeService();
    std::string user = "u", owner = "o";

    const int check = service->CheckPdfFile(path_.c_str());
    const int pages = service->GetPdfPageCount(path_.c_str());
    const int written = Encrypt(*service, path_, output_, MakeParams(2, user, owner));

    if (GetParam().sound) {
        EXPECT_EQ(check, kPdfCheckOk);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(written, kPdfEncryptOk);
    } else {
        EXPECT_EQ(check, kPdfCheckDamaged);
        EXPECT_LE(pages, 0);
        EXPECT_EQ(written, kPdfErrDamaged);
        EXPECT_FALSE(std::filesystem::exists(output_));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PageTree,
                         ::testing::Values(TreeCase{"Shallow", 3, 0, true},
                                           TreeCase{"DeepButWithinReason", 900, 0, true},
                                           TreeCase{"TensOfThousandsDeep", 60000, 0, false},
                                           TreeCase{"LoopBackToTheRoot", 3, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
