/*
 * Adapts HTML to the dark theme and the screen's density, then has a QTextDocument lay it out and
 * draw it. setHtml escapes stray less-than signs, parses the text and rewrites its formats, so the
 * adapted colours and sizes are stored in the document itself. Measuring and painting share that
 * one document through layOut, which sets its width. A question about some other width therefore
 * leaves it laid out for that width until the next call.
 */
#include "platform/ui/HtmlDisplay.h"

#include "platform/ui/Art.h"
#include "platform/ui/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtMath>

namespace {

constexpr int DIMMEST_READABLE_GREY = 140;
constexpr int PREFERRED_WIDTH = 480;

// Answers requests for resources itself and never calls the base class. A picture becomes one
// transparent pixel, anything else an empty text.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type != ImageResource)
            return QString();
        // Given nothing, Qt would go on to open the name as a file.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

/// Qt takes every "<" for a tag, and would show "< 50% left, > 70% right" as "70% right".
QString withLessThanSignsEscaped(QString html)
{
    // A sign stays if "!" or "?" follows, or a letter, perhaps after a slash, with a ">" before
    // the next "<". In "x < 5" a blank follows and in "a <b" nothing closes it, so both are
    // escaped. The possessive *+ avoids backtracking when no ">" is found.
    static const QRegularExpression opensNoTag("<(?![!?]|/?[A-Za-z][^<>]*+>)");
    return html.replace(opensNoTag, "&lt;");
}

/// Documents are written for white paper and for 160 dpi.
QTextCharFormat adapted(QTextCharFormat format)
{
    format.clearBackground();
    format.clearProperty(QTextFormat::FontFamilies);
    const QColor color = format.foreground().color();
    // Links, near-greys and near-blacks give up their colour and take the one that paintEvent
    // sets. Of the others, pure red has a grey value of 87 and is lightened, while yellow with 215
    // stays.
    if (format.isAnchor() || color.hsvSaturation() < 40 || color.value() < 40)
        format.clearForeground();
    else if (qGray(color.rgb()) < DIMMEST_READABLE_GREY)
        format.setForeground(lightened(color, 50));

    // Points count as 4/3 pixels, so 12 become 16. A run that names no size yields 0 and keeps
    // following the default font.
    const qreal size = format.hasProperty(QTextFormat::FontPixelSize)
                           ? format.intProperty(QTextFormat::FontPixelSize)
                           : format.fontPointSize() * 4 / 3;
    if (size > 0) {
        format.clearProperty(QTextFormat::FontPointSize);
        format.setProperty(QTextFormat::FontPixelSize,
                           dp(std::clamp<qreal>(size, Theme::TYPE_CAPTION, Theme::TYPE_DISPLAY)));
    }
    return format;
}

void clearBackgrounds(QTextFrame* frame)
{
    QTextFrameFormat format = frame->frameFormat();
    format.clearBackground();
    frame->setFrameFormat(format);
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        // Cells carry formats of their own, which clearing the frame does not reach. With three
        // columns, index 7 is row 2, column 1.
        for (int index = 0; index < table->rows() * table->columns(); ++index) {
            QTextTableCell cell = table->cellAt(index / table->columns(), index % table->columns());
            QTextCharFormat cellFormat = cell.format();
            cellFormat.clearBackground();
            cell.setFormat(cellFormat);
        }
    }
    for (QTextFrame* child : frame->childFrames())
        clearBackgrounds(child);
}

// Must run just once on each parsed document, because a second run would put margins and font
// sizes through dp again.
void adaptToTheme(QTextDocument& document, int lineHeight)
{
    QTextCursor cursor(&document);
    // Groups the changes, so that the layout is not updated after each of them.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.clearBackground();
        // Preformatted lines would run out of the screen.
        format.setNonBreakableLines(false);
        format.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
        format.setTopMargin(dp(format.topMargin()));
        format.setBottomMargin(dp(format.bottomMargin()));
        format.setLeftMargin(dp(format.leftMargin()));
        format.setRightMargin(dp(format.rightMargin()));
        format.setTextIndent(dp(format.textIndent()));
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        // textFormats returns a list of its own, so setting formats inside the loop does not
        // disturb it.
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            cursor.setPosition(block.position() + range.start);
            cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(adapted(range.format));
        }
    }
    clearBackgrounds(document.rootFrame());
    cursor.endEditBlock();
}

} // namespace

