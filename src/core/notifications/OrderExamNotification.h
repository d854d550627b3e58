// The order-exam form.
#pragma once

#include "platform/base/Xml.h"
#include "platform/bus/Notification.h"
#include "records/Fwd.h"

namespace OrderExamNotification {
/// Type: the operation.
inline constexpr Notification<QString> OE_STATUS_CHANGED{"oeDataStatusChanged"};

inline constexpr Notification<> LOAD_OE_FORM{"loadOEForm"};
inline constexpr Notification<WFWrapperPtr> SUBMIT_OE_FORM{"submir OEForm"};
inline constexpr Notification<QString> SUBMIT_OE_FORM_AS_JSON{"submitOEFormAsJSON"};
inline constexpr Notification<> REPEAT_LAST_OE_OPERATION{"repeatLastOEOperation"};
inline constexpr Notification<WFWrapperPtr> OE_FORM_WRAPPER_CHANGED{"oeFormWrapperChanged"};
inline constexpr Notification<int> OE_FORM_SELECTED_INDEX_CHANGED{"oeFormSelectedIndexChanged"};
inline constexpr Notification<Xml> UPDATE_FORM_WRAPPER_FROM_SOURCE{"updateFormWrapperFromSource"};
inline constexpr Notification<int> CHANGE_FORM_SELECTED_INDEX{"changeFormSelectedIndex"};
inline constexpr Notification<> RESET_OE_FORM_WRAPPER{"resetOEWrapperCommand"};
inline constexpr Notification<> CLOSE_CDS_SESSION{"closeCDSSession"};
inline constexpr Notification<> CLOSE_OE_SESSION{"closeOESession"};
} // namespace OrderExamNotification
