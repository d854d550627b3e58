/*
 * Opens two kinds of report screen and feeds them. An opener stores its subject in the temp proxy
 * and then pushes the screen, whose mediator takes it back under the same key in readTemp(). The
 * HL7 mediator turns the study into an address, a number and a request method. The medical-report
 * mediator loads one link, when its screen becomes active and again at a reload notification.
 */
#include "core/view/reports/HL7ReportMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/library/StudyInfo.h"
#include "skins/IS.h"
#include "views/reports/FaxFlow.h"
#include "views/reports/HL7ReportViews.h"
#include "views/reports/MedicalReportSWVViewMaxi.h"

namespace {

constexpr TempKey<MedicalReportViewData> MEDICAL_REPORT{MedicalReportSWVViewMaxi::TYPE};

// Worked out at each call, by the writer and by the reader. They meet under one key as long as
// isMini() gives the same answer both times.
TempKey<StudyPtr> hl7StudyKey()
{
    return {app().isMini() ? HL7ReportViewMini::TYPE : HL7ReportViewMaxi::TYPE};
}

} // namespace

void openHL7Report(const StudyPtr& study)
{
    // Stored before the push, because the new screen's mediator looks for the study here.
    app().tempProxy()->setProperty(hl7StudyKey(), study);
    if (app().isMini())
        Navigation::push<HL7ReportViewMini>();
    else
        Navigation::push<HL7ReportViewMaxi>();
}

void openMedicalReport(const StudyPtr& study)
{
    // The study is dereferenced here, so it must not be null.
    app().tempProxy()->setProperty(MEDICAL_REPORT, {study->medicalReportLink});
    Navigation::push<MedicalReportSWVViewMaxi>();
}

HL7ReportViewMediator::HL7ReportViewMediator(Word name, HL7ReportView* screen)
    : ViewMediatorBase(name, screen), _screen(screen)
{
}

void HL7ReportViewMediator::readTemp()
{
    const StudyPtr stored = _temp->getProperty(hl7StudyKey());
    // An empty record stands in when nothing was stored, so the fields below can be read without a
    // null test.
    const StudyPtr study = stored ? stored : std::make_shared<StudyInfo>();
    const AccessesModelProxy* accesses = app().getAccessesProxy();
    // Address, number and method are chosen together. Node id "42" gives hl7ReportAddress(), "42"
    // and GET; an empty node id with accession number "A7" gives hl7ReportByAccNumAddress(), "A7"
    // and POST.
    const bool byNodeId = !study->nodeID.isEmpty();
    _screen->setSource({
        .hl7reportAddress =
            byNodeId ? accesses->hl7ReportAddress() : accesses->hl7ReportByAccNumAddress(),
        .studyUniqueNumber = byNodeId ? study->nodeID.get() : study->accessionNumber.get(),
        .requestMethod = byNodeId ? URLRequestMethod::GET : URLRequestMethod::POST,
        .hasPathologyReport = study->hasLabReport,
        .faxEnabled = app().getApplicationBuildProxy()->faxEnabled,
        .accessionNumber = study->accessionNumber,
        .studyInfo = study,
    });
    _screen->faxClient().setFaxServiceURL(accesses->reportFaxURL());
}

void HL7ReportViewMediator::configView()
{
    ViewMediatorBase::configView();
    applyDemoSetting();
    on(view(), ViewEvent::BACK, [] { Navigation::pop(); });
    relay(ViewEvent::MENU, ViewNotification::POP_TO_MENU);
}

void HL7ReportViewMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    _screen->setHL7ReportLogo(IS::getReportViewLogo(app().getApplicationBuildProxy()->buildType));
}

MedicalReposrSWVViewMaxiMediator::MedicalReposrSWVViewMaxiMediator(MedicalReportSWVViewMaxi* screen)
    : ViewMediatorBase(NAME, screen), _screen(screen)
{
}

void MedicalReposrSWVViewMaxiMediator::readTemp()
{
    _tempData = _temp->getProperty(MEDICAL_REPORT);
}

void MedicalReposrSWVViewMaxiMediator::configView()
{
    ViewMediatorBase::configView();
    listen(DataNotification::RELOAD_MEDICAL_REPORT, [this] { load(); });
}

void MedicalReposrSWVViewMaxiMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    _screen->prepareWebView();
    load();
}

void MedicalReposrSWVViewMaxiMediator::load()
{
    // The reload notification is heard from configView() on, so it can arrive while there is no
    // view to load into.
    if (_viewAvailable)
        _screen->load(_tempData.value<MedicalReportViewData>().address);
}

void MedicalReposrSWVViewMaxiMediator::removeView()
{
    // The web view goes first, while the screen is still attached to the mediator.
    _screen->deleteWebView();
    ViewMediatorBase::removeView();
}
