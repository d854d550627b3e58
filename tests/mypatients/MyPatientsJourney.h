// The steps that the my-patients journeys share.
#pragma once

#include "core/model/library/DICOMLibrary.h"
#include "core/model/worklists/SchedulingProxy.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/List.h"
#include "platform/ui/Toggles.h"
#include "records/search/FoundStudyInfo.h"
#include "support/Journey.h"
#include "support/Screen.h"

// Base depends on the template argument, so its members have to be called through this->, or the
// compiler will not look for them there.
template <class Base>
class MyPatientsJourney : public Base {
protected:
    // The server's next(), last() and count() tell requests apart by these words.
    static constexpr Word LISTS{"plist/json"};
    static constexpr Word MOVES{"dicom-net/cmove"};
    static constexpr Word SEARCHES{"dicom-net/mpl"};
    using Rows = List<FoundStudyPtr>;

    /// Waits for everything that signing in loads, so that a test's faults hit its own requests.
    void enter(const QString& user = "demo")
    {
        this->signIn(user);
        waitUntil([] {
            return app().retrieveProxy<CompletedProxy>()->status() != Status::LOADING &&
                   app().retrieveProxy<ScheduledProxy2>()->status() != Status::LOADING &&
                   app().dicomLibrary()->getStudiesLoadingStatus() == Status::COMPLETE;
        });
    }

    template <class Screen>
    void push()
    {
        Navigation::push<Screen>();
        this->waitForView(Screen::TYPE);
    }

    QString ofLayout(const QString& type) const
    {
        // For example, "HL7ReportView" becomes "HL7ReportViewMini" on a phone and
        // "HL7ReportViewMaxi" on a tablet.
        return type + (this->isPhone() ? "Mini" : "Maxi");
    }

    /// The family names of all completed rows, in sight or not.
    static QString names()
    {
        settle();
        const Rows* list = findShown<Rows>();
        QStringList names;
        for (int index = 0; list && index < list->count(); ++index)
            names << QString(list->itemAt(index)->patientName).section(',', 0, 0);
        // "Young, A" and "Moss, B" give "Young Moss". Callers split this at the spaces to get a
        // row's index, so a family name with a space in it would shift the rows after it. No list
        // and an empty list both give an empty text.
        return names.join(' ');
    }

    static void waitForRow(const QString& name)
    {
        // Matches part of a name too, while rowOf() needs the whole of it.
        waitUntil([&] { return names().contains(name); }, "a row of " + name);
    }

    static QWidget* rowOf(const QString& name)
    {
        waitForRow(name);
        // Of several rows with the same name this takes the first.
        const int index = int(names().split(' ').indexOf(name));
        // The row may be out of sight, so it is scrolled to and laid out before its widget is
        // asked for. Use the widget at once, as the list may change.
        findShown<Rows>()->ensureIndexIsVisible(index);
        settle();
        return findShown<Rows>()->rowAt(index);
    }

    static void tick(const QString& name) { tap("Select", rowOf(name)); }
    static bool isTicked(const QString& name)
    {
        return findShown<CheckBox>({}, rowOf(name))->isSelected();
    }

    // Takes the rows as JSON objects with commas between them and no brackets; an empty text makes
    // an empty list. The next LISTS request uses the answer up, so call this before the step that
    // asks.
    void answerList(const QByteArray& rows)
    {
        this->server.next(LISTS,
                          standin::Fault::answer(
                              R"({"status": {"status": "success"}, "results": [)" + rows + "]}"));
    }

    void readReportOf(const QString& name)
    {
        // Remembered so that Back is seen to return to the same screen.
        const QString list = this->viewType();
        tap("Report", rowOf(name));
        this->waitForView(ofLayout("HL7ReportView"));
        tap("Back");
        this->waitForView(list);
    }

    /// The pop-up comes at once, the next screen after two seconds, and the pop-up goes after
    /// three.
    void expectExitAfterMove(const QString& nextScreen)
    {
        const QString list = this->viewType();
        waitFor<ImageACPopUp>();
        // Stops one millisecond short of the two seconds and then takes that last step, so a
        // change that comes early or late fails. The 1000 below complete the three seconds.
        this->advance(1999);
        EXPECT_EQ(this->viewType(), list);
        this->advance(1);
        this->waitForView(nextScreen);
        EXPECT_TRUE(findShown<ImageACPopUp>());
        this->advance(1000);
        EXPECT_FALSE(findShown<ImageACPopUp>());
    }

    void expectViewerOn(const QString& nodeID)
    {
        this->waitForView(ofLayout("ViewerView"));
        EXPECT_EQ(app().dicomLibrary()->getSelectedStudyNodeID("0"), nodeID);
    }
};
