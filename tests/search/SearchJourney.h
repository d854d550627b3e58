// What the tests of the archive search share.
#pragma once

#include "core/model/search/QRProxyBase.h"
#include "core/notifications/DataNotification.h"
#include "records/search/FoundStudyInfo.h"
#include "support/Journey.h"

using standin::Fault;

/// An edition with each of the two search models.
inline constexpr Word SEARCH_EDITIONS[] = {AppId::VELTO, AppId::TANIX};

/// Signs in, and waits until the library and its thumbnails have arrived.
inline void signInAndLoad(Journey& journey)
{
    journey.signIn();
    journey.send(DataNotification::RELOAD_STUDY_AND_COMPARE);
    waitUntil([] { return Http::activeRequests() == 0; }, "the library");
}

inline QRProxyBase& searchModel()
{
    return *app().getSearchProxy();
}

/// A search answer with this status and message, and one page that holds `items`.
inline Fault pageAnswer(const QString& status, const QString& message, const QString& items = {},
                        int total = 1)
{
    return Fault::answer(standin::Reply::xml(
        QString("<response><status>%1</status><message>%2</message><page>1</page>"
                "<total_results>%3</total_results><results>%4</results></response>")
            .arg(status, message, QString::number(total), items)));
}

/// The node ids that have been moved into an account's library, beyond those it began with.
inline QStringList movedStudies(standin::Server& server, const QString& userName = "demo")
{
    constexpr int FIRST_IN_ARCHIVE = 1012;
    const auto world = server.world();
    QStringList moved;
    for (const standin::Study* study : world->libraryOf(*world->accountNamed(userName))) {
        if (study->nodeId.toInt() >= FIRST_IN_ARCHIVE)
            moved << study->nodeId;
    }
    return moved;
}
