/*
 * Runs an archive search from groups to servers, to result pages, to a move. Asking for groups or
 * servers discards the results that hang on them. Groups have a loader of their own, while
 * servers, search and move share one, so starting any of these three ends the one before. Ticks
 * are kept in slots by page number: collectSelectedStudies() saves those of the page on show, and
 * restoreSelectionFromList() puts them back when the page returns. Progress goes through
 * setLine(), which notifies listeners when a line's state changes.
 */
#include "core/model/search/QRProxyBase.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DataNotification.h"
#include "records/search/FoundStudyInfo.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/search/MoveRequests.h"

using namespace QRProxyState;

namespace {

constexpr Word LOADING{"Loading..."};
constexpr int FIRST_GROUP_DELAY = 10;

} // namespace

// Groups and servers share one notification, so a listener needs lastRequestType() to tell them
// apart.
QRProxyBase::QRProxyBase(QString name, QRPInitOptions options)
    : Proxy(std::move(name)), _options(std::move(options)),
      _groupLine{DataNotification::QR_STATE_CHANGE}, _serverLine{DataNotification::QR_STATE_CHANGE},
      _searchLine{DataNotification::QF_STATE_CHANGE}, _moveLine{DataNotification::MOVE_STATE_CHANGE}
{
}

void QRProxyBase::onRemove()
{
    deleteLoader();
    // A pending choice of the first group would otherwise still call into the removed proxy.
    _firstGroupTimer.stop();
}

AccessesModelProxy* QRProxyBase::accessesProxy()
{
    return app().getAccessesProxy();
}

void QRProxyBase::setQRetrieveData(QRetrievePtr data)
{
    // Null becomes a blank query, so the other methods can use _query without a check.
    _query = data ? std::move(data) : std::make_shared<QRetrieveData>();
}

void QRProxyBase::setLine(Line& line, Word state, const QString& text)
{
    // The text is in place before the notification goes out. When the state stays the same, the
    // text still changes but nobody is told.
    line.text = text;
    if (std::exchange(line.state, state) != state)
        sendNotification(line.notification, state, proxyName());
}

void QRProxyBase::interrupt(Line& line)
{
    if (line.isRunning())
        setLine(line, ERROR_REQUEST, "The request is interrupted");
}

void QRProxyBase::deleteLoader()
{
    _groupLoader.close();
    _loader.close();
}

void QRProxyBase::send(const QString& address, Word method, const Variables& variables, int timeOut)
{
    // Callers set the handlers before send(), which relies on close() leaving them in place.
    _loader.close();
    _loader.urlRequestMethod = method;
    _loader.setRequestTimeOut(timeOut);
    for (const auto& [name, value] : variables)
        _loader.registerVariable(name, value);
    _loader.load(address);
}

void QRProxyBase::stopAllRequests()
{
    // The loaders close before the lines change, so no late answer can overwrite the interrupted
    // state.
    deleteLoader();
    for (Line* line : {&_groupLine, &_serverLine, &_searchLine, &_moveLine})
        interrupt(*line);
}

void QRProxyBase::resetGroupsData()
{
    _groups.clear();
    _selectedGroup = -1;
    // Each reset also sets the request type, so their order counts: callers go from studies
    // through servers to groups, and the last reset decides what repeatLastRequest() asks for.
    _lastRequestType = QRProxyRequestType::GROUP_LIST;
    setLine(_groupLine, NONE);
}

void QRProxyBase::resetServersData()
{
    _servers.clear();
    _lastRequestType = QRProxyRequestType::SERVERS_LIST;
    setLine(_serverLine, NONE);
}

void QRProxyBase::resetStudiesData()
{
    _slots.clear();
    _slotCount = 0;
    _page = nullptr;
    _lastRequestType = QRProxyRequestType::FIND_STUDIES;
    setLine(_searchLine, NONE);
}

void QRProxyBase::clearSession()
{
    resetStudiesData();
    // Overrides the type that resetStudiesData() has just set, so a repeat reloads the servers and
    // does not send a blank query.
    _lastRequestType = QRProxyRequestType::SERVERS_LIST;
    setQRetrieveData(nullptr);
}

void QRProxyBase::resetProxy()
{
    stopAllRequests();
    setQRetrieveData(nullptr);
    resetStudiesData();
    resetServersData();
    resetGroupsData();
}

