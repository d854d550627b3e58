/*
 * Lays out a box in two passes that share the same steps. Each widget's hints and cell rules
 * become a claim of least, wanted and most length. The flow breaks the widgets into lines with
 * settled horizontal spans, and only then are heights asked for, since they may depend on the
 * width. Measuring adds the line heights up and caches the result per width; `setGeometry` shares
 * the real height among the lines and places the widgets. Any change to style or content must go
 * through `invalidate`, or the cached sizes go stale.
 */
#include "platform/ui/BoxLayout.h"

#include "platform/base/Attachment.h"

#include <algorithm>
#include <cmath>

namespace {

using Style = BoxLayout::Style;

constexpr int UNKNOWN = -1;

// Qt also calls a widget hidden that was merely never shown; the attribute marks a deliberate show
// or hide.
bool isExplicitlyHidden(const QWidget* widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// One widget's claim on one axis.
struct Claim {
    int least = 0;
    int wanted = 0;
    int most = QWIDGETSIZE_MAX;
    double grow = 0;
    // Whether Align::Fill may stretch the widget when the alignment comes from the box and not
    // from its own cell.
    bool fills = true;
    std::optional<Align> align;
};

struct Span {
    int start = 0;
    int length = 0;
};

// The maximum comes first and the clamps last, so that least <= wanted <= most holds from here on.
// With a least of 80, a maximum of 60 and 25 percent of 300, wanted starts at 75, least drops to
// 60 and wanted follows to 60: the maximum beats the minimum.
Claim applyRules(Claim claim, const CellRules& cell, const AxisRules& axis, int room)
{
    if (cell.shrink)
        claim.least = 0;
    if (axis.maximum >= 0)
        claim.most = std::min(claim.most, axis.maximum);
    if (axis.length >= 0)
        claim.wanted = axis.length;
    // A percentage overrides a fixed length. While the box is only being measured there is no room
    // to take a share of, and the length or the hint stands.
    if (axis.percent >= 0 && room != UNKNOWN)
        claim.wanted = int(std::lround(room * axis.percent / 100));
    if (axis.length >= 0 || axis.percent >= 0)
        claim.fills = false;
    claim.least = std::clamp(claim.least, 0, claim.most);
    claim.wanted = std::clamp(claim.wanted, claim.least, claim.most);
    claim.grow = cell.grow;
    claim.align = axis.align;
    return claim;
}

Claim widthClaim(const QWidget* widget, int room)
{
    const CellRules& cell = CellRules::of(widget);
    Claim claim;
    claim.least = std::max(widget->minimumWidth(), widget->minimumSizeHint().width());
    claim.wanted = widget->sizeHint().width();
    claim.most = widget->maximumWidth();
    claim.fills = widget->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
    return applyRules(claim, cell, cell.x, room);
}

Claim heightClaim(const QWidget* widget, int width, int room)
{
    const CellRules& cell = CellRules::of(widget);
    Claim claim;
    claim.wanted = widget->hasHeightForWidth() ? widget->heightForWidth(width) : UNKNOWN;
    // Also reached when a widget that promises a height for its width answers -1.
    if (claim.wanted == UNKNOWN) {
        claim.least = widget->minimumSizeHint().height();
        claim.wanted = widget->sizeHint().height();
    } else {
        const QLayout* inner = widget->layout();
        // An inner layout knows how far it can shrink at this width. Any other widget whose height
        // follows its width, such as wrapped text, cannot give up height without losing content.
        claim.least = inner ? inner->minimumHeightForWidth(width) : claim.wanted;
    }
    claim.least = std::max(claim.least, widget->minimumHeight());
    claim.most = widget->maximumHeight();
    claim.fills = widget->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag;
    return applyRules(claim, cell, cell.y, room);
}

int offset(Align align, int free)
{
    // Content larger than its room starts at the leading edge and overflows at the far one.
    free = std::max(free, 0);
    return align == Align::Start ? 0 : align == Align::End ? free : free / 2;
}

// A claim that should fill but cannot is centred.
Span placeAcross(const Claim& claim, int room, Align boxAlign)
{
    const Align align = claim.align.value_or(boxAlign);
    const bool fills = align == Align::Fill && (claim.fills || claim.align);
    // In a room of 80, a widget that wants 50 and cannot fill gets 50 and starts at 15; one that
    // fills up to a maximum of 60 starts at 10.
    const int length = std::min(fills ? claim.most : claim.wanted, std::max(room, 0));
    return {offset(align, room - length), length};
}

int gaps(size_t count, int gap)
{
    return count > 1 ? int(count - 1) * gap : 0;
}

// Shares `room` by weight; a claim that hits one of its bounds stays there and leaves the game.
void growInto(const std::vector<Claim>& claims, std::vector<int>& lengths, int room)
{
    std::vector<size_t> open;
    for (size_t i = 0; i < claims.size(); ++i)
        if (claims[i].grow > 0)
            open.push_back(i);
    while (!open.empty()) {
        double weights = 0;
        for (const size_t i : open)
            weights += claims[i].grow;
        double passed = 0;
        int given = 0;
        for (const size_t i : open) {
            passed += claims[i].grow;
            // Rounding the running total, not each share, makes the lengths add up to `room`: 100
            // among three equal weights gives 33, 34 and 33.
            lengths[i] = int(std::lround(room * passed / weights)) - given;
            given += lengths[i];
        }
        auto bound =
            std::ranges::find_if(open, [&](size_t i) { return lengths[i] < claims[i].least; });
        if (bound == open.end())
            bound =
                std::ranges::find_if(open, [&](size_t i) { return lengths[i] > claims[i].most; });
        if (bound == open.end())
            return;
        const Claim& claim = claims[*bound];
        // With 100 for two equal weights and a least of 70 on the first, both get 50 at first. The
        // first is then fixed at 70, and the next turn gives the remaining 30 to the second. Each
        // turn removes one claim, so the loop ends; if all reach their maximum, some room stays
        // unused.
        room -= lengths[*bound] = std::clamp(lengths[*bound], claim.least, claim.most);
        open.erase(bound);
    }
}

std::vector<int> shareRoom(const std::vector<Claim>& claims, int room)
{
    std::vector<int> lengths;
    int fixed = 0, growing = 0, slack = 0;
    for (const Claim& claim : claims) {
        // A growing claim starts from its least and not from its hint, so that the weights alone
        // divide the room above the minimums.
        lengths.push_back(claim.grow > 0 ? claim.least : claim.wanted);
        (claim.grow > 0 ? growing : fixed) += lengths.back();
        slack += lengths.back() - claim.least;
    }
    // Limited to the slack, so no length is cut below its least; if the leasts do not fit, the
    // lengths overflow the room. Negative or zero when there is no shortage, which skips the loop
    // below.
    int excess = std::min(fixed + growing - room, slack);
    if (fixed + growing <= room)
        growInto(claims, lengths, room - fixed);
    for (size_t i = 0; i < claims.size() && excess > 0; ++i) {
        const int own = lengths[i] - claims[i].least;
        // Each cut is in proportion to what the claim can spare. Wanted 100 and 60, both with a
        // least of 40, in a room of 130 are short by 30: the first loses 30 * 60 / 80 = 22 and the
        // second the remaining 8, giving 78 and 52. Taking cut and slack off after each step
        // passes the rounding on to later claims and keeps the divisor above zero while any excess
        // is left.
        const int cut = int(qint64(excess) * own / slack);
        lengths[i] -= cut;
        excess -= cut;
        slack -= own;
    }
    return lengths;
}

std::vector<Span> placeAlong(const std::vector<Claim>& claims, int room, int gap, Align justify)
{
    int free = room - gaps(claims.size(), gap);
    const std::vector<int> lengths = shareRoom(claims, free);
    for (const int length : lengths)
        free -= length;
    // A single claim under Align::Fill has no neighbour to be spread from and is centred here.
    int start = offset(justify, free);
    if (justify == Align::Fill && claims.size() > 1) {
        start = 0;
        // Three lengths of 20 in a room of 100 with a gap of 5 leave 30 free, so the gap becomes
        // 20 and the starts are 0, 40 and 80.
        gap += std::max(free, 0) / int(claims.size() - 1);
    }
    std::vector<Span> spans;
    for (const int length : lengths) {
        spans.push_back({start, length});
        start += length + gap;
    }
    return spans;
}

// Every flow comes down to lines: widgets side by side, whose horizontal spans are settled.
struct Line {
    Widgets widgets;
    std::vector<Span> spans;
};

Line rowLine(const Widgets& widgets, const Style& style, int width)
{
    std::vector<Claim> claims;
    // Percentages refer to the full width, gaps included. Two halves of 200 with a gap of 10 want
    // 100 each and, if their minimums allow, are cut to 95.
    for (const QWidget* widget : widgets)
        claims.push_back(widthClaim(widget, width));
    return {widgets, placeAlong(claims, width, style.gap, style.justify)};
}

Line stackLine(const Widgets& widgets, const Style& style, int width)
{
    Line line{widgets, {}};
    // Each widget is placed against the whole width, so the widgets of a stack overlap.
    for (const QWidget* widget : widgets)
        line.spans.push_back(placeAcross(widthClaim(widget, width), width, style.align));
    return line;
}

std::vector<Line> wrappedLines(const Widgets& widgets, const Style& style, int width)
{
    std::vector<Line> lines;
    Widgets current;
    int used = 0;
    for (QWidget* widget : widgets) {
        const int wanted = widthClaim(widget, width).wanted;
        // `used` already holds the gap after the last widget. At width 100 and gap 10, widgets of
        // 40 and 50 fill the line exactly and a third starts a new one. A widget wider than the
        // box gets a line to itself, where `rowLine` may shrink it.
        if (!current.empty() && used + wanted > width) {
            lines.push_back(rowLine(std::exchange(current, {}), style, width));
            used = 0;
        }
        current.push_back(widget);
        used += wanted + style.gap;
    }
    if (!current.empty())
        lines.push_back(rowLine(current, style, width));
    return lines;
}

std::vector<Line> gridLines(const Widgets& widgets, const Style& style, int width)
{
    // With a least of zero, content cannot push its column wider than the others.
    Claim equalShare;
    equalShare.grow = 1;
    const auto count = size_t(style.columns);
    const auto columns = placeAlong(std::vector(count, equalShare), width, style.gap, Align::Start);
    // Rounds up, so seven widgets in three columns make three lines, the last with one widget.
    std::vector<Line> lines((widgets.size() + count - 1) / count);
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Span column = columns[i % count];
        // Within a grid, a percentage is a share of the column and not of the box.
        const Span span =
            placeAcross(widthClaim(widgets[i], column.length), column.length, style.align);
        lines[i / count].widgets.push_back(widgets[i]);
        lines[i / count].spans.push_back({column.start + span.start, span.length});
    }
    return lines;
}

std::vector<Line> breakIntoLines(const Widgets& widgets, const Style& style, int width)
{
    switch (style.flow) {
    case Flow::Row:
        return {rowLine(widgets, style, width)};
    case Flow::Stack:
        return {stackLine(widgets, style, width)};
    case Flow::Wrap:
        return wrappedLines(widgets, style, width);
    case Flow::Grid:
        return gridLines(widgets, style, width);
    case Flow::Column:
        break;
    }
    std::vector<Line> lines;
    for (QWidget* widget : widgets)
        lines.push_back(stackLine({widget}, style, width));
    return lines;
}

Claim lineClaim(const Line& line, const Style& style, int room)
{
    // A column's line holds one widget, whose own weight, maximum and percentage apply to the line
    // itself.
    if (style.flow == Flow::Column)
        return heightClaim(line.widgets.front(), line.spans.front().length, room);
    Claim claim;
    for (size_t i = 0; i < line.widgets.size(); ++i) {
        const Claim own = heightClaim(line.widgets[i], line.spans[i].length, room);
        claim.least = std::max(claim.least, own.least);
        claim.wanted = std::max(claim.wanted, own.wanted);
    }
    // Lines of the other flows share the height evenly, down to their tallest minimum, but wrapped
    // lines keep the height they want and leave the rest empty below.
    claim.grow = style.flow == Flow::Wrap ? 0 : 1;
    return claim;
}

} // namespace

