// One study's report on the report screen: letterhead, particulars, body and impression. The
// reports live in the view data, so showing one again asks nothing.
#pragma once

#include "records/Fwd.h"
#include "views/reports/ReportReader.h"

class Art;
class Picture;
class ReportData;

class ReportPanel : public ReportReader {
public:
    ReportPanel();

    const ReportViewPtr& reportViewData() const { return _data; }
    void setReportViewData(ReportViewPtr data);
    /// Null without view data.
    StudyPtr study() const;
    void setReportLogo(const Art& logo);
    /// There is a study, and its content rights, where they are known, include the report.
    bool mayReadReport() const;
    /// The panel is narrow.
    bool minimize() const;

    /// Opens the report of the content type in the device's browser.
    void downloadReportAsPDF() const;

    QString reportURLByID;
    QString reportURLByAccNum;
    QString exportURL;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// How the report service knows the study.
    struct Source {
        bool byAccessionNumber;
        QString identifier;
        QString address;
    };

    QString refusal() const override;
    bool updateReportDataInView() override;
    std::variant<Request, QString> request() const override;
    void keepAnswer(const Xml& answer) override;
    QString accessionNumber() const override;

    QWidget* makeHeader();
    Label* span(const QString& name, QString (*value)(const ReportData&));
    Source source() const;
    std::shared_ptr<ReportData>& slot() const;
    void followStudy();

    ReportViewPtr _data;
    bool _mayRead = false;
    Subscription _studyReplaced;
    std::vector<std::pair<Label*, QString (*)(const ReportData&)>> _spans;

    Picture* _reportLogoImage;
    Box* _letterhead = nullptr;
    Box* _people = nullptr;
    HtmlDisplay* _reportContentText;
    HtmlDisplay* _reportImpressionText;
    Box* _impressionCard;
};
