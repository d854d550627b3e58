// The study list and the image stream, for the other endpoints and the benchmarks that need them.
#pragma once

#include "Router.h"

namespace standin {

/// The content rights of the call's account.
QStringList rightsOf(const Call& call, const Study& study);
Reply studyList(const Call& call, const std::vector<Study*>& studies);
/// The list of a conference group, whose studies the account may open from now on.
Reply lendStudies(const Call& call, const std::vector<Study*>& studies);
QByteArray imageRecord(const Series& series, const Image& image, const QString& frameOfReference,
                       const QByteArray& picture);
/// What the image stream of a series sends, a record a call, and then nothing.
std::function<std::optional<QByteArray>()> imageRecords(World& world, const QString& seriesId);

} // namespace standin
