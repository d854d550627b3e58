#pragma once

#include "core/controller/core/NavigationCommands.h"
#include "records/Fwd.h"

/// Pushes the simple search, with the names of the query, if there is one, filled in.
class OpenSimpleSearchViewCommand : public OpenViewCommand {
public:
    void execute(const QRetrievePtr& query);
};
