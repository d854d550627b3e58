/*
 * Builds the study list and the page frame that the prior-study screens share, and formats dates
 * and one-line texts.
 */
#include "views/reports/PriorList.h"

#include "platform/ui/Theme.h"
#include "views/viewer/rows/BrowsingRow.h"

List<StudyPtr>* PriorList::make(const QString& name)
{
    auto* list = new List<StudyPtr>;
    list->setObjectName(name);
    BrowsingRow::dress(*list);
    return list;
}

Box* PriorList::page(QWidget* content)
{
    return column({grow(content).widthPercent(100).maxWidth(dp(Theme::READING_WIDTH))})
        ->align(Align::Center)
        ->padding(0, dp(Theme::SPACE_S), 0, 0);
}

QString PriorList::dateOf(const StudyInfo& study)
{
    return QString(study.studyDate).replace('-', '/');
}

QString PriorList::joined(QStringList parts)
{
    // An empty part would leave a bare separator: {"CT", ""} gives "CT", not "CT · ".
    parts.removeAll(QString());
    return parts.join(" · ");
}
