/*
 * A modal hook that, while the object lives, records each dialog's class, title, parent and
 * message details and returns an answer without showing it: queued answers first, in order, then
 * the default.
 */
#include "support/dialog_recorder.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

namespace guitest {

// Registering here and unregistering in the destructor ties the hook to the object's lifetime.
DialogRecorder::DialogRecorder(int defaultAnswer) : defaultAnswer_(defaultAnswer) { Register(); }

DialogRecorder::~DialogRecorder() { Unregister(); }

DialogRecorder& DialogRecorder::Answer(int answer) {
    answers_.push_back(answer);
    return *this;
}

DialogRecorder& DialogRecorder::OnDialog(std::function<void(wxDialog*)> hook) {
    hook_ = std::move(hook);
    return *this;
}

std::vector<std::string> DialogRecorder::Messages() const {
    std::vector<std::string> messages;
    // Dialogs that are not message dialogs add an empty string.
    for (const auto& d : dialogs_) messages.push_back(d.message);
    return messages;
}

int DialogRecorder::Enter(wxDialog* dialog) {
    RecordedDialog record;
    record.className = std::string(wxString(dialog->GetClassInfo()->GetClassName()).utf8_str());
    record.caption = std::string(dialog->GetTitle().utf8_str());
    record.hasParent = dialog->GetParent() != nullptr;
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        record.message = std::string(box->GetMessage().utf8_str());
        record.style = box->GetMessageDialogStyle();
    }
    dialogs_.push_back(record);
    // The hook runs before an answer is chosen, while the dialog can still be filled in.
    if (hook_) hook_(dialog);
    if (answers_.empty()) return defaultAnswer_;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace guitest
