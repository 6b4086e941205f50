#include "window/base/wz_radio_manager.h"

#include "window/base/wz_radio_button.h"

WzRadioManager* WzRadioManager::AddRadio(WzRadioButton* radio) {
    if (!radio) return this;
    radio->SetRadioIndex(GetCount());
    radio->SetRadioManager(this);
    radios_.push_back(radio);
    return this;
}

void WzRadioManager::Pack() {
    for (int i = 0; i < GetCount(); ++i)
        if (radios_[i]->GetValue()) {
            activeIndex = i;
            return;
        }
}

void WzRadioManager::AcceptStatusChange(int index) {
    if (!HasIndex(index)) return;
    if (HasIndex(activeIndex)) {
        radios_[activeIndex]->InternalSetValue(false);
        radios_[activeIndex]->Refresh(true);
    }
    radios_[index]->InternalSetValue(true);
    activeIndex = index;
    radios_[index]->Refresh(true);
}

WzRadioButton* WzRadioManager::GetActivedRadio() const { return HasIndex(activeIndex) ? radios_[activeIndex] : nullptr; }

WzRadioButton* WzRadioManager::GetRadio(int index) const { return HasIndex(index) ? radios_[index] : nullptr; }

WzRadioButton* WzRadioManager::GetFirstRadio() const { return radios_.empty() ? nullptr : radios_.front(); }

WzRadioButton* WzRadioManager::GetLastRadio() const { return radios_.empty() ? nullptr : radios_.back(); }
