// Sharing, guests and the user search.
#pragma once

#include "World.h"

namespace standin {

/// The form in which most answers describe a user; empty without an account.
QString userElement(const QString& name, const Account* account);

} // namespace standin
