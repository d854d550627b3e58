#include "platform/ui/NavigationStack.h"

ViewRecordPtr NavigationStack::push(ViewClass viewClass, const ViewData& data)
{
    return _records.emplace_back(std::make_shared<ViewRecord>(ViewRecord{viewClass, data, {}}));
}

ViewRecordPtr NavigationStack::pop()
{
    ViewRecordPtr record = top();
    if (record)
        _records.pop_back();
    return record;
}

void NavigationStack::popToFirst()
{
    if (_records.size() > 1)
        _records.resize(1);
}

void NavigationStack::clear()
{
    _records.clear();
}
