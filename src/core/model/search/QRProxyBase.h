// The model of one archive search. Its notifications carry its name as type, so that several
// searches can live side by side.
#pragma once

#include "core/model/search/IQRProxy.h"
#include "platform/bus/Proxy.h"
#include "records/signin/ISessionModel.h"
#include "services/net/SimpleDataLoader.h"
#include "services/parsers/search/SearchParsers.h"

#include <map>

class AccessesModelProxy;

struct QRPInitOptions {
    static constexpr Word CFIND_CACHE_TYPE_DEFAULT{"cfind"};
    static constexpr Word CFIND_CACHE_TYPE_MPL{"mpl"};

    QString cFindURL = {};
    /// The kind of search whose results the server holds for a later move.
    QString cFindCache = {};
    int itemsPerPage = 20;
    /// Only for a model that sends a move request of its own.
    QString cMoveURL = {};
    StudiesResponseData (*cFindDataParser)(const Xml&) = StudiesListParser::parse;
};

class QRProxyBase : public Proxy, public IQRProxy, public ISessionModel {
public:
    explicit QRProxyBase(QString name, QRPInitOptions options = {});

    QString lastRequestType() const override { return _lastRequestType; }
    QRetrievePtr qRetrieveData() const override { return _query; }
    void setQRetrieveData(QRetrievePtr data) override;

    const std::vector<QRGroupInfo>& groupList() const override { return _groups; }
    QString groupListState() const override { return _groupLine.state; }
    QString groupListError() const override { return _groupLine.text; }
    int selectedGroupIndex() const override { return _selectedGroup; }
    void setSelectedGroupIndex(int index) override;

    const std::vector<ServerInfo>& serversList() const override { return _servers; }
    QString serversListState() const override { return _serverLine.state; }
    QString serevrsListError() const override { return _serverLine.text; }

    QString studiesListState() const override { return _searchLine.state; }
    StudiesResponsePtr studiesData() const override { return _page; }
    QString studiesListError() const override { return _searchLine.text; }

    void getGroupList() override;
    void getServersList() override;
    void submitQuery() override;
    void getPage(int page) override;

    QString moveState() const override { return _moveLine.state; }
    QString moveError() const override { return _moveLine.text; }
    void moveStudies() override;
    void moveSpecifiedStudies(const SpecifiedStudies& studies) override;

    void stopAllRequests() override;
    void clearSession() override;
    void resetProxy() override;
    void endSession() override { resetProxy(); }
    void repeatLastRequest() override;

protected:
    static constexpr Word INACCESSIBLE{"The server is inaccessible."};

    using Variables = std::vector<std::pair<QString, QString>>;

    /// Silences the model, whose name a successor may take.
    void onRemove() override;

    static AccessesModelProxy* accessesProxy();
    const QRPInitOptions& initOptions() const { return _options; }
    void setInitOptions(QRPInitOptions options) { _options = std::move(options); }

    /// Marks the found studies that the library already holds.
    virtual void findAlreadyMovedStudies(const StudyList& studies);
    /// The library's study with the same UID; none for a study without one.
    static StudyPtr findInLibrary(const StudyInfo& study);

    // Ticks are kept as keys, in one slot for each page.
    virtual QString selectionKey(const StudyInfo& study) const;
    virtual void prepareSelectionList();
    virtual void collectSelectedStudies();
    virtual void restoreSelectionFromList();
    /// Page by page, in the order of ticking.
    QStringList selectionList() const;
    virtual QString makeStudiesUIDsForMovingString() const;
    static QStringList getUIDsFromString(const QString& text);

    bool isMoving() const { return _moveLine.isRunning(); }
    /// The keys of the latest move, joined by "|".
    const QString& lastUIDs() const { return _lastUIDs; }
    /// Moves the studies with these keys.
    virtual void requestMove(const QStringList& keys);
    /// Sends a move request and runs the move line. It interrupts a server list or a search.
    void startMove(const QString& address, Word method, const Variables& variables);
    virtual void onMoveComplete(const QString& answer);
    void resetMoveData() { setLine(_moveLine, QRProxyState::NONE); }

private:
    struct Line {
        Notification<QString> notification;
        QString state = QRProxyState::NONE;
        QString text = {};

        bool isRunning() const { return state == QRProxyState::REQUEST; }
    };

    void setLine(Line& line, Word state, const QString& text = {});
    void interrupt(Line& line);
    void deleteLoader();
    void send(const QString& address, Word method, const Variables& variables, int timeOut);

    void resetGroupsData();
    void resetServersData();
    void resetStudiesData();
    void onGroupListComplete(const QString& answer);
    void onServersListComplete(const QString& answer);
    void selectFirstGroup();

    Variables searchVariables() const;
    void requestStudies(const Variables& variables);
    void onFindComplete(const QString& answer, bool isNewSearch);
    QStringList* slotOfPageOnShow();
    void moveByUIDs(const QString& serverId, const QString& uids);

    QRPInitOptions _options;
    QRetrievePtr _query = std::make_shared<QRetrieveData>();
    QString _lastRequestType = QRProxyRequestType::SERVERS_LIST;
    std::vector<QRGroupInfo> _groups;
    int _selectedGroup = -1;
    std::vector<ServerInfo> _servers;
    StudiesResponsePtr _page;
    int _lastPage = 1; ///< The page asked for last, which may not have arrived.
    int _slotCount = 0;
    std::map<int, QStringList> _slots;
    QString _lastUIDs;

    Line _groupLine;
    Line _serverLine;
    Line _searchLine;
    Line _moveLine;
    SimpleDataLoader _groupLoader;
    SimpleDataLoader _loader;
    Timer _firstGroupTimer;
};
