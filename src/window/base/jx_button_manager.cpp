#include "window/base/jx_button_manager.h"

#include "window/base/jx_button.h"

JxButtonManager* JxButtonManager::AddButton(JxButton* button) {
    if (!button) return this;
    buttons_.push_back(button);
    button->SetButtonIndex(count);
    ++count;
    button->SetButtonManager(this);
    return this;
}

void JxButtonManager::Pack() {
    for (int i = 0; i < count; ++i)
        if (buttons_[i]->GetValue()) {
            activeIndex = i;
            return;
        }
}

void JxButtonManager::AcceptStatusChange(int index) {
    if (!HasIndex(index)) return;
    if (HasIndex(activeIndex)) {
        buttons_[activeIndex]->InternalSetValue(false);
        buttons_[activeIndex]->Refresh(true);
    }
    buttons_[index]->InternalSetValue(true);
    activeIndex = index;
    buttons_[index]->Refresh(true);
}

void JxButtonManager::AcceptStatusClear(int index) {
    if (!HasIndex(index)) return;
    if (activeIndex == index) activeIndex = -1;
    buttons_[index]->Refresh(true);
}

JxButton* JxButtonManager::GetActivedButton() const { return HasIndex(activeIndex) ? buttons_[activeIndex] : nullptr; }

JxButton* JxButtonManager::GetButton(int index) const { return HasIndex(index) ? buttons_[index] : nullptr; }

JxButton* JxButtonManager::GetFirstButton() const { return buttons_.empty() ? nullptr : buttons_.front(); }

JxButton* JxButtonManager::GetLastButton() const { return buttons_.empty() ? nullptr : buttons_.back(); }
