// Groups FjRadioButtons one-of-N and moves the selection when one of them is
// accepted.  A plain object: the radios belong to their parent windows.
#ifndef WINDOW_BASE_FJ_RADIO_MANAGER_H
#define WINDOW_BASE_FJ_RADIO_MANAGER_H

#include <vector>

class FjRadioButton;

class FjRadioManager {
public:
    FjRadioManager() = default;

    // Appends the radio; its index is the number of radios added before it.
    FjRadioManager* AddRadio(FjRadioButton* radio);
    // Takes the first selected radio as the active one; no change when none is.
    void Pack();
    // Makes the radio at `index` the selected one and repaints the two radios.
    void AcceptStatusChange(int index);
    // The radio at `index` was unselected from code: when it was the
    // selected one, the group has no selection any more.
    void AcceptStatusClear(int index);

    int GetRadioCount() const { return count; }
    int GetActiveIndex() const { return activeIndex; }
    FjRadioButton* GetActivedRadio() const;
    FjRadioButton* GetRadio(int index) const;
    FjRadioButton* GetFirstRadio() const;
    FjRadioButton* GetLastRadio() const;

private:
    int activeIndex = -1;
    std::vector<FjRadioButton*> radios_;
    int count = 0;
};

#endif
