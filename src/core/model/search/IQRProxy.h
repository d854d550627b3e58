// The contract of an archive search. It has four request lines (groups, servers, search and move),
// each with a `QRProxyState` and a text for the screen.
#pragma once

#include "records/search/QRetrieveData.h"
#include "records/search/StudiesResponseData.h"

#include <variant>

/// Studies to move: their instance UIDs, or their records.
using SpecifiedStudies = std::variant<QStringList, StudyList>;

class IQRProxy {
public:
    virtual ~IQRProxy() = default;

    /// A `QRProxyRequestType`: the line that the latest state notification is about.
    virtual QString lastRequestType() const = 0;
    virtual QRetrievePtr qRetrieveData() const = 0;
    virtual void setQRetrieveData(QRetrievePtr data) = 0;

    virtual const std::vector<QRGroupInfo>& groupList() const = 0;
    virtual QString groupListState() const = 0;
    virtual QString groupListError() const = 0;
    /// -1 is none. Choosing another group asks for its servers.
    virtual int selectedGroupIndex() const = 0;
    virtual void setSelectedGroupIndex(int index) = 0;

    virtual const std::vector<ServerInfo>& serversList() const = 0;
    virtual QString serversListState() const = 0;
    virtual QString serevrsListError() const = 0;

    virtual QString studiesListState() const = 0;
    /// The page on show; null when there is none.
    virtual StudiesResponsePtr studiesData() const = 0;
    virtual QString studiesListError() const = 0;

    // Each of these four interrupts whatever runs.
    virtual void getGroupList() = 0;
    virtual void getServersList() = 0;
    virtual void submitQuery() = 0;
    virtual void getPage(int page) = 0;

    virtual QString moveState() const = 0;
    virtual QString moveError() const = 0;
    /// Moves the ticked studies of all pages.
    virtual void moveStudies() = 0;
    virtual void moveSpecifiedStudies(const SpecifiedStudies& studies) = 0;

    virtual void stopAllRequests() = 0;
    /// Forgets the results and the query fields.
    virtual void clearSession() = 0;
    /// For sign-out: stops all requests and forgets groups, servers, results and query fields.
    virtual void resetProxy() = 0;
    virtual void repeatLastRequest() = 0;
};
