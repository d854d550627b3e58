#include "core/model/search/CMoveProxy.h"
#include "core/model/search/QRProxy.h"
#include "core/model/search/StudiesMoveStatusProxy.h"
#include "records/search/CMoveData.h"
#include "search/SearchJourney.h"

#include <gmock/gmock.h>

using namespace DataNotification;
using testing::ElementsAre;

namespace {

class SearchModel : public Journey {
protected:
    void begin(const QString& appId = AppId::VELTO)
    {
        start(TABLET, appId);
        signInAndLoad(*this);
    }

    // The body type is taken from the notification alone, because std::type_identity_t keeps the
    // second argument out of deduction; that lets callers pass a bare number, braces or nothing.
    // The wait covers all four states, so a failed request ends it too. It does not cover the
    // server list that follows a group list, as that request starts later.
    template <class Body>
    void ask(Notification<Body> notification, std::type_identity_t<Body> body = {})
    {
        send(notification, std::move(body), searchModel().proxyName());
        waitUntil([] {
            const QRProxyBase& model = searchModel();
            return !QStringList{model.groupListState(), model.serversListState(),
                                model.studiesListState(), model.moveState()}
                        .contains(QRProxyState::REQUEST);
        });
    }

    // A query passed in replaces the default as a whole, so {.patientName = "Nobody"} no longer
    // has "all" as its server.
    void search(QRetrieveData query = {.serverId = "all", .patientName = "Miller"})
    {
        ask(SAVE_AND_DO_QRETRIEVE, std::make_shared<QRetrieveData>(query));
    }

    static FoundStudyInfo& found(int row)
    {
        return *searchModel().studiesData()->foundStudies().at(row);
    }

    static StudyPtr listed(const QString& accessionNumber, const QString& patientId)
    {
        auto study = std::make_shared<StudyInfo>();
        study->accessionNumber = accessionNumber;
        study->patientId = patientId;
        return study;
    }
};

TEST_F(SearchModel, EachEditionHasOneOfTheTwoModels)
{
    for (const Word appId : AppId::ALL) {
        start(TABLET, appId);
        const bool second =
            appId == AppId::VELTO || appId == AppId::VELTO_TEST || appId == AppId::KORVA;
        EXPECT_EQ(app().findProxy(QRProxy2::NAME) != nullptr, second) << QString(appId);
        EXPECT_EQ(app().findProxy(QRProxy::NAME) != nullptr, !second) << QString(appId);
    }
}

TEST_F(SearchModel, GroupsLeadToServersAndASearchWaitsForThem)
{
    begin();
    ask(RELOAD_QR_GROUP_LIST);
    // The groups have arrived, but none is selected until the short delay has passed, so there is
    // still time to queue the fault for the server request.
    EXPECT_EQ(searchModel().selectedGroupIndex(), -1);
    server.next("user-servers", Fault::hold());
    advance(10);
    // With the servers still loading the query is not sent, and the state stays at NONE.
    searchModel().submitQuery();
    EXPECT_EQ(searchModel().studiesListState(), QRProxyState::NONE);
    WAIT_FOR(server.count("user-servers/hospital") == 1);
    server.release();
    WAIT_FOR(searchModel().serversList().size() == 2);

    // Group 0 is already selected, so choosing it again sends nothing. Group 1 brings the count to
    // 2.
    ask(SELECT_QR_GROUP, 0);
    ask(SELECT_QR_GROUP, 1);
    EXPECT_EQ(server.count("user-servers"), 2);
    // The slash in the group id is percent-encoded, otherwise it would split the id into two path
    // segments.
    EXPECT_TRUE(server.last("user-servers").path.endsWith("/clinics%2Feast"));
    EXPECT_THAT(searchModel().serversList(), ElementsAre(ServerInfo{"clinic", "Riverside Clinic"}));

    // Without groups there is nothing to select, so no server request follows even after the
    // delay.
    server.next("user-groups", Fault::answer("<r><groups/></r>"));
    ask(RELOAD_QR_GROUP_LIST);
    advance(10);
    EXPECT_EQ(searchModel().serversListState(), QRProxyState::NONE);
}

TEST_F(SearchModel, PagesAreClampedAndRepeatTheQuery)
{
    begin();
    search({.patientName = "Miller",
            .fromDate = "01/01/2000",
            .modalities = {"CT", "MR", "CR", "US"}});
    // A first search names no page; the page requests below do.
    EXPECT_FALSE(server.last("cfind").has("page"));
    // Page 7 goes out as 3, the last page, and page 0 as 1. The rest of the query is repeated,
    // with the date sent as studyDate.
    for (const auto& [wanted, sent] : {std::pair{7, "3"}, {0, "1"}}) {
        ask(GET_PAGE, wanted);
        const standin::Request request = server.last("cfind");
        EXPECT_EQ(request["page"], sent);
        EXPECT_EQ(request["modalities"], "CT/MR/CR/US");
        EXPECT_TRUE(request.has("studyDate") && !request.has("fromDate"));
    }
    search({.patientName = "Nobody"});
    // With no results there are no pages, so the upper limit of 0 wins over the lower limit of 1.
    ask(GET_PAGE, 2);
    EXPECT_EQ(server.last("cfind")["page"], "0");
}

TEST_F(SearchModel, TicksStayWithTheirPageWhenAPageRequestFails)
{
    begin(AppId::TANIX);
    search();
    found(0).selected = found(1).selected = true;
    server.next("cfind", Fault::reset());
    ask(GET_PAGE, 2);
    EXPECT_EQ(searchModel().studiesListError(), "The server is inaccessible.");
    // The failed request left page one in place, so this unticks study 1024 and not a row of page
    // two.
    found(0).selected = false;
    ask(REPEAT_LAST_REQUEST_IN_QRPROXY);
    EXPECT_EQ(searchModel().studiesData()->currentPage, 2);
    // Page two is now loaded and its row 0 is 1044. Together with 1025, still ticked on page one,
    // it makes up the two uids sent.
    found(0).selected = true;
    ask(MOVE_STUDIES);
    EXPECT_EQ(server.last("cmove").method, "GET");
    EXPECT_EQ(server.last("cmove").variables,
              (QMap<QString, QString>{{"serverId", "all"},
                                      {"studyInstanceUIDs", "2.25.7701.1025|2.25.7701.1044"},
                                      {"cfindCache", "cfind"}}));
    // moveError() carries the message of a successful move as well, so a text in it does not by
    // itself mean failure.
    EXPECT_EQ(searchModel().moveError(), "Studies retrieved: 2. Please reload Study List");

    // A new search forgets the ticks of the old one. The move then has no studies and sends
    // nothing, so the count stays at 1.
    search();
    ask(MOVE_STUDIES);
    EXPECT_EQ(server.count("cmove"), 1);
}

TEST_F(SearchModel, AStudyOnTwoServersMovesFromTheTickedOne)
{
    // The two items differ in their server alone, so a tick matched by uid would select both.
    const QString twice =
        "<item><study_instance_uid>1.2</study_instance_uid><server_id>a</server_id></item>"
        "<item><study_instance_uid>1.2</study_instance_uid><server_id>b</server_id></item>";
    for (const Word appId : SEARCH_EDITIONS) {
        begin(appId);
        server.next("cfind", pageAnswer("success", "", twice, 2));
        search();
        found(0).selected = true;
        ask(MOVE_STUDIES);
        EXPECT_EQ(searchModel().moveError(), "The archive does not hold this study.");
    }
    const auto moves = server.requests("cmove");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].method, "POST");
    // One edition posts JSON that names the server of each study, so only "a" may appear. The
    // other sends a plain list of uids, which must hold 1.2 once.
    EXPECT_EQ(moves[0]["multiQR"],
              R"({"cfindCache":"cfind","studyList":[{"serverId":"a","studyUID":"1.2"}]})");
    EXPECT_EQ(moves[1]["studyInstanceUIDs"], "1.2");
}

