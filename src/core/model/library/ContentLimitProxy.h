#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"

/// Bounds how many fully loaded studies keep their pictures in memory. The one that was loaded
/// least recently loses them first.
class ContentLimitProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"ContentLimitProxy"};

    ContentLimitProxy() : Proxy(NAME) {}

    int maxStudiesNumber() const { return _limit; }
    /// At least 1. Studies beyond a lower limit lose their pictures at once.
    void setMaxStudiesNumber(int limit);

    void registerStudy(const QString& nodeID, const QString& dataMode);
    void unregisterStudy(const QString& nodeID);
    void unregisterAllStudies() { _studies.clear(); }
    void unregisterAllStudiesByDataMode(const QString& dataMode);
    void clear() override { unregisterAllStudies(); }

private:
    struct Entry {
        QString nodeID;
        QString dataMode;
    };

    void onRegister() override;
    void evict();

    int _limit = 1;
    std::vector<Entry> _studies;
};
