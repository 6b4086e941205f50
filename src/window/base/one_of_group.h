// The bookkeeping that the kit's one-of-N groups (the radio and toggle
// button managers) share.  Each group keeps its own borrowed list of members
// and its active index; these helpers act on the two.  A member's index is
// its place in the list, and it offers GetValue, InternalSetValue and Refresh.
#ifndef WINDOW_BASE_ONE_OF_GROUP_H
#define WINDOW_BASE_ONE_OF_GROUP_H

#include <vector>

namespace one_of_group {

template <class Member>
bool HasIndex(const std::vector<Member*>& members, int index) {
    return index >= 0 && index < static_cast<int>(members.size());
}

// The member at `index`; null outside the list.
template <class Member>
Member* At(const std::vector<Member*>& members, int index) {
    return HasIndex(members, index) ? members[index] : nullptr;
}

template <class Member>
Member* First(const std::vector<Member*>& members) {
    return members.empty() ? nullptr : members.front();
}

template <class Member>
Member* Last(const std::vector<Member*>& members) {
    return members.empty() ? nullptr : members.back();
}

// Takes the first selected member as the active one; no change when none is.
template <class Member>
void Pack(const std::vector<Member*>& members, int& activeIndex) {
    for (int i = 0; i < static_cast<int>(members.size()); ++i)
        if (members[i]->GetValue()) {
            activeIndex = i;
            return;
        }
}

// Clears the active member, then selects the one at `index`; both are
// repainted.  Selecting the active member again leaves it selected.
template <class Member>
void AcceptChange(const std::vector<Member*>& members, int& activeIndex, int index) {
    if (!HasIndex(members, index)) return;
    if (HasIndex(members, activeIndex)) {
        members[activeIndex]->InternalSetValue(false);
        members[activeIndex]->Refresh(true);
    }
    members[index]->InternalSetValue(true);
    activeIndex = index;
    members[index]->Refresh(true);
}

// The member at `index` was unselected from code: when it was the active
// one, the group has no selection any more.
template <class Member>
void AcceptClear(const std::vector<Member*>& members, int& activeIndex, int index) {
    if (!HasIndex(members, index)) return;
    if (activeIndex == index) activeIndex = -1;
    members[index]->Refresh(true);
}

// What a grouped member's SetValue asks of its group: true selects it,
// false leaves the group without a selection when it was the selected one.
// A member outside any group (no group or index -1) only keeps its flag.
template <class Group>
void PassValue(Group* group, int index, bool value) {
    if (!group || index < 0) return;
    if (value)
        group->AcceptStatusChange(index);
    else
        group->AcceptStatusClear(index);
}

}  // namespace one_of_group

#endif
