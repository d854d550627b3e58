/*
 * Keeps the indices of the shown items apart from the source, and rebuilds them on each refresh.
 * Without a filter or sort, indices pass straight through.
 */
#include "platform/base/Collection.h"

int compareTexts(const QString& first, const QString& second)
{
    return std::clamp(first.compare(second), -1, 1);
}

int CollectionBase::size() const
{
    return isArranged() ? static_cast<int>(_shown.size()) : sourceSize();
}

int CollectionBase::sourceIndex(int index) const
{
    return isArranged() ? _shown.at(static_cast<std::size_t>(index)) : index;
}

void CollectionBase::refresh()
{
    _shown.clear();
    _watches.clear();
    if (isArranged()) {
        for (int index = 0; index < sourceSize(); ++index) {
            const bool admitted = admits(index);
            if (admitted)
                _shown.push_back(index);
            // Only a changed verdict of the filter causes a refresh.
            _watches.push_back(watch(index, [this, index, admitted] {
                if (admits(index) != admitted)
                    refresh();
            }));
        }
        std::ranges::stable_sort(_shown, [this](int a, int b) { return compare(a, b) < 0; });
    }
    // A follower that has seen revision 5 finds _rewritten at 6 and knows that appending alone
    // will not bring it up to date.
    _rewritten = ++_revision;
    changed();
}

void CollectionBase::appended()
{
    // A filter or a sort may place the item anywhere.
    if (isArranged())
        return refresh();
    ++_revision;
    changed();
}
