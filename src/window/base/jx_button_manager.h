// Groups JxButtons one-of-N and moves the selection when one of them is
// accepted.  A plain object: the buttons belong to their parent windows.
#ifndef WINDOW_BASE_JX_BUTTON_MANAGER_H
#define WINDOW_BASE_JX_BUTTON_MANAGER_H

#include <vector>

class JxButton;

class JxButtonManager {
public:
    JxButtonManager() = default;

    // Appends the button; its index is the number of buttons added before it.
    JxButtonManager* AddButton(JxButton* button);
    // Takes the first selected button as the active one; no change when none is.
    void Pack();
    // Makes the button at `index` the selected one and repaints the two buttons.
    void AcceptStatusChange(int index);
    // The button at `index` was unselected from code: when it was the
    // selected one, the group has no selection any more.
    void AcceptStatusClear(int index);

    int GetButtonCount() const { return count; }
    int GetActiveIndex() const { return activeIndex; }
    JxButton* GetActivedButton() const;
    JxButton* GetButton(int index) const;
    JxButton* GetFirstButton() const;
    JxButton* GetLastButton() const;

private:
    int activeIndex = -1;
    std::vector<JxButton*> buttons_;
    int count = 0;
};

#endif
