// The pieces that the search screens have in common.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggles.h"
#include "services/date/TimeInterval.h"
#include "views/core/Masked.h"

class TextInput;
struct StudiesResponseData;

/// The colours of the messages about a search or a move.
namespace SearchColor {
inline constexpr QColor PLAIN{0xFF, 0xFF, 0xFF};
inline constexpr QColor PROMPT{0xBE, 0xBE, 0xBE};
inline constexpr QColor ERROR{0xFF, 0x6D, 0x6D};
inline constexpr QColor WARNING{0xFF, 0xFD, 0x4F};
inline constexpr QColor FAILURE{0xFF, 0x00, 0x00};
inline constexpr QColor CAUTION{0xFF, 0xD7, 0x19};

/// The colour of a page's message, by the page's status.
QColor ofPage(const StudiesResponseData& page);
} // namespace SearchColor

/// What the query screens say about a page of results.
struct PageMessage {
    explicit PageMessage(const StudiesResponseData& page);

    QString text;
    QColor color = SearchColor::PLAIN;
    /// False when all is well.
    bool isNoteworthy = true;
};

/// Dates as the search screens show and send them: MM/DD/YYYY.
namespace SearchDate {
inline constexpr Word CUSTOM{"custom"};

QString text(const std::optional<QDateTime>& date);
std::optional<QDateTime> read(const QString& text);

/// The six choices of a study-date range, the last of them being CUSTOM.
Widgets addPresets(RadioGroup& group, const QString& customCaption);
/// The range of a choice as of now. CUSTOM has two empty dates.
TimeInterval rangeOf(const QString& preset);
} // namespace SearchDate

/// Opens a screen's one date chooser. After a cancel it comes back as it was left.
class DatePicker {
public:
    using Handler = std::function<void(const QString& date)>;

    explicit DatePicker(const QObject* holder) : _holder(holder) {}

    /// `onCommit` gets the chosen date, or the empty text when it was cleared.
    void open(QWidget* anchor, const QString& startDate, Handler onCommit);

private:
    const QObject* _holder;
    QPointer<QWidget> _chooser;
    Subscription _closing;
};

/// Gives a widget the name by which the user and the tests know it.
template <class Widget>
Widget* known(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    return widget;
}

/// An input whose prompt goes as soon as it has the focus.
TextInput* vanishingPromptInput(const QString& prompt);
/// A control under a small caption.
Box* captioned(const QString& caption, QWidget* control);
/// A busy panel whose button raises `ViewEvent::STOP` on the screen.
Box* stoppableWait(QWidget* screen);
