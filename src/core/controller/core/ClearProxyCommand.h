#pragma once

#include "platform/bus/Facade.h"
#include "records/core/IClearable.h"

/// Empties the model of the given name, if there is one and it can be emptied.
class ClearProxyCommand : public Command {
public:
    void execute(const QString& proxyName)
    {
        if (auto* model = facade().retrieveProxy<IClearable>(proxyName))
            model->clear();
    }
};
