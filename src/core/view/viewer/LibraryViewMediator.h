#pragma once

#include "core/view/core/ViewMediatorBase.h"

class SeriesRowsBinding;

/// The base of the mediators whose screens show the study library: the viewers, and the phone's
/// lists of studies and series.
class LibraryViewMediator : public ViewMediatorBase {
public:
    /// Switches to the demo session, or to the user's own with a DataMode.
    static void chooseStudyMode(const QString& mode);

protected:
    using ViewMediatorBase::ViewMediatorBase;

    static QString activeKey();

    /// For what someone who follows a presenter may not do.
    template <class Data, class Function>
    void onUnlessFollowing(Event<Data> event, Function handler)
    {
        on(view(), event, [handler](const Data& data, const QString& info) mutable {
            if (!followsPresenter())
                deliverTo(handler, data, info);
        });
    }

    /// Loading, stopping, deleting and checking a move, which mean the same in every list.
    void passOnRowRequests();
    void followSeries(SeriesRowsBinding& rows);

private:
    static bool followsPresenter();
};
