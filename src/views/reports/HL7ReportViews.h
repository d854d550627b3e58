// The viewer's simple report screens, which show the report as the HTML that the server sends.
#pragma once

#include "platform/ui/Art.h"
#include "records/library/LibraryFwd.h"
#include "views/core/TypedView.h"

class Button;
class HL7ReportReader;
class ILightFaxClient;

/// The study whose report is shown, and how the server is asked for it.
struct HL7ReportSource {
    QString hl7reportAddress;
    /// The node id, or the accession number of a study without one.
    QString studyUniqueNumber;
    /// "POST" asks by accession number.
    QString requestMethod = "GET";
    bool hasPathologyReport = false;
    bool faxEnabled = false;
    QString accessionNumber;
    StudyPtr studyInfo;
};

class HL7ReportView : public TypedView, public IDemoView {
public:
    /// The report is asked for when the screen's creation completes.
    void setSource(const HL7ReportSource& source);
    ILightFaxClient& faxClient() const;
    const Art& hl7ReportLogo() const;
    void setHL7ReportLogo(const Art& logo);
    QString contentType() const;
    void setContentType(const QString& type);
    bool isDemo() const override;
    void setDemo(bool demo) override;

protected:
    /// `captionEnd` follows "View Radiology" and "View Pathology" on the toggle.
    HL7ReportView(Word type, Word captionEnd, bool requiresFaxNumber);

private:
    void onCreationComplete() override;
    void onDeactivate() override;
    void updateButtons();

    Word _captionEnd;
    HL7ReportReader* _reader;
    Button* _pathologyRadiologyButton;
    Button* _faxButton;
};

class HL7ReportViewMaxi : public HL7ReportView {
public:
    static constexpr Word TYPE{"HL7ReportViewMaxi"};

    HL7ReportViewMaxi() : HL7ReportView(TYPE, Word{" Report"}, true) {}
};

class HL7ReportViewMini : public HL7ReportView {
public:
    static constexpr Word TYPE{"HL7ReportViewMini"};

    HL7ReportViewMini() : HL7ReportView(TYPE, Word{""}, false) {}
};
