// Finds an item of a collection by one property:
//     Search::findItemIndexInIListByProperty(series, &SeriesInfo::id, seriesID)
#pragma once

#include "platform/base/Collection.h"

namespace Search {
/// The index of the first match, or -1.
template <class T, class Property, class Value>
int findItemIndexInIListByProperty(const CollectionPtr<T>& list, Property property,
                                   const Value& value)
{
    const auto matches = [&](const T& item) { return std::invoke(property, item) == value; };
    return list ? list->indexWhere(matches) : -1;
}

/// The first match, or a null item.
template <class T, class Property, class Value>
T findItemInIListByProperty(const CollectionPtr<T>& list, Property property, const Value& value)
{
    const int index = findItemIndexInIListByProperty(list, property, value);
    return index < 0 ? T() : list->at(index);
}
} // namespace Search