TEST_F(SearchModel, SpecifiedStudiesGoToTheFirstOnesServerAndMayTakeTwentyMinutes)
{
    begin();
    search();
    server.next("cmove", Fault::hold());
    const auto rows = searchModel().studiesData()->foundStudies();
    // All studies go to one server, that of the first in the list, which is rows[2] here. The uids
    // keep the order given.
    send(MOVE_STUDIES, std::vector{rows[2], rows[0]}, QRProxy2::NAME);
    // Sent while the first move is still open. It is refused, as the count of 1 and the uids below
    // show.
    send(MOVE_STUDIES, QStringList{"refused meanwhile"}, QRProxy2::NAME);
    WAIT_FOR(server.count("cmove") == 1);
    EXPECT_EQ(server.last("cmove")["serverId"], "clinic");
    EXPECT_EQ(server.last("cmove")["studyInstanceUIDs"], "2.25.7701.1026|2.25.7701.1024");
    // The limit is 20 * 60 * 1000 = 1,200,000 ms, so one millisecond earlier the move is still
    // running.
    advance(1'199'999);
    EXPECT_EQ(searchModel().moveState(), QRProxyState::REQUEST);
    advance(1);
    EXPECT_EQ(searchModel().moveError(), "Timeout");
}

TEST_F(SearchModel, OnlyAStudyWithAUidIsTakenForOneOfTheLibrary)
{
    const QString items =
        "<item><study_instance_uid>2.25.7701.1001</study_instance_uid></item><item/>";
    // A library study without a uid, which the empty second item would match if empty uids were
    // compared.
    server.world()->study("1002")->uid.clear();
    for (const Word appId : SEARCH_EDITIONS) {
        begin(appId);
        server.next("cfind", pageAnswer("success", "", items, 2));
        search();
        EXPECT_TRUE(found(0).wasMoved);
        // Both editions recognise the study as moved, but just one of them fills in its node id.
        EXPECT_EQ(found(0).nodeID.get(), appId == AppId::VELTO ? "1001" : "");
        EXPECT_FALSE(found(1).wasMoved);
        EXPECT_EQ(found(1).nodeID.get(), "");
    }
}

