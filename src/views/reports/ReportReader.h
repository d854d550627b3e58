// What the report panel and the HL7 screens share: it asks for the radiology or the pathology
// report unless that is held, shows it or the reason why not, and faxes it. A derived class says
// how to ask, keeps the answers and draws them.
#pragma once

#include "platform/base/Xml.h"
#include "records/core/Modes.h"
#include "views/reports/FaxFlow.h"

#include <variant>

class HtmlDisplay;
class Scroller;

namespace ReportState {
inline constexpr Word GLOBAL_ERROR{"globalError"};
inline constexpr Word LOADING{"loading"};
inline constexpr Word REPORT_ERROR{"reportError"};
inline constexpr Word REPORT_COMPLETE{"reportComplete"};
inline constexpr Word FAX_FORM{"faxForm"};
inline constexpr Word FAX_ERROR{"faxError"};
inline constexpr Word FAX_COMPLETE{"faxComplete"};
} // namespace ReportState

class ReportReader : public Box {
public:
    /// Nothing is asked for or shown before this.
    void start();
    /// Ends the report request and the fax request.
    void stop();

    /// A `ReportState`.
    Word state() const { return _state; }
    const QString& contentType() const { return _contentType; }
    void setContentType(const QString& type);
    bool showsPathology() const { return _contentType == ContentType::PATHOLOGY_REPORT; }

    /// Opens the fax form.
    void fax() { _fax->begin(); }
    FaxFlow& faxFlow() const { return *_fax; }

    /// Masks the reports that arrive from now on.
    bool isDemo = false;
    Signal<> stateChanged;

protected:
    static constexpr Word NO_PERMISSION{"You have no permissions to view exam report."};
    static constexpr Word NO_ADDRESS{"Error: unknown report service URL."};

    struct Request {
        Word method;
        QString address;
        std::vector<std::pair<QString, QString>> variables = {};
    };

    ReportReader();

    /// The report itself, which scrolls at a comfortable line length.
    void setPage(QWidget* page);
    static HtmlDisplay* makeText(const QString& name);
    /// Shows the report of the content type, asking for it if need be.
    void updateContentType();

    /// Why no report may be shown at all, held or not; empty when one may.
    virtual QString refusal() const = 0;
    /// Draws the held report of the content type; false when there is none.
    virtual bool updateReportDataInView() = 0;
    /// The request for the content type, or why there can be none.
    virtual std::variant<Request, QString> request() const = 0;
    virtual QString textToParse(const QString& answer) const { return answer; }
    /// Takes a good answer for the content type.
    virtual void keepAnswer(const Xml& answer) = 0;
    virtual QString accessionNumber() const = 0;

private:
    void loadReport();
    void onReportComplete(const QString& text);
    void showReport();
    void showGlobalError(const QString& text);
    void showReportError(const QString& text);
    void reachReportState(Word state);
    void onFaxStep(FaxFlow::Step step);
    void enter(Word state);

    bool _started = false;
    QString _contentType = ContentType::REPORT;
    Word _state = ReportState::GLOBAL_ERROR;
    Word _reportState = ReportState::GLOBAL_ERROR; ///< Where the fax steps lead back to.
    SimpleDataLoader _loader;

    Label* _globalErrorLabel;
    Label* _reportErrorLabel;
    QWidget* _globalErrorGroup;
    QWidget* _loadingGroup;
    QWidget* _reportErrorGroup;
    Scroller* _reportScroller;
    FaxFlow* _fax;
};
