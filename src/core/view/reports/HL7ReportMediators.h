// The mediators of the viewer's own report screens, and the ways to open those.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

class HL7ReportView;
class MedicalReportSWVViewMaxi;

/// Pushes the HL7 report screen of the layout.
void openHL7Report(const StudyPtr& study);
/// Pushes the page behind the study's medical-report link. Tablets only.
void openMedicalReport(const StudyPtr& study);

class HL7ReportViewMediator : public ViewMediatorBase {
protected:
    HL7ReportViewMediator(Word name, HL7ReportView* screen);

private:
    void readTemp() override;
    void configView() override;
    void onViewActive() override;

    HL7ReportView* _screen;
};

class HL7ReportViewMaxiMediator : public HL7ReportViewMediator {
public:
    static constexpr Word NAME{"HL7ReportViewMaxiMediator"};

    explicit HL7ReportViewMaxiMediator(HL7ReportView* screen) : HL7ReportViewMediator(NAME, screen)
    {
    }
};

class HL7ReportViewMiniMediator : public HL7ReportViewMediator {
public:
    static constexpr Word NAME{"HL7ReportViewMiniMediator"};

    explicit HL7ReportViewMiniMediator(HL7ReportView* screen) : HL7ReportViewMediator(NAME, screen)
    {
    }
};

class MedicalReposrSWVViewMaxiMediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"MedicalReposrSWVViewMaxiMediator"};

    explicit MedicalReposrSWVViewMaxiMediator(MedicalReportSWVViewMaxi* screen);

private:
    void readTemp() override;
    void configView() override;
    void onViewActive() override;
    void removeView() override;
    void load();

    MedicalReportSWVViewMaxi* _screen;
};
