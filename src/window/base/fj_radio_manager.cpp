#include "window/base/fj_radio_manager.h"

#include "window/base/fj_radio_button.h"

FjRadioManager* FjRadioManager::AddRadio(FjRadioButton* radio) {
    if (!radio) return this;
    radios_.push_back(radio);
    radio->SetRadioIndex(count);
    ++count;
    radio->SetRadioManager(this);
    return this;
}

void FjRadioManager::Pack() {
    for (int i = 0; i < count; ++i)
        if (radios_[i]->GetValue()) {
            activeIndex = i;
            return;
        }
}

void FjRadioManager::AcceptStatusChange(int index) {
    if (!HasIndex(index)) return;
    if (HasIndex(activeIndex)) {
        radios_[activeIndex]->InternalSetValue(false);
        radios_[activeIndex]->Refresh(true);
    }
    radios_[index]->InternalSetValue(true);
    activeIndex = index;
    radios_[index]->Refresh(true);
}

void FjRadioManager::AcceptStatusClear(int index) {
    if (!HasIndex(index)) return;
    if (activeIndex == index) activeIndex = -1;
    radios_[index]->Refresh(true);
}

FjRadioButton* FjRadioManager::GetActivedRadio() const { return HasIndex(activeIndex) ? radios_[activeIndex] : nullptr; }

FjRadioButton* FjRadioManager::GetRadio(int index) const { return HasIndex(index) ? radios_[index] : nullptr; }

FjRadioButton* FjRadioManager::GetFirstRadio() const { return radios_.empty() ? nullptr : radios_.front(); }

FjRadioButton* FjRadioManager::GetLastRadio() const { return radios_.empty() ? nullptr : radios_.back(); }
