// Groups WzRadioButtons one-of-N and moves the selection when one of them
// is clicked.  A plain object: it owns neither the radios (their parent
// window does) nor anything else.
#ifndef WINDOW_BASE_WZ_RADIO_MANAGER_H
#define WINDOW_BASE_WZ_RADIO_MANAGER_H

#include <vector>

class WzRadioButton;

class WzRadioManager {
public:
    WzRadioManager() = default;

    // Appends the radio; its index is its place in the group.
    WzRadioManager* AddRadio(WzRadioButton* radio);
    // Takes the first selected radio as the active one; no change when none is.
    void Pack();
    // Makes the radio at `index` the selected one and repaints the two radios.
    void AcceptStatusChange(int index);

    WzRadioButton* GetActivedRadio() const;
    WzRadioButton* GetRadio(int index) const;
    WzRadioButton* GetFirstRadio() const;
    WzRadioButton* GetLastRadio() const;
    int GetActiveIndex() const { return activeIndex; }
    int GetCount() const { return static_cast<int>(radios_.size()); }

private:
    int activeIndex = -1;
    std::vector<WzRadioButton*> radios_;
};

#endif
