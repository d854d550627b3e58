// Asks the server how far the move of a study has come: once, or again and again until it is done.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "services/net/SimpleDataLoader.h"

#include <map>

class StudiesMoveStatusProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"StudiesMoveStatusProxy"};
    static constexpr int CHECKING_DELAY = 30000;

    StudiesMoveStatusProxy();

    /// The first check comes with the next tick.
    void addStudyForMonitoring(const QString& nodeId);
    void removeStudyFromMonitoring(const QString& nodeId);
    /// Checks at once, unless a check of that study is under way. It starts no polling.
    void checkMoveStatus(const QString& nodeId);
    void clear() override { _loaders.clear(); }

private:
    void checkAll();
    void onAnswer(const QString& nodeId, const QString& text);

    QString _address;
    /// A study is monitored while it has a loader.
    std::map<QString, SimpleDataLoader> _loaders;
    Timer _polling;
};
