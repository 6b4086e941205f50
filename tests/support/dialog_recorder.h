// Captures the modal dialogs a test makes the program show (message boxes,
// confirmations, file and folder dialogs) through the toolkit's modal hook:
// each is recorded and answered at once without being shown, so a GUI test
// never waits for a user.
#ifndef TESTS_SUPPORT_DIALOG_RECORDER_H
#define TESTS_SUPPORT_DIALOG_RECORDER_H

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <wx/modalhook.h>

namespace guitest {

struct RecordedDialog {
    std::string className;  // "wxMessageDialog", "wxFileDialog", ...
    std::string message;    // a message dialog's text, else empty
    std::string caption;    // the dialog's title
    long style = 0;         // a message dialog's style, else 0
    bool hasParent = false;
};

class DialogRecorder : public wxModalDialogHook {
public:
    // Every dialog is answered with `defaultAnswer` unless an answer was
    // queued with Answer().
    explicit DialogRecorder(int defaultAnswer = wxID_OK);
    ~DialogRecorder() override;

    // The next dialog shown gets this answer (first in, first out).
    DialogRecorder& Answer(int answer);
    // Called with the dialog before it is answered, e.g. to fill in a file
    // or folder dialog's choice.
    DialogRecorder& OnDialog(std::function<void(wxDialog*)> hook);

    const std::vector<RecordedDialog>& Dialogs() const { return dialogs_; }
    std::vector<std::string> Messages() const;
    void Clear() { dialogs_.clear(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    int defaultAnswer_;
    std::deque<int> answers_;
    std::function<void(wxDialog*)> hook_;
    std::vector<RecordedDialog> dialogs_;
};

}  // namespace guitest

#endif