void QRProxyBase::repeatLastRequest()
{
    if (_lastRequestType == QRProxyRequestType::GROUP_LIST)
        getGroupList();
    else if (_lastRequestType == QRProxyRequestType::SERVERS_LIST)
        getServersList();
    else if (_lastRequestType == QRProxyRequestType::FIND_STUDIES)
        submitQuery();
    else if (_lastRequestType == QRProxyRequestType::GET_PAGE)
        getPage(_lastPage);
    else
        moveStudies();
}

void QRProxyBase::getGroupList()
{
    stopAllRequests();
    resetStudiesData();
    resetServersData();
    resetGroupsData();
    _groupLoader.setHandlers(
        [this](const QString& answer) { onGroupListComplete(answer); },
        [this](const QString&) { setLine(_groupLine, ERROR_REQUEST, INACCESSIBLE); });
    _groupLoader.load(accessesProxy()->qrGroupListAddress());
    setLine(_groupLine, REQUEST);
}

void QRProxyBase::onGroupListComplete(const QString& text)
{
    const XmlAnswer answer(text, QRGroupParser::getErrors);
    if (answer.failed())
        return setLine(_groupLine, ERROR_REQUEST, answer.error);
    _groups = QRGroupParser::parse(answer.root);
    setLine(_groupLine, COMPLETE);
    selectFirstGroup();
}

void QRProxyBase::selectFirstGroup()
{
    // The timer lets the group answer's handler return first, because choosing a group leads to
    // stopAllRequests(), which closes the group loader. With no groups the index stays at the -1
    // left by resetGroupsData(), and no servers are requested.
    _firstGroupTimer.start(FIRST_GROUP_DELAY,
                           [this] { setSelectedGroupIndex(_groups.empty() ? -1 : 0); });
}

void QRProxyBase::setSelectedGroupIndex(int index)
{
    // Choosing the same group again keeps its servers and results.
    if (std::exchange(_selectedGroup, index) != index)
        getServersList();
}

void QRProxyBase::getServersList()
{
    stopAllRequests();
    resetStudiesData();
    resetServersData();
    QString address = accessesProxy()->serversListAddress();
    // Without a valid group the address goes out with no id. Encoding keeps an id such as "A/B" in
    // one piece, as "A%2FB".
    if (_selectedGroup >= 0 && _selectedGroup < std::ssize(_groups))
        address += _groups[std::size_t(_selectedGroup)].id.toUtf8().toPercentEncoding();
    _loader.setHandlers(
        [this](const QString& answer) { onServersListComplete(answer); },
        [this](const QString&) { setLine(_serverLine, ERROR_REQUEST, INACCESSIBLE); });
    send(address, URLRequestMethod::GET, {}, SimpleDataLoader::REQUEST_TIME_OUT);
    setLine(_serverLine, REQUEST);
}

void QRProxyBase::onServersListComplete(const QString& text)
{
    const XmlAnswer answer(text, ServersListParser::getErrors);
    if (answer.failed())
        return setLine(_serverLine, ERROR_REQUEST, answer.error);
    _servers = ServersListParser::parse(answer.root);
    setLine(_serverLine, COMPLETE);
}

QRProxyBase::Variables QRProxyBase::searchVariables() const
{
    Variables variables{{"patientId", _query->patientId},
                        {"patientName", _query->patientName},
                        {"patientBD", _query->patientBirthDate},
                        {"refPhysName", _query->referringPhysicianName}};
    // A range counts only when both ends are given. With just one of them, that end is left out
    // and studyDate is sent, even if empty.
    if (!_query->fromDate.isEmpty() && !_query->toDate.isEmpty()) {
        variables.emplace_back("fromDate", _query->fromDate);
        variables.emplace_back("toDate", _query->toDate);
    } else {
        variables.emplace_back("studyDate", _query->studyDate);
    }
    variables.emplace_back("accessionNumber", _query->accessionNumber);
    variables.emplace_back("modalities", _query->modalities.join('/'));
    variables.emplace_back("serverId", _query->serverId);
    variables.emplace_back("itemsPerPage", QString::number(_options.itemsPerPage));
    return variables;
}

void QRProxyBase::submitQuery()
{
    // A search would interrupt the servers request through stopAllRequests(), so it is refused
    // while that one runs.
    if (_serverLine.isRunning())
        return;
    stopAllRequests();
    _lastRequestType = QRProxyRequestType::FIND_STUDIES;
    // With the old page gone, getPage() and moveStudies() do nothing until an answer arrives, and
    // no ticks of the old search are collected into the new one.
    _page = nullptr;
    requestStudies(searchVariables());
}

