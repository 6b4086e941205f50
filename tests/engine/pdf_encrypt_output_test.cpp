// How EncryptPdfFile treats the output file and the progress callback: the
// output appears only complete, an abort or a failed write leaves neither a
// partial file nor a temporary one, and an earlier output is kept until a
// complete new one replaces it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

#include <filesystem>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "engine/engine_test_support.h"
#include "support/external_reader.h"
#include "support/pdf_fixtures.h"

namespace {

using enginetest::Encrypt;
using enginetest::ListFolder;
using enginetest::MakeParams;
using enginetest::ReadBytes;

const std::string kUser = "user-secret";
const std::string kOwner = "owner-secret";
const std::string kEarlierOutput = "an earlier run's output\n";
// The test folder's whole content once a call has ended, hidden files included.
const std::vector<std::string> kSourceAndOutput = {"book.pdf", "book_encryption.pdf"};

// Records every progress call and answers -2 from the call numbered abortAt.
struct ProgressLog {
    int abortAt = -1;
    std::vector<std::pair<int, int>> calls;

    static int Callback(void* context, int done, int total, int) {
        auto* log = static_cast<ProgressLog*>(context);
        log->calls.emplace_back(done, total);
        return static_cast<int>(log->calls.size()) - 1 == log->abortAt ? -2 : 0;
    }
};

class OutputFile : public ::testing::Test {
protected:
    fixtures::TempDir dir_;
    std::string source_ = dir_.File("book.pdf");
    std::string output_ = dir_.File("book_encryption.pdf");
    enginetest::Service service_ = enginetest::MakeService();
    PdfEncryptParams params_ = MakeParams(2, kUser, kOwner);

    void SetUp() override { fixtures::WritePlainPdf(source_, 300); }

