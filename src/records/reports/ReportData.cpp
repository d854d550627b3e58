/*
 * Keeps each report text as it was set and, once anonymised, also in a copy with the words after a
 * signature masked; the getters return whichever the flag selects. Setting a text or turning the
 * flag on goes through maskSignatures, which rebuilds both copies, so a getter can hand out a
 * reference without doing any work.
 */
#include "records/reports/ReportData.h"

namespace {

constexpr Word SIGNATURE{"signed by:"};

/// A tag is "<", at least one character and ">", with no digit in between. -1 when there is none.
qsizetype findTag(const QString& text, qsizetype from)
{
    qsizetype start = -1;
    for (qsizetype at = from; at < text.size(); ++at) {
        const QChar character = text[at];
        // A digit drops the open candidate: in "<h1><b>" the tag found is "<b>".
        if (character >= u'0' && character <= u'9')
            start = -1;
        else if (character == u'<' && start < 0)
            start = at;
        else if (character == u'>' && start >= 0 && at > start + 1)
            return start;
    }
    return -1;
}

} // namespace

const QString& ReportData::reportContent() const
{
    return _anonymized ? _anonymizedReportContent : _reportContent;
}

void ReportData::setReportContent(const QString& html)
{
    _reportContent = html;
    maskSignatures();
}

const QString& ReportData::reportImpressionContent() const
{
    return _anonymized ? _anonymizedReportImpressionContent : _reportImpressionContent;
}

void ReportData::setReportImpressionContent(const QString& html)
{
    _reportImpressionContent = html;
    maskSignatures();
}

void ReportData::setAnonymized(bool anonymized)
{
    if (std::exchange(_anonymized, anonymized) != anonymized)
        maskSignatures();
}

void ReportData::maskSignatures()
{
    if (!_anonymized)
        return;
    _anonymizedReportContent = anonymizeData(_reportContent, SIGNATURE);
    _anonymizedReportImpressionContent = anonymizeData(_reportImpressionContent, SIGNATURE);
}

QString ReportData::anonymizeData(const QString& text, const QString& pattern,
                                  const QString& replacement)
{
    QString masked;
    for (qsizetype position = 0;;) {
        const qsizetype found = text.indexOf(pattern, position, Qt::CaseInsensitive);
        if (found < 0)
            return masked + text.mid(position);
        const qsizetype end = found + pattern.size();
        masked += text.mid(position, end - position) + ' ' + replacement;
        // Whatever stands before the next tag is left out, so "Signed by: Ann</p>" becomes "Signed
        // by: ****** </p>". Without a further tag, the whole rest of the text is dropped.
        position = findTag(text, end);
        if (position < 0)
            return masked;
        masked += ' ';
    }
}
