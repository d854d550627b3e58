// A navigator that never pushes the screen already shown, never pops its last screen, and uses
// screens that ask not to be destroyed again when their class is pushed.
#pragma once

#include "platform/ui/ViewNavigator.h"

/// Its bottom record cannot be popped.
class UncleanableNavigationStack : public NavigationStack {
public:
    ViewRecordPtr pop() override;
};

class EnchancedNavigationStack : public UncleanableNavigationStack {
public:
    ViewRecordPtr push(ViewClass viewClass, const ViewData& data) override;
    ViewRecordPtr pop() override;
    void popToFirst() override;
    void clear() override;
    void clearCache();

private:
    void saveInCache(const ViewRecord& record);

    ViewRecords _cache;
};

class EnchancedViewNavigator : public ViewNavigator {
public:
    EnchancedViewNavigator();

    void pushView(ViewClass viewClass, const ViewData& data = {}) override;
    void popToFirstView() override;
    /// Goes back by pushing the class of the screen below the top again.
    void pushPreviousView(const ViewData& data = {});
    /// Leaves the stack's cache as it is.
    void clearCache() {}
};
