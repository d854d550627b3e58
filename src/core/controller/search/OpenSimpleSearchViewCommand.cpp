#include "core/controller/search/OpenSimpleSearchViewCommand.h"

#include "views/search/SimpleSearchView.h"

void OpenSimpleSearchViewCommand::execute(const QRetrievePtr& query)
{
    push<SimpleSearchViewMini, SimpleSearchViewMaxi>(query);
}
