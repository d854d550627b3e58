// The compound texts of synchronisation messages, written and read in one place. A reader gives
// nothing for a text with a missing, non-finite or impossible number: half a value would move the
// picture somewhere that the presenter is not.
#pragma once

#include "records/display/RulerInfo.h"
#include "records/display/ToolValues.h"

#include <QStringList>

namespace SyncValues {

QString fromPoint(const QPointF& point);
std::optional<QPointF> toPoint(const QString& text);

QString fromFlip(const Flip& flip);
std::optional<Flip> toFlip(const QString& text);

QString fromWindow(const WLVO& window, bool isDefault);
/// Whether the receiver is to use its own default window, whatever the numbers.
bool isDefaultWindow(const QString& text);
std::optional<WLVO> toWindow(const QString& text);

QString fromRuler(const std::optional<RulerInfo>& ruler);
/// Whether the text takes the ruler away.
bool isNoRuler(const QString& text);
/// Its points are meant for the receiver's current zoom.
std::optional<RulerInfo> toRuler(const QString& text);

} // namespace SyncValues
