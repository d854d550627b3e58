/*
 * Shows lists of labels as wheels whose middle row is the selection, and joins three of them into
 * a date picker. A wheel has no content widget: it paints its rows from the scroll position, and
 * derives the selected index from that position as it turns. Turns by the user raise `change`,
 * while the setters stay silent. The date picker answers a turn by refitting the days before it
 * passes the change on.
 */
#include "platform/ui/Spinners.h"

#include "platform/base/Clock.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int VISIBLE_ROWS = 5;
constexpr int YEARS_BACK = 130;
constexpr int YEARS_AHEAD = 10;
constexpr int LAST_YEAR = 9999;

int rowHeight()
{
    return dp(Theme::TOUCH_TARGET);
}

QFont wheelFont(bool isSelected)
{
    return Theme::font(Theme::TYPE_TITLE, isSelected ? QFont::DemiBold : QFont::Normal);
}

SpinnerList* addWheel(QBoxLayout* layout, const QString& name, const QString& caption)
{
    auto* wheel = new SpinnerList;
    wheel->setObjectName(name);
    wheel->setAccessibleName(caption);
    layout->addWidget(wheel);
    return wheel;
}
} // namespace

QStringList NumericDataProvider::labels() const
{
    QStringList numbers;
    for (int number = minimum; number <= maximum; ++number)
        numbers << QString::number(number);
    return numbers;
}

SpinnerList::SpinnerList(QStringList labels)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setScrollerSkin({});
    setLabels(std::move(labels));
    _turned = scrolled.connect([this] {
        const int index = indexAt(scrollPosition());
        if (std::exchange(_selectedIndex, index) != index)
            change();
    });
}

SpinnerList::SpinnerList(const NumericDataProvider& numbers) : SpinnerList(numbers.labels()) {}

void SpinnerList::setLabels(QStringList labels)
{
    if (labels == _labels)
        return;
    _labels = std::move(labels);
    updateGeometry();
    // Keeps the selected row where it can: row 30 becomes row 27 when 28 labels remain. An empty
    // list yields -1.
    setSelectedIndex(std::min<int>(std::max(_selectedIndex, 0), int(_labels.size()) - 1));
}

void SpinnerList::setSelectedIndex(int index)
{
    const bool exists = index >= 0 && index < _labels.size();
    // The index is stored before scrolling so that the `scrolled` handler finds no difference and
    // raises no `change`. For the same reason -1 is set only after the jump to row 0.
    _selectedIndex = exists ? index : 0;
    setScrollPosition(_selectedIndex * rowHeight());
    if (!exists)
        _selectedIndex = -1;
}

void SpinnerList::turnTo(int index)
{
    const int before = _selectedIndex;
    // The trip through `indexAt` holds the index within the list, so stepping up from row 0 stays
    // there and raises nothing.
    setSelectedIndex(indexAt(index * rowHeight()));
    if (_selectedIndex != before)
        change();
}

int SpinnerList::indexAt(double position) const
{
    return std::clamp(qRound(position / rowHeight()), 0, std::max(0, int(_labels.size()) - 1));
}

int SpinnerList::contentLength() const
{
    // One viewport plus a row for each label but the first lets the last label reach the middle.
    // Twelve rows of 48 give 528 of travel.
    return (int(_labels.size()) - 1) * rowHeight() + viewportLength();
}

void SpinnerList::placeContent()
{
    update();
}

double SpinnerList::restPosition(double position) const
{
    // Throws settle on a whole row, so no label stops between two places.
    return indexAt(position) * rowHeight();
}

int SpinnerList::wheelStep() const
{
    return rowHeight();
}

QSize SpinnerList::sizeHint() const
{
    // Measured in the bolder font, since any label may become the selected one.
    const QFontMetrics metrics(wheelFont(true));
    int widest = 0;
    for (const QString& label : _labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return {widest + 2 * dp(Theme::SPACE_M), VISIBLE_ROWS * rowHeight()};
}

void SpinnerList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF middle(0, (height() - rowHeight()) / 2.0, width(), rowHeight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::LINE);
    painter.drawRoundedRect(middle, dp(Theme::RADIUS), dp(Theme::RADIUS));

    for (int index = 0; index < _labels.size(); ++index) {
        const double offset = index * rowHeight() - scrollPosition();
        // At a height of 240 and rows of 48, the neighbours of the middle row get about 0.69, the
        // next ones 0.38, and rows 156 or more away are skipped.
        const double opacity = 1 - std::abs(offset) / (height() * 0.65);
        if (opacity <= 0)
            continue;
        painter.setOpacity(opacity);
        painter.setFont(wheelFont(index == _selectedIndex));
        painter.setPen(index == _selectedIndex ? Theme::TEXT : Theme::MUTED);
        painter.drawText(middle.translated(0, offset), Qt::AlignCenter, _labels[index]);
    }
}

void SpinnerList::mouseReleaseEvent(QMouseEvent* event)
{
    // The distance from the middle is added to the scroll position: at position 96 and height 240,
    // a release at 170 gives 146, which is row 3 for rows of 48.
    if (rect().contains(event->pos()))
        turnTo(indexAt(scrollPosition() + event->position().y() - height() / 2.0));
}

void SpinnerList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        turnTo(_selectedIndex + (event->key() == Qt::Key_Up ? -1 : 1));
    else
        event->ignore();
}

DateSpinner::DateSpinner()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(dp(Theme::SPACE_XS));
    _month = addWheel(layout, "monthList", "Month");
    _day = addWheel(layout, "dateList", "Day");
    _year = addWheel(layout, "yearList", "Year");

    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QLocale::c().monthName(month);
    _month->setLabels(months);
    setSelectedDate(Clock::today());

    for (SpinnerList* wheel : {_month, _day, _year}) {
        _turns.push_back(wheel->change.connect([this] {
            // Comes before `change()` so that handlers read a date that exists. The year wheel
            // needs it too, because of leap years.
            fitDaysToMonth();
            change();
        }));
    }
}

QDate DateSpinner::selectedDate() const
{
    return {_years.minimum + _year->selectedIndex(), _month->selectedIndex() + 1,
            _day->selectedIndex() + 1};
}

void DateSpinner::setSelectedDate(QDate date)
{
    const QDate today = Clock::today();
    if (date.year() < 1 || date.year() > LAST_YEAR)
        date = today;
    // Widens the usual span to include the given date, since the year's row is counted from the
    // minimum.
    _years = {std::min(today.year() - YEARS_BACK, date.year()),
              std::max(today.year() + YEARS_AHEAD, date.year())};
    _year->setLabels(_years.labels());
    _year->setSelectedIndex(date.year() - _years.minimum);
    _month->setSelectedIndex(date.month() - 1);
    // The day's row must exist before it is selected: coming from February, the 31st would
    // otherwise have no row and end as -1.
    fitDaysToMonth();
    _day->setSelectedIndex(date.day() - 1);
}

void DateSpinner::fitDaysToMonth()
{
    const QDate first(_years.minimum + _year->selectedIndex(), _month->selectedIndex() + 1, 1);
    // Turning from 31 January to a February of 28 days leaves the 28th selected, through the
    // clamping in `setLabels`.
    _day->setLabels(NumericDataProvider{1, first.daysInMonth()}.labels());
}