    int EncryptWith(ProgressLog& log) {
        return Encrypt(*service_, source_, output_, params_, &log, &ProgressLog::Callback);
    }
};

TEST_F(OutputFile, ProgressRisesToTotalAndTheOutputIsReadable) {
    ProgressLog log;
    ASSERT_EQ(EncryptWith(log), 0);

    ASSERT_GE(log.calls.size(), 2u);
    int previous = -1;
    for (const auto& [done, total] : log.calls) {
        EXPECT_GT(total, 0);
        EXPECT_LE(done, total);
        EXPECT_GT(done, previous);
        previous = done;
    }
    EXPECT_EQ(log.calls.back().first, log.calls.back().second);
    EXPECT_EQ(reader::QpdfCheck(output_, kUser), 0);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

TEST_F(OutputFile, CompleteOutputGetsTheUsualFileMode) {
    ASSERT_EQ(Encrypt(*service_, source_, output_, params_), 0);
    mode_t mask = umask(0);
    umask(mask);
    struct stat info;
    ASSERT_EQ(stat(output_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(OutputFile, ReplacesAnEarlierOutputOnlyWhenComplete) {
    fixtures::WriteTextFile(output_, kEarlierOutput);
    ASSERT_EQ(Encrypt(*service_, source_, output_, params_), 0);
    EXPECT_EQ(reader::QpdfCheck(output_, kUser), 0);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

// Abort at the first call, in the middle, and at the final done == total.
class AbortedOutput : public OutputFile, public ::testing::WithParamInterface<int> {};

TEST_P(AbortedOutput, AbortLeavesNoTemporaryAndKeepsTheEarlierOutput) {
    fixtures::WriteTextFile(output_, kEarlierOutput);
    ProgressLog probe;
    ASSERT_EQ(EncryptWith(probe), 0);
    int calls = static_cast<int>(probe.calls.size());
    fixtures::WriteTextFile(output_, kEarlierOutput);

    ProgressLog log;
    int abortAt = GetParam() >= 0 ? GetParam() * (calls - 1) / 2 : calls - 1;
    log.abortAt = abortAt;
    EXPECT_EQ(EncryptWith(log), kPdfErrAborted);
    EXPECT_EQ(static_cast<int>(log.calls.size()), abortAt + 1) << "no call after the abort";
    EXPECT_EQ(ReadBytes(output_), kEarlierOutput);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

// 0: first call; 1: the middle call; -1: the last call.
INSTANTIATE_TEST_SUITE_P(Points, AbortedOutput, ::testing::Values(0, 1, -1),
                         [](const auto& info) {
                             return std::string(info.param == 0   ? "AtFirstCall"
                                                : info.param == 1 ? "MidWay"
                                                                  : "AtCompletion");
                         });

TEST_F(OutputFile, MissingOutputFolderFailsAndCreatesNothing) {
    std::string missing = dir_.File("gone") + "/book_encryption.pdf";
    ProgressLog log;
    EXPECT_EQ(Encrypt(*service_, source_, missing, params_, &log, &ProgressLog::Callback),
              kPdfErrWrite);
    EXPECT_EQ(ListFolder(dir_.path()), std::vector<std::string>{"book.pdf"});
}

TEST_F(OutputFile, OutputPathThatIsAFolderFailsAndLeavesNoTemporary) {
    std::filesystem::create_directory(output_);
    EXPECT_EQ(Encrypt(*service_, source_, output_, params_), kPdfErrWrite);
    EXPECT_TRUE(std::filesystem::is_directory(output_));
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

// A disk that fills up: the file size limit makes write() fail part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(OutputFile, FailedWriteLeavesNothingAndKeepsTheEarlierOutput) {
    fixtures::WriteTextFile(output_, kEarlierOutput);
    ASSERT_GT(std::filesystem::file_size(source_), 64u * 1024);
    int result;
    {
        FileSizeLimit limit(64 * 1024);
        result = Encrypt(*service_, source_, output_, params_);
    }
    EXPECT_EQ(result, kPdfErrWrite);
    EXPECT_EQ(ReadBytes(output_), kEarlierOutput);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

// ---- The output's permissions.

class OutputMode : public OutputFile, public ::testing::WithParamInterface<mode_t> {};

// The owner can always read and replace the output; group and others get
// no more than the source gives them.  (Root reads a 0000 source all the same.)
TEST_P(OutputMode, OwnerMayReadAndWriteItOthersNoMoreThanTheSource) {
    ASSERT_EQ(chmod(source_.c_str(), GetParam()), 0);
    ASSERT_EQ(Encrypt(*service_, source_, output_, params_), 0);
    mode_t mask = umask(0);
    umask(mask);
    struct stat info;
    ASSERT_EQ(stat(output_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600 | (GetParam() & 0066 & ~mask));
}

INSTANTIATE_TEST_SUITE_P(SourceModes, OutputMode,
                         ::testing::Values(0600, 0640, 0644, 0666, 0755, 0444, 0400, 0000, 0044),
                         [](const auto& info) { return "Mode0" + std::to_string(info.param / 64) +
                                                       std::to_string(info.param / 8 % 8) +
                                                       std::to_string(info.param % 8); });

// ---- An earlier output the user made read-only, before or during the write.

class ReadOnlyEarlierOutput : public OutputFile, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyEarlierOutput, IsRefusedAndKept) {
    fixtures::WriteTextFile(output_, kEarlierOutput);
    const bool duringTheWrite = GetParam();
    if (!duringTheWrite) {
        ASSERT_EQ(chmod(output_.c_str(), 0444), 0);
    }
    struct Context {
        std::string output;
        bool protect;
    } context{output_, duringTheWrite};
    auto protect = [](void* c, int done, int, int) {
        auto* ctx = static_cast<Context*>(c);
        if (ctx->protect && done > 0) chmod(ctx->output.c_str(), 0444);
        return 0;
    };

    EXPECT_EQ(Encrypt(*service_, source_, output_, params_, &context, protect), kPdfErrOutputReadOnly);
    EXPECT_EQ(ReadBytes(output_), kEarlierOutput);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

INSTANTIATE_TEST_SUITE_P(When, ReadOnlyEarlierOutput, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "DuringTheWrite" : "BeforeTheRun"); });

// A read-only source gives an output its owner can replace: encrypting it
// again with another password succeeds.  Only an output the user protected
// afterwards is kept.
TEST_F(OutputFile, AReadOnlySourceCanBeEncryptedAgainUntilTheUserProtectsTheOutput) {
    ASSERT_EQ(chmod(source_.c_str(), 0444), 0);
    ASSERT_EQ(Encrypt(*service_, source_, output_, params_), 0);

    const std::string second = "second-user-secret";
    const PdfEncryptParams secondParams = MakeParams(2, second, kOwner);
    ASSERT_EQ(Encrypt(*service_, source_, output_, secondParams), 0);
    EXPECT_EQ(reader::PdfinfoWithUserPassword(output_, second), 0);
    EXPECT_EQ(reader::QpdfCheck(output_, second), 0);
    EXPECT_NE(reader::PdfinfoWithUserPassword(output_, kUser), 0) << "the first password no longer opens it";
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);

    ASSERT_EQ(chmod(output_.c_str(), 0444), 0);
    const std::string kept = ReadBytes(output_);
    EXPECT_EQ(Encrypt(*service_, source_, output_, params_), kPdfErrOutputReadOnly);
    EXPECT_EQ(ReadBytes(output_), kept);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

// ---- A source that changes while it is written.

// One page whose content stream is `bytes` of incompressible data, stored
// as it is, so the file is about that large.
void WriteLargePdf(const std::string& path, size_t bytes) {
    QPDF pdf;
    pdf.emptyPDF();
    std::string data(bytes, '\0');
    uint32_t state = 12345;
    for (char& c : data) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, data));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(false);
    writer.write();
}

// One page drawn by about `bytes` of small content streams (a kilobyte each),
// written by hand because qpdf takes long to make tens of thousands of
// objects.  Cut short while its many objects are still being read, such a
// file must fail the call cleanly, never crash it.
void WriteDenseLargePdf(const std::string& path, size_t bytes) {
    const std::string line = "BT /F1 12 Tf 72 720 Td (A line of ordinary text on a page.) Tj ET\n";
    std::string content;
    while (content.size() < 1000) content += line;
    const std::string stream =
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream";
    const size_t streams = bytes / (stream.size() + 20);
    std::string contents = "[";
    for (size_t i = 0; i < streams; ++i) contents += " " + std::to_string(i + 4) + " 0 R";
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + contents + " ] >>"};
    objects.resize(3 + streams, stream);
    fixtures::WriteTextFile(path, enginetest::HandWrittenPdf(objects));
}

struct ChangeCase {
    const char* name;
    size_t largeBytes;  // 0: the 300-page source of the fixture
    bool dense;         // the large source holds many small objects, not one big one
    bool replace;       // replaced by another file instead of cut short
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SourceChangedDuringWrite : public OutputFile, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SourceChangedDuringWrite, FailsAndKeepsTheEarlierOutput) {
    if (GetParam().largeBytes > 0) {
        auto write = GetParam().dense ? WriteDenseLargePdf : WriteLargePdf;
        write(source_, GetParam().largeBytes);
    }
    fixtures::WriteTextFile(output_, kEarlierOutput);
    struct Context {
        std::string source;
        bool replace;
        bool done = false;
    } context{source_, GetParam().replace};
    auto change = [](void* c, int, int, int) {
        auto* ctx = static_cast<Context*>(c);
        if (ctx->done) return 0;
        ctx->done = true;
        if (ctx->replace) {
            fixtures::WritePlainPdf(ctx->source + ".new", 1);
            std::filesystem::rename(ctx->source + ".new", ctx->source);
        } else {
            std::filesystem::resize_file(ctx->source, std::filesystem::file_size(ctx->source) / 3);
        }
        return 0;
    };

    EXPECT_EQ(Encrypt(*service_, source_, output_, params_, &context, change), kPdfErrSourceChanged);
    EXPECT_EQ(ReadBytes(output_), kEarlierOutput);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

INSTANTIATE_TEST_SUITE_P(Changes, SourceChangedDuringWrite,
                         ::testing::Values(ChangeCase{"CutShort", 0, false, false},
                                           ChangeCase{"LargeCutShort", 40u << 20, false, false},
                                           ChangeCase{"LargeOfSmallObjectsCutShort", 40u << 20, true, false},
                                           ChangeCase{"ReplacedByAnotherFile", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A process killed in mid-write.

TEST_F(OutputFile, ProcessKilledMidWriteLeavesNothingBehind) {
    fixtures::WriteTextFile(output_, kEarlierOutput);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto die = [](void*, int done, int, int) {
            if (done >= 10) raise(SIGKILL);
            return 0;
        };
        Encrypt(*service_, source_, output_, params_, nullptr, die);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to die in mid-write";
    EXPECT_EQ(ReadBytes(output_), kEarlierOutput);
    EXPECT_EQ(ListFolder(dir_.path()), kSourceAndOutput);
}

}  // namespace
