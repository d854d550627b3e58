// The steps that the journeys through reports and priors share.
#pragma once

#include "core/model/core/SettingsProxy.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/List.h"
#include "records/reports/ReportViewData.h"
#include "support/ViewerJourney.h"
#include "views/reports/ReportPanel.h"
#include "views/reports/ReportViews.h"

#include <gmock/gmock.h>

using standin::Fault;
using testing::ElementsAre;

// Shared by phone and tablet runs; the helpers hide where the two layouts differ.
class ReportJourney : public DeviceJourney {
protected:
    // The closing slash keeps this from matching the accession and fax paths. Tests that mean all
    // three use "hl7-report" without it.
    static constexpr Word REPORTS{"hl7-report/"};
    static constexpr Word REPORTS_BY_ACCESSION{"hl7-report-acc"};
    static constexpr Word FAX{"hl7-report-fax"};
    static constexpr Word SEARCH{"cfind"};
    static constexpr Word NODULE{"Enlarging 10 mm nodule"};
    static constexpr Word HAMARTOMA{"Pulmonary hamartoma"};

    // Ends by looking up a study that the user's library should hold: Exam::CT for demo, 1009 for
    // others.
    void startSignedIn(const QString& userName = "demo")
    {
        start();
        signIn(userName);
        libraryStudy(userName == "demo" ? Exam::CT : Word{"1009"});
    }

    void waitForScreen(const QString& name) { waitForView(name + (isPhone() ? "Mini" : "Maxi")); }

    void openReport(const StudyPtr& study)
    {
        send(ViewNotification::OPEN_REPORT_VIEW, study);
        waitForScreen("ReportView");
    }

    // The cast to a reference throws if another kind of view is active, so wait for the report
    // screen first.
    ReportView& screen() const { return dynamic_cast<ReportView&>(*activeView()); }

    /// A command of the report screen; null while it is not offered.
    Button* command(const QString& name)
    {
        // On a phone the commands sit in a menu. It is opened only when closed, and it stays open
        // afterwards, even if the command is not found.
        if (const auto* phone = dynamic_cast<ReportViewMini*>(activeView());
            phone && !phone->menuOpened())
            tap("More");
        return findShown<Button>(name);
    }

    void closeMenu()
    {
        if (isPhone())
            pressKey(Qt::Key_Escape);
    }

    // command() is called for its side effect of opening the phone's menu, without which the tap
    // would find nothing.
    void choose(const QString& name)
    {
        command(name);
        tap(name);
    }

    void sendFax(const QString& number)
    {
        type("Fax number", number);
        tap("Send");
    }

    // Makes a study outside the library; the keys not given here stay unset.
    static StudyPtr studyWith(const QString& accessionNumber, const QString& patientId = {})
    {
        auto study = std::make_shared<StudyInfo>();
        study->accessionNumber = accessionNumber;
        study->patientId = patientId;
        return study;
    }

    /// The method, the end of the path and the variables of the last such request.
    QString lastRequest(const QString& pathPart) const
    {
        const standin::Request request = server.last(pathPart);
        // Keeps what follows "endpoints/" and adds name=value pairs, parted by spaces and without
        // quotes, as in "GET dicom-net/cmove cfindCache=cfind serverId=".
        QStringList words{request.method, request.path.section("endpoints/", 1)};
        for (const QString& name : request.variables.keys())
            words << name + '=' + request[name];
        return words.join(' ');
    }

    /// The accession numbers of the list on display.
    static QString listed()
    {
        // Waits for the list itself but not for its rows, so an empty result can also mean that
        // they have yet to arrive.
        const auto* list = waitFor<List<StudyPtr>>();
        QStringList numbers;
        for (int index = 0; index < list->count(); ++index)
            numbers << list->itemAt(index)->accessionNumber.get();
        return numbers.join(' ');
    }
};
