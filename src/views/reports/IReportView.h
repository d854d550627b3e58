#pragma once

#include "platform/base/Collection.h"
#include "records/Fwd.h"

struct ReportAddresses {
    QString reportURLByAccNum;
    QString reportURLById;
    QString faxServiceURL;
    QString exportURL;
};

/// What the report screen of either layout offers its mediator.
class IReportView {
public:
    virtual ~IReportView() = default;

    /// Never null while the screen is shown.
    virtual ReportViewPtr reportData() const = 0;
    virtual void setReportData(ReportViewPtr data) = 0;
    virtual ReportViewPtr priorReportData() const = 0;
    virtual void setPriorReportData(ReportViewPtr data) = 0;
    virtual CollectionPtr<SeriesPtr> seriesListData() const = 0;
    virtual void setSeriesListData(CollectionPtr<SeriesPtr> series) = 0;
    virtual SeriesPtr keyImageSeries() const = 0;
    virtual void setKeyImageSeries(SeriesPtr series) = 0;
    /// The content type with which each panel starts.
    virtual QString defaultContent() const = 0;
    virtual void setDefaultContent(const QString& type) = 0;
    virtual ReportAddresses addresses() const = 0;
    virtual void setAddresses(const ReportAddresses& addresses) = 0;
    /// The user's right to fax.
    virtual void setFaxEnabled(bool enabled) = 0;
};
