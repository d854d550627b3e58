#pragma once

#include "core/notifications/DataNotification.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"

/// Holds the slices of the reference lines for as long as the viewer is split by series.
class RLProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"RLProxy"};

    RLProxy() : Proxy(NAME) {}

    const RLDataPtr& rlData() const { return _rlData; }
    void setRlData(const RLDataPtr& slices)
    {
        if (std::exchange(_rlData, slices) != slices)
            sendNotification(DataNotification::RL_DATA_CHANGED, slices, NAME);
    }

    void clear() override { setRlData(nullptr); }

private:
    RLDataPtr _rlData;
};
