// What the edit and delete screens are told about their group, through the `TempProxy`.
#pragma once

#include "core/model/core/TempProxy.h"
#include "records/Fwd.h"

/// Under `TempDataField::EDIT_GROUP_VIEW_DATA`, or the type of a first-generation edit screen.
struct EditGroupViewData {
    QString groupId;
};

/// Under the type of the delete screen.
struct DeleteGroupViewData {
    GroupPtr groupInfo;
};

/// The entry that bears the screen's type as its name.
template <class Data, class Screen>
inline constexpr TempKey<Data> TEMP_OF{Screen::TYPE};

/// Each opens the screen of the device's layout, and does nothing unless the user may change the
/// group.
namespace GroupNavigation {
void pushEditScreen(const GroupPtr& group);
void pushDeleteScreen(const GroupPtr& group);
} // namespace GroupNavigation
