/*
 * Keeps view instances for reuse when their records leave the navigation stack. A push looks for
 * an instance of the class on the stack, then in the cache, and shares it with the new record.
 * Popping hands an instance whose policy is Never to the remaining records of its class or else to
 * the cache, which clear() empties.
 */
#include "platform/ui/EnchancedViewNavigator.h"

namespace {

bool needsCaching(const ViewRecord& record)
{
    return record.instance && record.instance->destructionPolicy() == DestructionPolicy::Never;
}

ViewRecords::const_iterator findInstance(const ViewRecords& records, const ViewClass& viewClass)
{
    return std::ranges::find_if(records, [&](const ViewRecordPtr& record) {
        return viewClass.isInstance(record->instance.get());
    });
}

} // namespace

ViewRecordPtr UncleanableNavigationStack::pop()
{
    // The last record stays on the stack; callers get null instead.
    return records().size() >= 2 ? NavigationStack::pop() : nullptr;
}

ViewRecordPtr EnchancedNavigationStack::push(ViewClass viewClass, const ViewData& data)
{
    ViewRecordPtr match;
    if (const auto live = findInstance(records(), viewClass); live != records().end()) {
        match = *live;
    } else if (const auto cached = findInstance(_cache, viewClass); cached != _cache.end()) {
        // The copied pointer keeps the record alive after it is erased from the cache.
        match = *cached;
        _cache.erase(cached);
    }
    ViewRecordPtr record = NavigationStack::push(match ? match->viewClass : viewClass, data);
    if (match)
        record->instance = match->instance;
    return record;
}

ViewRecordPtr EnchancedNavigationStack::pop()
{
    ViewRecordPtr popped = UncleanableNavigationStack::pop();
    if (!popped || !needsCaching(*popped))
        return popped;
    bool stillOnStack = false;
    // With Home, Detail, Home on the stack, popping the upper Home leaves its instance with the
    // lower one, and nothing is cached.
    for (const ViewRecordPtr& record : records()) {
        if (record->viewClass == popped->viewClass) {
            record->instance = popped->instance;
            stillOnStack = true;
        }
    }
    if (!stillOnStack)
        saveInCache(*popped);
    return popped;
}

void EnchancedNavigationStack::popToFirst()
{
    // Instances are saved before the base drops their records. The first record stays, so the loop
    // starts at 1.
    for (size_t i = 1; i < records().size(); ++i) {
        if (needsCaching(*records()[i]))
            saveInCache(*records()[i]);
    }
    NavigationStack::popToFirst();
}

void EnchancedNavigationStack::clear()
{
    NavigationStack::clear();
    clearCache();
}

void EnchancedNavigationStack::clearCache()
{
    _cache.clear();
}

void EnchancedNavigationStack::saveInCache(const ViewRecord& record)
{
    // The cache holds one record for a class, so a later instance replaces the earlier one.
    if (const auto cached = findInstance(_cache, record.viewClass); cached != _cache.end())
        (*cached)->instance = record.instance;
    else
        _cache.push_back(std::make_shared<ViewRecord>(record));
}

EnchancedViewNavigator::EnchancedViewNavigator()
    : ViewNavigator(std::make_unique<EnchancedNavigationStack>())
{
}

void EnchancedViewNavigator::pushView(ViewClass viewClass, const ViewData& data)
{
    if (viewClass && !viewClass.isInstance(activeView()))
        ViewNavigator::pushView(viewClass, data);
}

void EnchancedViewNavigator::popToFirstView()
{
    // Records can share an instance, so the top of a longer stack may already show the first view.
    // The stack then stays as it is.
    const bool showsFirst =
        activeView() && length() > 1 && activeView() == stack().records().front()->instance.get();
    if (!showsFirst)
        ViewNavigator::popToFirstView();
}

void EnchancedViewNavigator::pushPreviousView(const ViewData& data)
{
    // This goes forward, not back: Home, Detail becomes Home, Detail, Home.
    if (length() >= 2)
        pushView(stack().records()[size_t(length() - 2)]->viewClass, data);
}
