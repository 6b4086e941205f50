// list_bench: times adding 1,000 one-page PDFs to a real file list through
// its path list, with the product's probe and repaints (at most every 50 ms)
// as the program does it, and the probe alone for comparison.  Needs a display
// (run it under xvfb-run).  Usage: list_bench [count]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/app_events.h"
#include "app/product_hooks.h"
#include "bench_corpus.h"
#include "job/file_probe.h"
#include "job/path_list.h"
#include "window/main/main_frame_veranth.h"
#include "window/main/select_window_veranth.h"

namespace {

using Clock = std::chrono::steady_clock;

// `count` copies of one small PDF in a fresh folder; the path list of them.
wxString MakeCorpus(const std::filesystem::path& folder, int count) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path first = folder / "file0000.pdf";
    // Only the first file is generated. The others are byte copies of it.
    bench::WriteCorpus({{"file0000.pdf", first.string(), 1, 0, false}});
    // A separator follows every path, the last one included.
    wxString pathList = wxString::FromUTF8(first.string()) + kPathListSeparator;
    for (int i = 1; i < count; ++i) {
        char name[32];
        // Names run file0001, file0002 and so on. Counts past 9999 just give wider numbers.
        std::snprintf(name, sizeof name, "file%04d.pdf", i);
        // Overwriting lets a folder left behind by an earlier run with the same process id be
        // reused.
        std::filesystem::copy_file(first, folder / name, std::filesystem::copy_options::overwrite_existing);
        pathList += wxString::FromUTF8((folder / name).string()) + kPathListSeparator;
    }
    return pathList;
}

SelectWindowVERANTH* MakeList(wxFrame* frame) {
    const wxSize size(745, 560);
    auto* list = new SelectWindowVERANTH(new wxBitmap(size.x, size.y, 24), frame, kIdFileList, wxPoint(15, 3), size,
                                         wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    list->SetDrawProgressColumn(veranthlist::kStatusColumn);
    list->AddTitle("  ", 30, false);
    list->AddTitle("File Name", 200, true);
    list->AddTitle("Size", 100, true);
    list->AddTitle("Total Pages", 100, true);
    // With the list 745 wide, the status column gets 330.
    list->AddTitle("Status", size.x - 415, true);
    // The last three columns are given zero width.
    list->AddTitle("File Path", 0, false);
    list->AddTitle("Password", 0, false);
    list->AddTitle("Item", 0, false);
    list->SetFileProcessCallback(FileFilter);
    return list;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int RunBench(int count) {
    InstallVeranthProductHooks();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("list_bench_" + std::to_string(::getpid()));
    const wxString pathList = MakeCorpus(folder, count);

    auto* frame = new wxFrame(nullptr, kIdMainFrame, "list bench", wxPoint(0, 0), wxSize(800, 600));
    wxTheApp->SetTopWindow(frame);
    SelectWindowVERANTH* list = MakeList(frame);
    frame->Show();
    // Pending events, such as the frame's first paint, are handled here so they do not count
    // towards the add time.
    wxYield();

    const Clock::time_point probeStart = Clock::now();
    // The probe pass runs first, so the timed add reads files that the probe has just read.
    for (const wxString& path : SplitPathList(pathList)) VERANTH_FileFilter(path);
    const double probeOnly = Seconds(Clock::now() - probeStart);

    const Clock::time_point addStart = Clock::now();
    list->AddFiles(pathList);
    const double adding = Seconds(Clock::now() - addStart);

    const int rows = list->GetItemCount();
    std::printf("files: %d, rows added: %d\n", count, rows);
    // For example, 2.5 s over 1000 files prints 2.50 ms per file.
    std::printf("add to list (probe + rows + repaint): %.3f s (%.2f ms per file)\n", adding, adding * 1000 / count);
    std::printf("probe alone: %.3f s (%.2f ms per file)\n", probeOnly, probeOnly * 1000 / count);

    frame->Destroy();
    // Destroy only schedules deletion of the frame. Idle processing carries it out before the
    // toolkit is cleaned up.
    wxTheApp->ProcessIdle();
    std::filesystem::remove_all(folder);
    // The exit status is 1 when the list holds more or fewer rows than files given.
    return rows == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number gives 0 and so reaches the usage message.
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (count <= 0) {
        std::fprintf(stderr, "usage: list_bench [count]\n");
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    // The count is ours: the toolkit's own command-line parser would refuse it.
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: is a display available?\n");
        return 1;
    }
    // Log messages go to stderr. The target that was replaced is deleted.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    int result = 1;
    if (wxTheApp->CallOnInit()) {
        wxGUIEventLoop loop;
        // With the loop active, wxYield and repaints during the benchmark have an event loop to
        // run in.
        wxEventLoopActivator activate(&loop);
        result = RunBench(count);
    }
    // OnExit and cleanup run even when CallOnInit fails.
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
