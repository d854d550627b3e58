/*
 * Finds the move model or builds it on demand, which needs the accesses model registered
 * beforehand for its address.
 */
#include "core/facade/IApplicationFacade.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/search/CMoveProxy.h"

CMoveProxy* IApplicationFacade::getCMoveProxy(bool create)
{
    CMoveProxy* queue = retrieveProxy<CMoveProxy>();
    if (queue || !create)
        return queue;
    return registerProxy<CMoveProxy>(CMoveInitOptions{getAccessesProxy()->cMoveAddress()});
}