void QRProxyBase::getPage(int page)
{
    // A failed page request leaves _page as it was, so repeatLastRequest() can ask for the same
    // page again.
    if (!_page)
        return;
    const int pageCount = _page->pageCount();
    stopAllRequests();
    collectSelectedStudies();
    _lastRequestType = QRProxyRequestType::GET_PAGE;
    // Keeps the number within the pages there are: of 5 pages, 0 gives 1 and 9 gives 5.
    _lastPage = std::min(std::max(page, 1), pageCount);
    Variables variables = searchVariables();
    variables.emplace_back("page", QString::number(_lastPage));
    requestStudies(variables);
}

void QRProxyBase::requestStudies(const Variables& variables)
{
    // Fixed when the request is sent, as _lastRequestType may change before the answer comes.
    const bool isNewSearch = _lastRequestType == QRProxyRequestType::FIND_STUDIES;
    _loader.setHandlers(
        [this, isNewSearch](const QString& answer) { onFindComplete(answer, isNewSearch); },
        [this](const QString& reason) {
            setLine(_searchLine, ERROR_REQUEST,
                    reason == Http::TIME_OUT_TEXT ? reason : QString(INACCESSIBLE));
        });
    send(_options.cFindURL, URLRequestMethod::GET, variables, SimpleDataLoader::REQUEST_TIME_OUT);
    setLine(_searchLine, REQUEST, LOADING);
}

void QRProxyBase::onFindComplete(const QString& text, bool isNewSearch)
{
    const XmlAnswer answer(text, StudiesListParser::getErrors);
    if (answer.failed())
        return setLine(_searchLine, ERROR_REQUEST, answer.error);
    // The page that leaves may have been ticked while this one was on its way.
    collectSelectedStudies();
    _page = std::make_shared<StudiesResponseData>(_options.cFindDataParser(answer.root));
    _page->itemsPerPage = _options.itemsPerPage;
    // The page number in the answer replaces the requested one, so a repeat asks for the page on
    // show.
    _lastPage = _page->currentPage;
    for (const StudyPtr& study : _page->studiesList)
        study->cFindCache = _options.cFindCache;
    // A new search starts with empty slots, while a page turn brings saved ticks back. Both read
    // _page, so it has to be set by now, and COMPLETE comes last so that listeners find finished
    // rows.
    isNewSearch ? prepareSelectionList() : restoreSelectionFromList();
    findAlreadyMovedStudies(_page->studiesList);
    setLine(_searchLine, COMPLETE, "Complete.");
}

StudyPtr QRProxyBase::findInLibrary(const StudyInfo& study)
{
    // An empty UID would match any library study that has none either.
    if (study.studyInstanceUid.isEmpty())
        return nullptr;
    // The unfiltered list also finds studies that the library's filter hides.
    for (const StudyPtr& known : app().dicomLibrary()->getUnfilteredStudyList()) {
        if (known->studyInstanceUid.get() == study.studyInstanceUid.get())
            return known;
    }
    return nullptr;
}

void QRProxyBase::findAlreadyMovedStudies(const StudyList& studies)
{
    for (const StudyPtr& study : studies) {
        if (findInLibrary(*study))
            study->wasMoved = true;
    }
}

QString QRProxyBase::selectionKey(const StudyInfo& study) const
{
    return study.studyInstanceUid;
}

void QRProxyBase::prepareSelectionList()
{
    _slots.clear();
    _slotCount = _page->pageCount();
}

QStringList* QRProxyBase::slotOfPageOnShow()
{
    // _slotCount is the page count from the search's first answer. A page outside 1 to that count
    // has no slot, and its ticks are not kept.
    const bool exists = _page && _page->currentPage >= 1 && _page->currentPage <= _slotCount;
    return exists ? &_slots[_page->currentPage] : nullptr;
}

void QRProxyBase::collectSelectedStudies()
{
    QStringList* slot = slotOfPageOnShow();
    if (!slot)
        return;
    // Two archives can list one study under one key, and a tick on either row counts.
    QStringList ticked;
    for (const FoundStudyPtr& study : FoundStudyInfo::collectSelectedStudies(_page->foundStudies()))
        ticked << selectionKey(*study);
    // Unticked keys leave the slot and ticked ones join it. With A and B saved, and a page where B
    // and C are ticked but A is not, A goes, B and C are appended, and removing the duplicate B
    // leaves B and C.
    for (const StudyPtr& study : _page->studiesList) {
        if (!ticked.contains(selectionKey(*study)))
            slot->removeAll(selectionKey(*study));
    }
    *slot += ticked;
    slot->removeDuplicates();
}

