// One report as the server sent it. While it is anonymised, its personal values read as masks; what
// is stored never changes by that.
#pragma once

#include "platform/base/Word.h"

#include <QString>

class ReportData {
public:
    static constexpr Word MASK{"******"};

    /// Assigned like a text, and read by calling it: `report.patName()`.
    class Personal {
    public:
        explicit Personal(const ReportData* report, Word mask = MASK) : _report(report), _mask(mask)
        {
        }

        void operator=(const QString& value) { _value = value; }
        QString operator()() const { return _report->anonymized() ? QString(_mask) : _value; }

    private:
        const ReportData* _report;
        Word _mask;
        QString _value;
    };

    ReportData() = default;
    ReportData(const ReportData&) = delete;

    Personal patName{this, Word{"Demo, Patient"}};
    Personal accNumber{this};
    Personal patId{this};
    Personal patDOB{this};
    QString modality;
    Personal dateOfService{this};
    Personal refPhysName{this, Word{"Demo, Physician"}};
    Personal refStreet{this};
    Personal refCity{this};
    Personal refZip{this};
    Personal refPhone{this};
    Personal officeName{this};
    Personal officeStreet{this};
    Personal officeCity{this};
    Personal officeZip{this};
    Personal officePhone{this};
    Personal officeFax{this};
    /// The whole body, never masked.
    QString htmlReportContent;

    /// The HTML before the impression.
    const QString& reportContent() const;
    void setReportContent(const QString& html);
    /// The HTML after the impression's heading word.
    const QString& reportImpressionContent() const;
    void setReportImpressionContent(const QString& html);

    bool anonymized() const { return _anonymized; }
    void setAnonymized(bool anonymized);

protected:
    /// Replaces what stands between each occurrence of the pattern and the next tag.
    static QString anonymizeData(const QString& text, const QString& pattern,
                                 const QString& replacement = MASK);

private:
    void maskSignatures();

    bool _anonymized = false;
    QString _reportContent;
    QString _reportImpressionContent;
    QString _anonymizedReportContent;
    QString _anonymizedReportImpressionContent;
};
