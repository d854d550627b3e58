// What the two lists of a patient's other studies have in common.
#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/List.h"
#include "records/library/StudyInfo.h"

namespace PriorList {

List<StudyPtr>* make(const QString& name);
/// Fills a screen, with `content` no wider than is easy to read.
Box* page(QWidget* content);

QString dateOf(const StudyInfo& study);
/// The parts that are not empty, on one line.
QString joined(QStringList parts);

} // namespace PriorList
