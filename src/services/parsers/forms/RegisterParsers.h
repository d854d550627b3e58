// The two answers of a sign-up.
#pragma once

#include "platform/base/Xml.h"
#include "records/forms/RegisterFormItemInfo.h"

namespace RegisterInformationParser {
/// Drops the inputs that have no name or are of an unknown type.
RegisterFormItems parse(const Xml& answer);
} // namespace RegisterInformationParser

/// An empty message counts as none, but an empty list of errors counts.
namespace RegisterSubmitInformationRarser {
std::optional<QString> getRegisterError(const Xml& answer);
std::optional<QString> getRegisterSuccess(const Xml& answer);
std::optional<std::vector<FormError>> getFormErrorsList(const Xml& answer);
} // namespace RegisterSubmitInformationRarser
