// The arrangements that the screens for choosing users and studies have in common.
#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Layout.h"

/// Two cards of equal width, each with its heading.
Box* cardPair(const QString& firstHeading, QWidget* first, const QString& secondHeading,
              QWidget* second);
/// Radio buttons of equal width, close together.
Box* segments(const Widgets& buttons);
/// Buttons that share the width of a line.
Box* buttonRow(const Widgets& buttons);
/// Two lines at the foot of a panel, which become one while the device lies on its side.
Box* footer(QWidget* first, QWidget* second);
/// Gives the rows that paint a band their colour.
RowStyle bandedRows();
/// Content that takes all the room above a line of buttons.
Box* overButtons(QWidget* content, const Widgets& buttons);
