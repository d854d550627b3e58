// What the user can choose on the my-patients screens, and what of it is kept between visits.
#pragma once

#include "platform/base/Word.h"
#include "records/Fwd.h"
#include "records/core/OpenViewData.h"

#include <QString>

#include <array>

/// Which of its two activities a screen showed last.
namespace MyImportAction {
inline constexpr Word FIND{"find"};
inline constexpr Word MOVE{"move"};
} // namespace MyImportAction

enum class ListKind { None, Completed, Scheduled };

struct ListInterval;

/// A `ContentType` word taken apart.
struct ListContent {
    static ListContent of(const QString& contentType);
    /// Without a list, the word of a menu.
    QString contentType() const;
    SchedulingRequestPtr request(const ListInterval& interval) const;

    ListKind kind = ListKind::None;
    bool group = false;
};

/// One of the six periods for which patients can be listed.
struct ListInterval {
    static const std::array<ListInterval, 6> ALL;
    /// Any other value gives one of no kind.
    static ListInterval of(const QString& value);

    ListKind kind = ListKind::None;
    Word value = {};
    Word caption = {};
    Word dateRange = {};
};

struct MyPatientsViewData {
    QString sort = {};
    QString mpListRPFilter = {};
    QString mpListGFilter = {};
    QString contentType = {};
    QString completedMenuSelection = {};
    QString scheduledMenuSelection = {};
};

struct MyGroupViewData : MyPatientsViewData {};

struct OpenMyPatientsViewInstruction : OpenViewInstruction {
    QString timeInterval = {};
    QString contentType = {};
};
