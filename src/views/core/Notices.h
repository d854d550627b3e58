// The panels that stand in for a screen's content while it waits, has failed or is done.
#pragma once

#include "platform/ui/Art.h"
#include "platform/ui/Layout.h"

class Button;
class Label;

namespace Notices {

/// A centred text that wraps, with `name` as its object name.
Label* message(const QString& name, const QString& text = {});

Box* busy(const QString& text);
Box* busy(Label* message, Button* action = nullptr);
/// An icon over a message, and a button under it if there is one.
Box* failure(Label* message, QWidget* action = nullptr);
Box* success(Label* message, Button* action = nullptr);

/// Fills a screen, with the panel in its middle.
Box* page(QWidget* panel);

} // namespace Notices