HtmlDisplay::HtmlDisplay(const QString& html) : _document(std::make_unique<SealedDocument>())
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    _document->setUndoRedoEnabled(false);
    _document->setDocumentMargin(0);
    _document->setDefaultFont(Theme::font(Theme::TYPE_BODY));
    _document->setIndentWidth(dp(Theme::SPACE_L));
    setHtml(html);
}

HtmlDisplay::~HtmlDisplay() = default;

void HtmlDisplay::setHtml(const QString& html)
{
    _html = html;
    _document->setHtml(withLessThanSignsEscaped(html));
    adaptToTheme(*_document, _lineHeight);
    updateGeometry();
    update();
}

void HtmlDisplay::setText(const QString& text)
{
    // pre-wrap keeps blanks and line breaks but still wraps long lines. Afterwards html() returns
    // this wrapped form, not the plain text.
    setHtml("<div style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</div>");
}

void HtmlDisplay::setFontSize(int size)
{
    // Reaches only the runs without a size of their own; adapted has written the others into their
    // formats.
    _document->setDefaultFont(Theme::font(size));
    updateGeometry();
    update();
}

void HtmlDisplay::removeEmptyParagraphs()
{
    const auto isTopLevel = [this](const QTextBlock& block) {
        // The invalid block beyond either end counts as top level, so the first and last
        // paragraphs can go too.
        return !block.isValid() || QTextCursor(block).currentFrame() == _document->rootFrame();
    };
    QTextCursor cursor(_document.get());
    cursor.beginEditBlock();
    // Runs backwards, since a removal renumbers the blocks after it.
    for (int number = _document->blockCount() - 1; number >= 0; --number) {
        const QTextBlock block = _document->findBlockByNumber(number);
        // Qt keeps a block on either side of a table.
        if (!block.text().trimmed().isEmpty() || !isTopLevel(block) ||
            !isTopLevel(block.previous()) || !isTopLevel(block.next()))
            continue;
        // It goes with the separator before it; the first block, with the one after it.
        const int start = std::max(block.position() - 1, 0);
        cursor.setPosition(start);
        // A block's length includes its separator: an empty block at position 6 has length 1, and
        // 5 to 6 is removed. The upper limit spares the document's final separator, so a single
        // empty paragraph leaves nothing selected.
        cursor.setPosition(std::min(start + block.length(), _document->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    updateGeometry();
    update();
}

QString HtmlDisplay::text() const
{
    return _document->toPlainText();
}

bool HtmlDisplay::isTextClipped() const
{
    const QSizeF needed = layOut(width());
    // A long word or a table can be wider than the widget even when the height suffices.
    return !_document->isEmpty() && (needed.height() > height() || needed.width() > width());
}

QSize HtmlDisplay::sizeHint() const
{
    // Until the widget is visible its width may not be settled, so the height is worked out for
    // the preferred width.
    return {dp(PREFERRED_WIDTH), heightForWidth(isVisible() ? width() : dp(PREFERRED_WIDTH))};
}

QSize HtmlDisplay::minimumSizeHint() const
{
    return {dp(Theme::TOUCH_TARGET), 0};
}

int HtmlDisplay::heightForWidth(int width) const
{
    return qCeil(layOut(width).height());
}

void HtmlDisplay::paintEvent(QPaintEvent* event)
{
    // heightForWidth may have left the document at another width.
    layOut(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = event->rect();
    context.palette.setColor(QPalette::Text, Theme::TEXT);
    QPainter painter(this);
    _document->documentLayout()->draw(&painter, context);
}

QSizeF HtmlDisplay::layOut(int width) const
{
    // Setting the width lays the whole document out again, which repeated paints at the same width
    // can do without.
    if (_document->textWidth() != width)
        _document->setTextWidth(width);
    return _document->size();
}
