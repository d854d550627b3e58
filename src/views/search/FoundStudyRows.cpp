/*
 * Lays out the rows of found studies and ties each row's tick box to its study's `selected` flag
 * in both directions. TickRow holds that tie, and the rows with text call its showItem before they
 * fill their own labels. One table of captions and getters feeds the phone's row, and its
 * anonymous variant skips the entries marked as naming a person. The tablet's row paints a card
 * and bubbles events from its buttons.
 */
#include "views/search/FoundStudyRows.h"

#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/search/SearchControls.h"

#include <QPainter>

namespace {

struct Value {
    const char* caption;
    // An entry with false here also appears in the anonymous row, so a new value that identifies
    // someone must have true.
    bool namesAPerson;
    QString (*of)(const StudyInfo&);
};

// The field is a template argument, so each instance is a plain function without captured state
// and fits the `of` pointer.
template <auto field>
QString textOf(const StudyInfo& study)
{
    return study.*field;
}

constexpr int CAPTION_WIDTH = 76;
constexpr Value VALUES[] = {
    {"Patient", true, textOf<&StudyInfo::patientName>},
    {"Exam", false, textOf<&StudyInfo::studyDescription>},
    {"Date", false, textOf<&StudyInfo::studyDate>},
    {"Modality", false, [](const StudyInfo& s) -> QString { return s.modalities.join('/'); }},
    {"Born", false, textOf<&StudyInfo::patientBirthDate>},
    {"Patient ID", true, textOf<&StudyInfo::patientId>},
    {"Accession", true, textOf<&StudyInfo::accessionNumber>},
    {"Referrer", true, textOf<&StudyInfo::referringPhysicianName>},
};

QString joinedDetails(QStringList details)
{
    // QString() equals both null and empty strings, so no separator is left dangling: a name
    // without a birth date gives just the name.
    details.removeAll(QString());
    return details.join("  ·  ");
}

} // namespace

TickRow::TickRow() : cb(known(new CheckBox, "Select"))
{
    // The item is looked up when the box changes, not when the row is built, so a row that is
    // reused writes to the study it shows now.
    cb->onChange([this](bool ticked) {
        if (item())
            item()->selected = ticked;
    });
}

void TickRow::showItem()
{
    cb->setSelected(item() && item()->selected);
}

TickCell::TickCell()
{
    setAutoDrawBackground(false);
    fill(this, stack({centered(cb)}));
}

void BGItemRenderer::drawBackground(QPainter& painter)
{
    const std::optional<QColor> alternating = rowStyle().alternatingColor(itemIndex());
    // Without an alternating colour the band is black at 0.2 at the edges and fully clear in the
    // middle, so only the ends darken.
    const QColor color = alternating.value_or(Qt::black);
    const QColor edge = Theme::withAlpha(color, 0.2);
    const QColor middle = Theme::withAlpha(color, alternating ? 1 : 0);
    QLinearGradient band(0, 0, width(), 0);
    // The stops are positions out of 255. In a row 510 pixels wide the middle colour holds from
    // 100 to 410, and each end blends over 100 pixels.
    band.setStops({{0, edge}, {50 / 255.0, middle}, {205 / 255.0, middle}, {1, edge}});
    painter.fillRect(rect(), band);
}

MovingStudiesListRenderer::MovingStudiesListRenderer(bool anonymous)
{
    Box* lines = grid(1)->gap(dp(Theme::SPACE_XS) / 2);
    for (const Value& value : VALUES) {
        if (anonymous && value.namesAPerson)
            continue;
        // `_values` is empty only for the first entry that is kept, so the strong label goes to
        // "Patient", or to "Exam" in the anonymous row.
        auto* label =
            new Label({}, _values.empty() ? Label::Strong : Label::Small, Overflow::Elide);
        _values.emplace_back(label, value.of);
        lines->add(row({cell(new Label(value.caption, Label::Caption)).width(dp(CAPTION_WIDTH)),
                        grow(label)}));
    }
    // In landscape the eight entries fill four lines of two, and the anonymous four fill two.
    onOrientation(this, [lines](bool portrait) { lines->columns(portrait ? 1 : 2); });
    fill(this, row({cb, grow(lines)})
                   ->align(Align::Center)
                   ->gap(dp(Theme::SPACE_S))
                   ->padding(dp(Theme::SPACE_S)));
}

void MovingStudiesListRenderer::showItem()
{
    TickRow::showItem();
    // Without an item the labels are emptied, so a reused row does not keep the last study's
    // values.
    for (const auto& [label, valueOf] : _values)
        label->setText(item() ? valueOf(*item()) : QString());
}

void MovingStudiesListRenderer::tapped()
{
    // A tap anywhere on the row goes through the box, so the tick and the study's flag change
    // together as with a direct click.
    cb->click();
}

QRResultListItemRenderer::QRResultListItemRenderer(double scale)
    : _scale(scale), _patient(new Label({}, Label::Strong, Overflow::Elide)),
      _exam(new Label({}, Label::Muted, Overflow::Elide))
{
    auto* report = new Button("Report", Icon{"description"});
    report->onClick([this] { bubbleEvent(this, ViewEvent::SHOW_HL7_REPORT, item()); });
    auto* open = new Button("Open", Icon{"image"});
    // This event carries a StudyPtr, whereas the report event carries the row's own FoundStudyPtr,
    // so a listener must expect a different type from each.
    open->onClick([this] { bubbleEvent(this, ViewEvent::OPEN_REQUEST, StudyPtr(item())); });
    auto* thumbImage = (new Picture(Icon{"folder_shared", 32, 32}))->setColor(Theme::MUTED);
    fill(this, row({cb, thumbImage, grow(column({_patient, _exam})), report, open})
                   ->align(Align::Center)
                   ->gap(int(Theme::SPACE_S * scale))
                   ->padding(int(Theme::SPACE_M * scale), int(Theme::SPACE_M * scale * 3 / 4)));
}

void QRResultListItemRenderer::showItem()
{
    TickRow::showItem();
    const FoundStudyInfo* study = item().get();
    _patient->setText(study ? joinedDetails({study->patientName, study->patientBirthDate}) : "");
    _exam->setText(
        study ? joinedDetails({study->studyDescription, study->studyDate, study->accessionNumber})
              : "");
}

// A card of its own, whatever the list thinks of selection and hover.
void QRResultListItemRenderer::drawBackground(QPainter& painter)
{
    // Each card is drawn inside its row by this much, so two adjoining cards are at least twice
    // that apart.
    const double inset = Theme::SPACE_XS * _scale;
    paintPanel(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
               Theme::RADIUS * _scale, Theme::SURFACE, Theme::LINE, _scale);
}

QRResultListItemRenderer2::QRResultListItemRenderer2() : QRResultListItemRenderer(Theme::scale()) {}