void QRProxyBase::restoreSelectionFromList()
{
    const QStringList* slot = slotOfPageOnShow();
    for (const FoundStudyPtr& study : _page->foundStudies()) {
        // Only sets ticks and never takes one away; rows that share a key are ticked together.
        if (slot && slot->contains(selectionKey(*study)))
            study->selected = true;
    }
}

QStringList QRProxyBase::selectionList() const
{
    QStringList keys;
    for (const auto& [page, slot] : _slots)
        keys += slot;
    return keys;
}

QString QRProxyBase::makeStudiesUIDsForMovingString() const
{
    return selectionList().join('|');
}

QStringList QRProxyBase::getUIDsFromString(const QString& text)
{
    // Splitting an empty text would give one empty entry, not an empty list.
    return text.isEmpty() ? QStringList() : text.split('|');
}

void QRProxyBase::moveStudies()
{
    if (isMoving() || !_page)
        return;
    // Ticks on the page on show are otherwise saved only when it is left, so they are gathered
    // here before the move.
    collectSelectedStudies();
    _lastUIDs = makeStudiesUIDsForMovingString();
    if (!_lastUIDs.isEmpty())
        requestMove(selectionList());
}

void QRProxyBase::requestMove(const QStringList& keys)
{
    moveByUIDs(_query->serverId, keys.join('|'));
}

void QRProxyBase::moveSpecifiedStudies(const SpecifiedStudies& studies)
{
    if (isMoving() || std::visit([](const auto& list) { return list.empty(); }, studies))
        return;
    QStringList uids;
    QString serverId = _query->serverId;
    if (const auto* records = std::get_if<StudyList>(&studies)) {
        for (const StudyPtr& study : *records) {
            if (study)
                uids << study->studyInstanceUid.get();
        }
        const StudyPtr& first = records->front();
        // One request names one server. A particular server in the query wins; if the query names
        // none or all, the first record's server is used for the whole list, provided it has one.
        const bool anyServer = serverId.isEmpty() || serverId == QRetrieveData::ALL_SERVERS;
        if (anyServer && first && !first->serverID.isEmpty())
            serverId = first->serverID;
    } else {
        uids = std::get<QStringList>(studies);
    }
    _lastUIDs = uids.join('|');
    // Nothing is sent when the joined text is empty, as with a single record that has no UID.
    if (!_lastUIDs.isEmpty())
        moveByUIDs(serverId, _lastUIDs);
}

void QRProxyBase::moveByUIDs(const QString& serverId, const QString& uids)
{
    startMove(
        accessesProxy()->cMoveAddress(), URLRequestMethod::GET,
        {{"serverId", serverId}, {"studyInstanceUIDs", uids}, {"cfindCache", _options.cFindCache}});
}

void QRProxyBase::startMove(const QString& address, Word method, const Variables& variables)
{
    // The move takes over the shared loader, which ends a servers or search request, so those two
    // lines are marked as interrupted. A groups request has its own loader and goes on.
    _loader.close();
    interrupt(_serverLine);
    interrupt(_searchLine);
    // Set after the interruptions, whose notifications still concern the earlier request.
    _lastRequestType = QRProxyRequestType::MOVE;
    _loader.setHandlers([this](const QString& answer) { onMoveComplete(answer); },
                        [this](const QString& reason) {
                            setLine(_moveLine, ERROR_REQUEST,
                                    reason == Http::TIME_OUT_TEXT ? Word("Timeout") : INACCESSIBLE);
                        });
    send(address, method, variables, MoveRequests::TIME_OUT);
    setLine(_moveLine, REQUEST, LOADING);
}

void QRProxyBase::onMoveComplete(const QString& text)
{
    const XmlAnswer answer(text, MoveResponseParser::getErrors);
    // The server can answer and still report a failure, which then takes the place of the
    // completion text.
    if (answer.failed())
        return setLine(_moveLine, ERROR_REQUEST, answer.error);
    setLine(_moveLine, COMPLETE,
            MoveResponseParser::parse(answer.root) + " Please reload Study List");
}
