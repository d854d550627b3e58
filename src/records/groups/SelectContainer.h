#pragma once

#include "platform/base/Observable.h"
#include "records/Fwd.h"

/// A study that a picker offers, with its tick.
class SelectContainer : public Observable {
public:
    explicit SelectContainer(StudyPtr study, bool isTicked = false)
        : dataObject(this, std::move(study)), selected(this, isTicked)
    {
    }

    Observed<StudyPtr> dataObject;
    Observed<bool> selected;
};

using SelectContainerPtr = std::shared_ptr<SelectContainer>;