const CellRules& CellRules::of(const QWidget* widget)
{
    static const CellRules none;
    const CellRules* rules = Attachment<CellRules>::find(widget);
    return rules ? *rules : none;
}

BoxLayout::BoxLayout(QWidget* host, Flow flow) : QLayout(host)
{
    _style.flow = flow;
    setContentsMargins(0, 0, 0, 0);
    // Keeps Qt from forcing `minimumSize` on a host that is a window.
    setSizeConstraint(SetNoConstraint);
}

BoxLayout::~BoxLayout()
{
    // The items go, but not their widgets, which belong to their parent.
    qDeleteAll(_items);
}

BoxLayout::Style& BoxLayout::editStyle()
{
    invalidate();
    return _style;
}

void BoxLayout::insert(int index, QWidget* widget)
{
    // Read first, because `setParent` hides the widget and the deliberate hiding could not be told
    // apart afterwards.
    const bool hidden = isExplicitlyHidden(widget);
    // A widget already in this box is moved, and the index counts the others only: in A B C,
    // inserting A at 2 gives B C A.
    removeWidget(widget);
    widget->setParent(parentWidget());
    _items.insert(std::clamp(index, 0, count()), new QWidgetItem(widget));
    if (!hidden && widget->isHidden())
        widget->show();
    invalidate();
}

