#pragma once

#include "platform/base/Timer.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"

#include <map>

/// Has the study list requested again while the server is still importing some of its studies.
class StudyCMoveStatusProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"StudyCMoveStatusProxy"};

    StudyCMoveStatusProxy() : Proxy(NAME) {}

    static constexpr int updateDelay() { return 5000; }

    /// Asks for one reload after the delay, unless one is due already.
    void addStudyListToMonitoring(const QString& dataMode);
    void removeStudyListFromMonitoring(const QString& dataMode) { _timers.erase(dataMode); }
    void clear() override { _timers.clear(); }

private:
    std::map<QString, Timer> _timers;
};
