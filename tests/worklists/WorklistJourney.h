// The steps that the worklist journeys share.
#pragma once

#include "core/model/worklists/SchedulingProxy.h"
#include "core/notifications/ViewNotification.h"
#include "records/reports/ReportViewData.h"
#include "support/Journey.h"
#include "views/worklists/WorklistParts.h"

#include "platform/ui/List.h"

class WorklistJourney : public DeviceJourney {
protected:
    static constexpr Word LISTS{"plist/json"};

    static CompletedProxy& completed() { return *app().retrieveProxy<CompletedProxy>(); }
    static ScheduledProxy2& scheduled() { return *app().retrieveProxy<ScheduledProxy2>(); }

    // Waits for both lists to leave LOADING rather than to reach COMPLETE, so it also returns
    // after a failed load. Start the request before calling it, or there is nothing to wait for.
    static void waitForLists()
    {
        waitUntil([] {
            return completed().status() != Status::LOADING &&
                   scheduled().status() != Status::LOADING;
        });
        settle();
    }

    void startSignedIn(const QString& appId = AppId::VELTO)
    {
        start(appId);
        signIn();
        waitForLists();
    }

    // The device decides the ending: "Completed" becomes "CompletedPatientListViewMini" on a phone
    // and "CompletedPatientListViewMaxi" on a tablet.
    void waitForList(const QString& name)
    {
        waitForView(name + "PatientListView" + (isPhone() ? "Mini" : "Maxi"));
    }

    // Any name but "Completed" and "Reviewed" opens the scheduled list, so a misspelt one ends up
    // waiting for a view that was not opened.
    void openList(const QString& name)
    {
        send(name == "Completed"  ? ViewNotification::OPEN_COMPLETED_PATIENT_LIST_VIEW
             : name == "Reviewed" ? ViewNotification::OPEN_REVIEWED_PATIENT_LIST_VIEW
                                  : ViewNotification::OPEN_SCHEDULED_PATIENT_LIST_VIEW);
        waitForList(name);
    }

    /// Has the list on display load these rows.
    void reloadWith(const QByteArray& rows)
    {
        // The answer is queued before the tap, so that the reload meets it. The rows are JSON
        // objects separated by commas, without the enclosing brackets.
        server.next(LISTS, standin::Fault::answer(
                               R"({"status": {"status": "success"}, "results": [)" + rows + "]}"));
        tap("Reload");
        waitForLists();
    }

    /// The family names of all rows, in sight or not.
    static QString names()
    {
        settle();
        const auto* list = waitFor<List<WorklistEntryPtr>>();
        QStringList names;
        // Keeps the text before the first comma: "Gallo, Lucia" gives "Gallo", and a name without
        // a comma stays whole.
        for (int index = 0; index < list->count(); ++index)
            names << list->itemAt(index)->patient.section(',', 0, 0);
        return names.join(' ');
    }

    static QString firstRow()
    {
        return waitFor<List<WorklistEntryPtr>>()->rowAt(0)->accessibleName();
    }

    // Looking for the field first makes repeated calls harmless: "Filters" is tapped only on a
    // phone whose fields are hidden.
    void openFilters()
    {
        if (isPhone() && !findShown("Last Name"))
            tap("Filters");
    }

    void choose(const QString& chooser, const QString& choice)
    {
        openFilters();
        tap(chooser);
        tap(choice);
    }

    void filterByName(const QString& last, const QString& first = {})
    {
        openFilters();
        type("Last Name", last);
        type("First Name", first);
        pressKey(Qt::Key_Return);
    }
};
