// pdfms_bench [workdir]
//
// Makes a corpus of PDF files in a fresh folder (under workdir, or the
// system's temporary folder) and prints, per file, the median wall time and
// the peak memory of: the engine encrypting it with AES-128 through its
// table of operations, "qpdf --encrypt ... 128 --use-aes=y", "mutool clean
// -E aes-128" when mutool is installed, and a plain copy of the same bytes
// (written and synced like the engine's output) as the floor.  Every
// measurement runs in a child process of its own: the engine and the copy
// in a forked child of this small program (the engine on a thread of its
// own, as the program runs it), the tools as programs of their own,
// start-up included.  The contenders take turns, one run each per round,
// so that a busy machine slows them alike, and each run starts after a
// sync(), so that none pays for another's writing back; each tool's ratio is the median
// of the per-round ratios engine time / tool time (below 1: the engine is
// faster), and "spread" is how far the engine's runs lie apart
// ((slowest - fastest) / median), a measure of the noise.  Then it times the
// probe (CheckPdfFile, IsPdfEncrypted, GetPdfPageCount on one service) of
// the largest text file.  The corpus is removed at the end.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_corpus.h"
#include "bench_process.h"
#include "pdfms/pdf_ms_service.h"

namespace {

// Throwaway passwords of the benchmark's own outputs.
const char kUser[] = "bench-user";
const char kOwner[] = "bench-owner";
// Short runs are noisier, so small files get more of them.
constexpr int kWarmRuns = 5;
constexpr int kWarmRunsSmallFile = 11;
constexpr uintmax_t kSmallFileBytes = 20 * 1000 * 1000;

// Like the program's callback, it is called for every step and goes on.
int CountProgress(void* context, int, int, int) {
    ++*static_cast<int*>(context);
    return 0;
}

int EncryptOnThisThread(const char* source, const char* output) {
    PdfMSService* service = CreatePdfMSService();
    if (!service) return 2;
    PdfSourceDesc desc{};
    desc.path = source;
    PdfEncryptParams params{};
    params.method = 2;
    params.userPassword = kUser;
    params.ownerPassword = kOwner;
    params.printLevel = 2;
    for (int i = 0; i < 6; ++i) params.permissions[i] = (i != kPdfPermitAccessibility);
    int calls = 0;
    int rc = service->EncryptPdfFile(service, &desc, output, &params, &calls, CountProgress);
    FreePdfMSService(service);
    if (rc != 0) std::fprintf(stderr, "EncryptPdfFile: %d\n", rc);
    return rc == 0 ? 0 : 1;
}

// The program encrypts on a task thread, whose heap is its own.
int EncryptWithEngine(const char* source, const char* output) {
    int rc = 1;
    std::thread worker([&] { rc = EncryptOnThisThread(source, output); });
    worker.join();
    return rc;
}

int CopyBytes(const char* source, const char* output) {
    int in = open(source, O_RDONLY);
    int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) return 1;
    std::vector<char> buffer(1 << 20);
    ssize_t got;
    while ((got = read(in, buffer.data(), buffer.size())) > 0) {
        if (write(out, buffer.data(), size_t(got)) != got) return 1;
    }
    bool ok = got == 0 && fsync(out) == 0;
    ok = close(out) == 0 && ok;
    close(in);
    return ok ? 0 : 1;
}

// One contender: the engine and the copy run as calls in a forked child
// (the way the program calls the engine), the tools as programs.
struct Tool {
    std::string label;
    bench::Measurement (*run)(const std::string& in, const std::string& out);
};

bench::Measurement RunEngine(const std::string& in, const std::string& out) {
    return bench::RunMeasured([&] { return EncryptWithEngine(in.c_str(), out.c_str()); });
}
bench::Measurement RunQpdf(const std::string& in, const std::string& out) {
    return bench::RunMeasured(
        {"qpdf", "--encrypt", kUser, kOwner, "128", "--use-aes=y", "--", in, out});
}
bench::Measurement RunMutool(const std::string& in, const std::string& out) {
    return bench::RunMeasured(
        {"mutool", "clean", "-E", "aes-128", "-U", kUser, "-O", kOwner, in, out});
}
bench::Measurement RunCopy(const std::string& in, const std::string& out) {
    return bench::RunMeasured([&] { return CopyBytes(in.c_str(), out.c_str()); });
}

