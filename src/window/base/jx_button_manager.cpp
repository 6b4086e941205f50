/*
 * Groups JxButtons in the order they were added, where each button's index is its position in the
 * list and activeIndex is -1 while nothing is selected. The selection bookkeeping is handed to the
 * shared one_of_group helpers, which FjRadioManager also uses.
 */
#include "window/base/jx_button_manager.h"

#include "window/base/jx_button.h"
#include "window/base/one_of_group.h"

JxButtonManager* JxButtonManager::AddButton(JxButton* button) {
    // A null button is skipped and uses up no index, so count always equals the list length.
    if (!button) return this;
    buttons_.push_back(button);
    // Adding the same button twice lists it twice, and it keeps the later index.
    button->SetButtonIndex(count);
    ++count;
    button->SetButtonManager(this);
    return this;
}

// Call Pack after the buttons are added and their initial values set, so the group adopts the
// selection already present.
void JxButtonManager::Pack() { one_of_group::Pack(buttons_, activeIndex); }

void JxButtonManager::AcceptStatusChange(int index) { one_of_group::AcceptChange(buttons_, activeIndex, index); }

void JxButtonManager::AcceptStatusClear(int index) { one_of_group::AcceptClear(buttons_, activeIndex, index); }

JxButton* JxButtonManager::GetActivedButton() const { return one_of_group::At(buttons_, activeIndex); }

JxButton* JxButtonManager::GetButton(int index) const { return one_of_group::At(buttons_, index); }

JxButton* JxButtonManager::GetFirstButton() const { return one_of_group::First(buttons_); }

JxButton* JxButtonManager::GetLastButton() const { return one_of_group::Last(buttons_); }