Widgets BoxLayout::widgets() const
{
    Widgets widgets;
    for (const QLayoutItem* item : _items)
        widgets.push_back(item->widget());
    return widgets;
}

Widgets BoxLayout::placedWidgets() const
{
    Widgets placed = widgets();
    // Widgets that are merely not shown yet keep their place, so a box can be measured before it
    // appears.
    std::erase_if(placed, [](const QWidget* widget) {
        return isExplicitlyHidden(widget) && !CellRules::of(widget).keepRoom;
    });
    return placed;
}

void BoxLayout::addItem(QLayoutItem* item)
{
    _items.append(item);
    invalidate();
}

int BoxLayout::count() const
{
    return int(_items.size());
}

QLayoutItem* BoxLayout::itemAt(int index) const
{
    // Null past the end, which is how Qt's walk over a layout knows where to stop.
    return _items.value(index);
}

QLayoutItem* BoxLayout::takeAt(int index)
{
    return index >= 0 && index < count() ? _items.takeAt(index) : nullptr;
}

BoxLayout::Need BoxLayout::widthNeed() const
{
    if (_widthNeed)
        return *_widthNeed;
    const Widgets placed = placedWidgets();
    Need widest, sum;
    for (const QWidget* widget : placed) {
        const Claim claim = widthClaim(widget, UNKNOWN);
        widest = {std::max(widest.least, claim.least), std::max(widest.wanted, claim.wanted)};
        sum = {sum.least + claim.least, sum.wanted + claim.wanted};
    }
    const int rowGaps = gaps(placed.size(), _style.gap);
    const int gridGaps = gaps(size_t(_style.columns), _style.gap);
    // Widths of 30 and 50 with a gap of 10 need 50 in a column or stack, 90 in a row and 110 in a
    // grid of two columns. A wrap wants 90 but can do with 50, one widget to a line.
    Need need = widest;
    if (_style.flow == Flow::Row)
        need = {sum.least + rowGaps, sum.wanted + rowGaps};
    else if (_style.flow == Flow::Wrap)
        need.wanted = sum.wanted + rowGaps;
    else if (_style.flow == Flow::Grid)
        need = {widest.least * _style.columns + gridGaps,
                widest.wanted * _style.columns + gridGaps};
    const int padding = contentsMargins().left() + contentsMargins().right();
    return *(_widthNeed = Need{need.least + padding, need.wanted + padding});
}