TEST_F(SearchModel, SigningOutEndsTheSearchAndForgetsThePatient)
{
    begin();
    server.next("cfind", Fault::hold());
    // Sent without ask(), whose wait would not end while the answer is held.
    send(SAVE_AND_DO_QRETRIEVE,
         std::make_shared<QRetrieveData>(QRetrieveData{.patientName = "Miller"}), QRProxy2::NAME);
    WAIT_FOR(server.count("cfind") == 1);
    signOut();
    EXPECT_EQ(Http::activeRequests(), 0);
    EXPECT_EQ(searchModel().qRetrieveData()->patientName, "");
    EXPECT_EQ(searchModel().studiesListState(), QRProxyState::NONE);
}

TEST_F(SearchModel, LongMovesRunSideBySideAndDelayNothing)
{
    begin();
    QStringList heard;
    const auto listening = app().listen(CMOVE_STATUS_CHANGED, [&](const CMoveData& move) {
        heard << move.status.status + ": " + move.status.description;
    });
    server.always("cmove", Fault::hold());
    constexpr int MOVES = 10;
    for (int i = 0; i < MOVES; ++i)
        send(MOVE_STUDIES, CMoveInstruction{{listed("A24012", "101855")}, CMoveType::ACC_PID},
             CMoveProxy::NAME);
    WAIT_FOR(server.count("cmove") == MOVES);
    EXPECT_EQ(
        server.last("cmove")["cplMove"],
        R"({"studies":[{"accessionNumber":"A24012","examDescription":"","patientId":"101855"}]})");
    // All ten moves are still held at this point, so the search can complete only if open moves do
    // not block other requests.
    search();
    EXPECT_EQ(searchModel().studiesData()->totalItems, 45);
    EXPECT_EQ(app().getCMoveProxy()->getStatusByAccNum("A24012"),
              (Status{Status::LOADING, "Loading"}));

    // Signing out does not cancel these moves, unlike a search: all ten still report completion
    // after the release. The wait ends once the finished moves have been dropped from the proxy.
    signOut();
    server.release();
    WAIT_FOR(!app().getCMoveProxy()->getStatusByAccNum("A24012"));
    // QStringList(MOVES, text) repeats the text, so this expects ten "loading" entries followed by
    // ten "complete" ones.
    EXPECT_EQ(heard, QStringList(MOVES, "loading: Loading") +
                         QStringList(MOVES, "complete: Studies retrieved: 1."));
}

TEST_F(SearchModel, TheQueueRefusesIncompleteMoves)
{
    start();
    const StudyList one{listed("A", "1")};
    // Refused are an empty list, a uid move for a study that has no uid, and a move of an unknown
    // kind. Each throws to the sender, and no status is recorded.
    for (const CMoveInstruction& move :
         {CMoveInstruction{{}, CMoveType::ACC_PID}, CMoveInstruction{one, CMoveType::UID},
          CMoveInstruction{one, "other", "cfind"}})
        EXPECT_THROW(send(MOVE_STUDIES, move, CMoveProxy::NAME), std::invalid_argument);
    EXPECT_FALSE(app().getCMoveProxy()->getStatusByAccNum("A"));
}

TEST_F(SearchModel, AMoveIsPolledUntilItHasSucceeded)
{
    begin();
    QStringList heard;
    // One poll gives two updates: the first has iv set and is noted as "asking", the second brings
    // the result, with "-" for each value it lacks.
    const auto listening = app().listen(UPDATING_MOVE_STATUS, [&](const MoveStatusUpdate& update) {
        heard << (update.iv ? "asking"
                            : QStringList{update.status.value_or("-"), update.message.value_or("-"),
                                          update.to.value_or("-")}
                                  .join(' '));
    });
    const auto tick = [&] {
        heard.clear();
        advance(StudiesMoveStatusProxy::CHECKING_DELAY);
        // A size of 1 means asked but not yet answered. A size of 0 means that no poll started,
        // and then value(1) gives an empty string, which is how the end of polling is seen.
        waitUntil([&] { return heard.size() != 1; });
        return heard.value(1);
    };
    server.world()->study("1013")->listsUntilImported = 1;
    app().getStudyMoveStatusProxy()->addStudyForMonitoring("1013");
    EXPECT_EQ(tick(), "in_progress Transferring 1");
    // Neither a lost connection nor an answer without a report stops the polling; the next tick
    // asks again. Success does stop it.
    server.next("qr-status", Fault::reset());
    EXPECT_EQ(tick(), "- - -");
    server.next("qr-status", Fault::answer("<r/>"));
    EXPECT_EQ(tick(), "- Data error. -");
    server.world()->study("1013")->listsUntilImported = 0;
    EXPECT_EQ(tick(), "success Transfer complete 2");
    EXPECT_EQ(tick(), "");

    Notifier::sendNotification(CHECK_MOVE_STATUS_FOR_STUDY, "1013");
    // The study is already being asked for, so the repeat adds no second "asking". clear() then
    // ends the open request.
    Notifier::sendNotification(CHECK_MOVE_STATUS_FOR_STUDY, "1013");
    app().getStudyMoveStatusProxy()->clear();
    EXPECT_THAT(heard, ElementsAre("asking"));
    EXPECT_EQ(Http::activeRequests(), 0);
}

} // namespace
