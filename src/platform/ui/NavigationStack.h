// The screens that a navigator remembers, bottom first.
#pragma once

#include "platform/ui/ViewClass.h"

#include <vector>

struct ViewRecord {
    ViewClass viewClass;
    ViewData data;
    /// The screen, while it exists. It is deleted a turn after its last record lets go of it.
    std::shared_ptr<View> instance;
};
using ViewRecordPtr = std::shared_ptr<ViewRecord>;
using ViewRecords = std::vector<ViewRecordPtr>;

class NavigationStack {
public:
    virtual ~NavigationStack() = default;

    const ViewRecords& records() const { return _records; }
    ViewRecordPtr top() const { return _records.empty() ? nullptr : _records.back(); }

    virtual ViewRecordPtr push(ViewClass viewClass, const ViewData& data);
    /// Returns the record that was removed, if any.
    virtual ViewRecordPtr pop();
    virtual void popToFirst();
    virtual void clear();

private:
    ViewRecords _records;
};