BoxLayout::Need BoxLayout::heightNeed(int width) const
{
    if (_heightNeeds.contains(width))
        return _heightNeeds.value(width);
    const QMargins padding = contentsMargins();
    const auto lines =
        breakIntoLines(placedWidgets(), _style, width - padding.left() - padding.right());
    const int frame = padding.top() + padding.bottom() + gaps(lines.size(), _style.gap);
    Need need{frame, frame};
    for (const Line& line : lines) {
        // Without a known height, percentages fall back on the fixed length or the hint.
        const Claim claim = lineClaim(line, _style, UNKNOWN);
        need = {need.least + claim.least, need.wanted + claim.wanted};
    }
    return *_heightNeeds.insert(width, need);
}

QSize BoxLayout::sizeHint() const
{
    return {widthNeed().wanted, heightNeed(widthNeed().wanted).wanted};
}

QSize BoxLayout::minimumSize() const
{
    // The height is taken at the wanted width, since at the least width wrapped content could ask
    // for far more.
    return {widthNeed().least, heightNeed(widthNeed().wanted).least};
}

int BoxLayout::heightForWidth(int width) const
{
    return heightNeed(width).wanted;
}

int BoxLayout::minimumHeightForWidth(int width) const
{
    return heightNeed(width).least;
}

void BoxLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const Style style = _style;
    const bool isColumn = style.flow == Flow::Column;
    const auto lines = breakIntoLines(placedWidgets(), style, inner.width());
    std::vector<Claim> claims;
    claims.reserve(lines.size());
    for (const Line& line : lines)
        claims.push_back(lineClaim(line, style, inner.height()));
    const auto bands =
        placeAlong(claims, inner.height(), style.gap, isColumn ? style.justify : Align::Start);

    for (size_t index = 0; index < lines.size(); ++index) {
        // A column's bands may run past the box when the minimums do not fit; a line of any other
        // flow is made no higher than the box.
        const int band =
            isColumn ? bands[index].length : std::min(bands[index].length, inner.height());
        for (size_t i = 0; i < lines[index].widgets.size(); ++i) {
            QWidget* widget = lines[index].widgets[i];
            const Span x = lines[index].spans[i];
            const Span y =
                isColumn ? Span{0, band}
                         : placeAcross(heightClaim(widget, x.length, band), band, style.align);
            widget->setGeometry(inner.x() + x.start, inner.y() + bands[index].start + y.start,
                                x.length, y.length);
        }
    }
}

void BoxLayout::invalidate()
{
    _widthNeed.reset();
    _heightNeeds.clear();
    QLayout::invalidate();
    // Qt would tell the enclosing boxes only on later turns, and never while they are off screen.
    if (QWidget* host = parentWidget())
        host->updateGeometry();
}
