/*
 * Holds radio buttons in the order they were added, plus the active index, and hands selection and
 * lookup to the one_of_group helpers, which read or change activeIndex.
 */
#include "window/base/wz_radio_manager.h"

#include "window/base/one_of_group.h"
#include "window/base/wz_radio_button.h"

WzRadioManager* WzRadioManager::AddRadio(WzRadioButton* radio) {
    if (!radio) return this;
    // Read before push_back, so the first radio added gets 0 and the third gets 2; a null radio
    // gets no index.
    radio->SetRadioIndex(GetCount());
    radio->SetRadioManager(this);
    radios_.push_back(radio);
    return this;
}

void WzRadioManager::Pack() { one_of_group::Pack(radios_, activeIndex); }

void WzRadioManager::AcceptStatusChange(int index) { one_of_group::AcceptChange(radios_, activeIndex, index); }

WzRadioButton* WzRadioManager::GetActivedRadio() const { return one_of_group::At(radios_, activeIndex); }

WzRadioButton* WzRadioManager::GetRadio(int index) const { return one_of_group::At(radios_, index); }

WzRadioButton* WzRadioManager::GetFirstRadio() const { return one_of_group::First(radios_); }

WzRadioButton* WzRadioManager::GetLastRadio() const { return one_of_group::Last(radios_); }
