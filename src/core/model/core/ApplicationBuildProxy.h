#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/AppBuild.h"

/// The running edition, set once at start-up, and the rights that the last sign-in granted.
class ApplicationBuildProxy : public Proxy {
public:
    static constexpr Word NAME{"ApplicationBuildProxy"};

    ApplicationBuildProxy() : Proxy(NAME) {}

    QString buildType = ApplicationBuildType::NONE;
    bool hasCDS = false;
    bool hasOrderExam = false;
    bool useSSLSyncConnection = true;

    bool selectServers = false;
    bool searchAllServers = false;
    bool qrAnyRefPhysician = true;
    bool faxEnabled = false;
};