// What the rounds of one file gave a tool.
struct Outcome {
    bench::Measurement median;
    double spread = 0;       // (slowest - fastest) / median
    double engineRatio = 0;  // median of the rounds' engine time / this tool's time
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Outcome> Summarise(const std::vector<std::vector<bench::Measurement>>& runs) {
    std::vector<Outcome> outcomes(runs.size());
    for (size_t t = 0; t < runs.size(); ++t) {
        Outcome& outcome = outcomes[t];
        outcome.median = bench::Summarise(runs[t]);
        std::vector<double> ratios;
        double fastest = 1e9, slowest = 0;
        for (size_t r = 0; r < runs[t].size(); ++r) {
            fastest = std::min(fastest, runs[t][r].seconds);
            slowest = std::max(slowest, runs[t][r].seconds);
            if (runs[t][r].seconds > 0) ratios.push_back(runs[0][r].seconds / runs[t][r].seconds);
        }
        if (outcome.median.seconds > 0) outcome.spread = (slowest - fastest) / outcome.median.seconds;
        outcome.engineRatio = Median(ratios);
    }
    return outcomes;
}

// Rounds of one run per tool, after one run each to warm the page cache and
// the tools' own files.  Every run starts with nothing left to write back:
// the engine and the copy sync their outputs, the tools do not, and a sync
// can be made to wait for data written before it.
std::vector<Outcome> MeasureFile(const std::vector<Tool>& tools, const bench::CorpusFile& file,
                                 const std::vector<std::string>& outs) {
    for (size_t t = 0; t < tools.size(); ++t) {
        std::filesystem::remove(outs[t]);
        tools[t].run(file.path, outs[t]);
    }
    bool small = std::filesystem::file_size(file.path) < kSmallFileBytes;
    std::vector<std::vector<bench::Measurement>> runs(tools.size());
    for (int i = 0; i < (small ? kWarmRunsSmallFile : kWarmRuns); ++i) {
        for (size_t t = 0; t < tools.size(); ++t) {
            std::filesystem::remove(outs[t]);
            sync();
            runs[t].push_back(tools[t].run(file.path, outs[t]));
        }
    }
    return Summarise(runs);
}

// Every output must open with the user password in pdfinfo; the engine's
// own outputs are also checked fully by "qpdf --check" (slow on large
// images, whose JPEG data it decodes).
bool OutputReadable(const std::string& out, bool encrypted, bool fullCheck) {
    std::vector<std::string> info = {"pdfinfo", out};
    if (encrypted) info = {"pdfinfo", "-upw", kUser, out};
    bool ok = bench::RunMeasured(info).ok;
    if (fullCheck) {
        std::string password = std::string("--password=") + kUser;
        ok = ok && bench::RunMeasured({"qpdf", "--check", password, out}).ok;
    }
    return ok;
}

std::string SizeText(uintmax_t bytes) {
    char text[32];
    if (bytes >= 1000 * 1000) {
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f KB", bytes / 1e3);
    }
    return text;
}

void PrintEngineCell(const Outcome& engine) {
    char cell[64] = "FAILED";
    if (engine.median.ok) {
        std::snprintf(cell, sizeof cell, "%6.3f s %5ld MB %3.0f%%", engine.median.seconds,
                      engine.median.peakKiB / 1024, engine.spread * 100);
    }
    std::printf(" | %-21s", cell);
}

void PrintToolCell(const Outcome& tool) {
    char cell[64] = "FAILED";
    if (tool.median.ok) {
        std::snprintf(cell, sizeof cell, "%6.3f s %5ld MB %5.2f", tool.median.seconds,
                      tool.median.peakKiB / 1024, tool.engineRatio);
    }
    std::printf(" | %-23s", cell);
}

void BenchFile(const bench::CorpusFile& file, const std::vector<Tool>& tools,
               const std::string& folder) {
    std::printf("%-20s %9s", file.name.c_str(),
                SizeText(std::filesystem::file_size(file.path)).c_str());
    std::fflush(stdout);
    std::vector<std::string> outs;
    for (size_t i = 0; i < tools.size(); ++i) {
        outs.push_back(folder + "/out_" + std::to_string(i) + "_" + file.name);
    }
    std::vector<Outcome> outcomes = MeasureFile(tools, file, outs);
    std::string checks;
    for (size_t i = 0; i < tools.size(); ++i) {
        if (i == 0) {
            PrintEngineCell(outcomes[i]);
        } else {
            PrintToolCell(outcomes[i]);
        }
        bool encrypted = tools[i].label != "copy";
        if (outcomes[i].median.ok && !OutputReadable(outs[i], encrypted, i == 0)) {
            checks += " " + tools[i].label;
        }
        std::filesystem::remove(outs[i]);
    }
    std::printf(checks.empty() ? "  outputs ok\n" : "  UNREADABLE:%s\n", checks.c_str());
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void ProbeChild(const bench::CorpusFile& file) {
    std::vector<double> times;
    int check = -99, encrypted = -99, pages = -99;
    for (int i = 0; i < kWarmRuns; ++i) {
        auto start = std::chrono::steady_clock::now();
        PdfMSService* service = CreatePdfMSService();
        check = service->CheckPdfFile(file.path.c_str());
        encrypted = service->IsPdfEncrypted(file.path.c_str());
        pages = service->GetPdfPageCount(file.path.c_str());
        FreePdfMSService(service);
        times.push_back(Seconds(start, std::chrono::steady_clock::now()));
    }
    double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("\nProbe of %s (entries 11, 12, 10 on one service): first %.3f s, median of %d "
                "%.3f s  [check %d, encrypted %d, pages %d]\n",
                file.name.c_str(), first, kWarmRuns, times[times.size() / 2], check, encrypted,
                pages);
}

// Heavy in-process work runs in a forked child, so that the parent, whose
// memory every measured child inherits at fork, stays small.
void RunInChild(void (*work)(std::vector<bench::CorpusFile>&),
                std::vector<bench::CorpusFile>& corpus) {
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        work(corpus);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

std::string MakeWorkFolder(const char* base) {
    std::string parent = base ? base : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(parent);
    std::string pattern = parent + "/pdfms-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

int RunBenchmark(const char* base) {
    std::string folder = MakeWorkFolder(base);
    if (folder.empty()) {
        std::fprintf(stderr, "cannot create a work folder\n");
        return 1;
    }
    std::vector<bench::CorpusFile> corpus = bench::CorpusPlan(folder);
    std::printf("Making the corpus in %s ...\n", folder.c_str());
    RunInChild([](std::vector<bench::CorpusFile>& files) { bench::WriteCorpus(files); }, corpus);
    sync();  // so the corpus's write-back does not slow the first measurements

    std::vector<Tool> tools = {{"engine", RunEngine}, {"qpdf", RunQpdf}};
    bool haveMutool = bench::ProgramAvailable("mutool");
    if (haveMutool) tools.push_back({"mutool", RunMutool});
    tools.push_back({"copy", RunCopy});

    std::printf("\nAES-128, median of %d rounds (%d under %ju MB), the contenders taking turns%s\n",
                kWarmRuns, kWarmRunsSmallFile, kSmallFileBytes / 1000000,
                haveMutool ? "" : " (mutool not installed: skipped)");
    std::printf("engine: time, peak memory, spread of its runs; others: time, peak memory, "
                "engine time / their time\n");
    std::printf("%-20s %9s | %-21s", "file", "size", "engine");
    for (size_t i = 1; i < tools.size(); ++i) std::printf(" | %-23s", tools[i].label.c_str());
    std::printf("\n");
    for (const bench::CorpusFile& file : corpus) BenchFile(file, tools, folder);

    RunInChild([](std::vector<bench::CorpusFile>& files) { ProbeChild(files.front()); }, corpus);
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: %s [workdir]\n", argv[0]);
        return 2;
    }
    return RunBenchmark(argc == 2 ? argv[1] : nullptr);
}
