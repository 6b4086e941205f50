/*
 * Groups radios in the order they were added, where each radio's index is its position in the list
 * and activeIndex is -1 while nothing is selected. The selection bookkeeping is handed to the
 * shared one_of_group helpers, which JxButtonManager also uses.
 */
#include "window/base/fj_radio_manager.h"

#include "window/base/fj_radio_button.h"
#include "window/base/one_of_group.h"

FjRadioManager* FjRadioManager::AddRadio(FjRadioButton* radio) {
    // A null radio is skipped and uses up no index, so count always equals the list length.
    if (!radio) return this;
    radios_.push_back(radio);
    // Adding the same radio twice lists it twice, and it keeps the later index.
    radio->SetRadioIndex(count);
    ++count;
    radio->SetRadioManager(this);
    return this;
}

// Call Pack after the radios are added and their initial values set, so the group adopts the
// selection already present.
void FjRadioManager::Pack() { one_of_group::Pack(radios_, activeIndex); }

void FjRadioManager::AcceptStatusChange(int index) { one_of_group::AcceptChange(radios_, activeIndex, index); }

void FjRadioManager::AcceptStatusClear(int index) { one_of_group::AcceptClear(radios_, activeIndex, index); }

FjRadioButton* FjRadioManager::GetActivedRadio() const { return one_of_group::At(radios_, activeIndex); }

FjRadioButton* FjRadioManager::GetRadio(int index) const { return one_of_group::At(radios_, index); }

FjRadioButton* FjRadioManager::GetFirstRadio() const { return one_of_group::First(radios_); }

FjRadioButton* FjRadioManager::GetLastRadio() const { return one_of_group::Last(radios_); }
