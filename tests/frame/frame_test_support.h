// Shared pieces of the main window tests: clean process-wide state with a
// per-user folder, settings and option file of the test's own, and the
// product frame built as start-up builds it.
#ifndef TESTS_FRAME_FRAME_TEST_SUPPORT_H
#define TESTS_FRAME_FRAME_TEST_SUPPORT_H

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "support/pdf_fixtures.h"
#include "window/main/main_frame_veranth.h"

namespace frametest {

std::string Utf8(const wxString& text);

// Pumps the event loop until `done` or the timeout; true when done.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 20000);

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The option file's entries: help, support, update base, product page.
    void WriteOptionFile(const std::string& help, const std::string& support, const std::string& updateBase,
                         const std::string& product);
    // Builds the frame as start-up does and makes it the shown top window.
    MainFrameVERANTH* MakeFrame();
    bool FrameGone() const { return !frameRef_; }

    template <typename T>
    T* Child(int id) const {
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, frame_));
    }

    std::unique_ptr<fixtures::TempDir> home_;
    MainFrameVERANTH* frame_ = nullptr;
    wxWeakRef<wxFrame> frameRef_;
};

void ResetRunGlobals();

}  // namespace frametest

#endif
