/*
 * Decides how a patient's row looks and what its buttons ask for, in grids and on cards. Renderers
 * build their widgets once, in the constructor, and showItem refills them for the current item.
 * The buttons do no work themselves: they send bubbling events that carry the row's study. In demo
 * mode masks replace names and numbers on the way to the widgets, and the items stay unchanged.
 * The two study grids share studyColumns, while the scheduled grid and the scheduled card both
 * read their JSON rows through scheduledText.
 */
#include "views/mypatients/MyPatientsRows.h"

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/search/FoundStudyInfo.h"
#include "services/help/SortService.h"
#include "views/components/GridColumns.h"
#include "views/core/Masked.h"
#include "views/search/SearchControls.h"

#include <QPainter>

using namespace Theme;

namespace {

// The widths are unscaled and go through dp() where they are used; THUMB_SIZE goes into its Icon
// as it is.
constexpr int DATE_WIDTH = 104;
constexpr int DATE_TIME_WIDTH = 112;
constexpr int MODALITY_WIDTH = 56;
constexpr int THUMB_SIZE = 24;
constexpr int TICK_MARK_WIDTH = 3;
constexpr Icon OPEN_ICON{"image"};

using Row = ItemRenderer<FoundStudyPtr>;

// The item is read at the click and not when the button is made, because the button is built in
// the row's constructor and the row gets its study later.
Button* reportButton(Row* row)
{
    return (new IconButton(Icon{"description"}, "Report"))->onClick([row] {
        bubbleEvent(row, ViewEvent::SHOW_HL7_REPORT, row->item());
    });
}

// The conversion makes the event carry a StudyPtr, whereas the report event carries the row's
// FoundStudyPtr.
void askToOpen(Row* row)
{
    bubbleEvent(row, ViewEvent::OPEN_REQUEST, StudyPtr(row->item()));
}

Picture* thumbImage(const char* glyph)
{
    return (new Picture(Icon{glyph, THUMB_SIZE, THUMB_SIZE}))->setColor(MUTED);
}

// Grid and card both come through here, so they mask alike: "Patient" and "Referral" in demo mode,
// other keys as they are. A missing key, or a value that is not a JSON string, such as a number,
// gives empty text.
QString scheduledText(const QJsonObject& row, Word key, bool demo)
{
    if (demo && key == "Patient")
        return Masked::PATIENT;
    if (demo && key == "Referral")
        return Masked::REFERRAL;
    return row[key].toString();
}

// The arguments are meant for the cell's constructor: controlColumn<GridViewButtonRenderer>(true)
// makes cells whose `retrieves` is true.
template <class Cell, class... Arguments>
GridColumn<FoundStudyPtr> controlColumn(Arguments... arguments)
{
    GridColumn<FoundStudyPtr> column;
    column.width = dp(TOUCH_TARGET + SPACE_XS);
    column.itemRenderer = RowFactory<FoundStudyPtr>::of<Cell>(arguments...);
    return column;
}

// isPatientList decides three things: the kind of check box, the comparator for birth dates, and
// whether the view button retrieves a study before it opens it.
std::vector<GridColumn<FoundStudyPtr>> studyColumns(bool demo, bool isPatientList)
{
    using Column = TextColumn<FoundStudyPtr>;
    // Makes a getter for one text field of a study. The inner lambda copies the flag, the field
    // and the mask, because the columns use it after this function has returned. In demo mode it
    // gives the mask without looking at the study.
    const auto masked = [demo](auto field, Word mask) {
        return [=](const FoundStudyPtr& study) -> QString {
            return demo ? mask : QString(*study.*field);
        };
    };
    return {
        isPatientList ? controlColumn<GridCheckBoxRenderer2>()
                      : controlColumn<GridCheckBoxRenderer>(),
        Column::shared("Patient", masked(&StudyInfo::patientName, Masked::PATIENT), 6),
        Column::fixed("Born", &StudyInfo::patientBirthDate, dp(DATE_WIDTH),
                      isPatientList ? SortService::compareDateStringMMDDYYYY4
                                    : SortService::compareDateStringMMDDYYYY2),
        Column::shared("Exam", &StudyInfo::studyDescription, 7),
        Column::fixed("Date", &StudyInfo::studyDate, dp(DATE_WIDTH),
                      SortService::compareDateStringMMDDYYYY3),
        Column::shared("Accession", masked(&StudyInfo::accessionNumber, Masked::NUMBER), 5),
        Column::shared("Referrer", masked(&StudyInfo::referringPhysicianName, Masked::REFERRAL), 6),
        controlColumn<GridViewButtonRenderer>(isPatientList),
        controlColumn<GridHL7ReportButtonRenderer>(),
    };
}

} // namespace

GridHL7ReportButtonRenderer::GridHL7ReportButtonRenderer()
{
    setAutoDrawBackground(false);
    fill(this, stack({centered(reportButton(this))}));
}

GridViewButtonRenderer::GridViewButtonRenderer(bool retrieves)
    : _retrieves(retrieves), _button(new IconButton(OPEN_ICON, "Open"))
{
    _button->onClick([this] {
        // Asked again at the click, so a study that was moved since the row was last drawn opens
        // instead of being retrieved a second time.
        if (opens())
            askToOpen(this);
        else
            bubbleEvent(this, ViewEvent::MOVE, std::vector{item()});
    });
    setAutoDrawBackground(false);
    fill(this, stack({centered(_button)}));
}

// Without `_retrieves` the button opens in each case. With it, only a study that was already moved
// opens; a row without an item counts as not moved, which also keeps showItem from reading a null
// study.
bool GridViewButtonRenderer::opens() const
{
    return !_retrieves || (item() && item()->wasMoved);
}

void GridViewButtonRenderer::showItem()
{
    // Caption and icon are both set each time, since the same cell may have shown a study in the
    // other state before.
    known(_button, opens() ? "Open" : "Retrieve this study")
        ->setIcon(opens() ? OPEN_ICON : Icon{"file_download"});
}

ScheduledListItemRenderer::ScheduledListItemRenderer(bool demo) : _demo(demo)
{
    // Makes a label and notes it in _values with its key. showItem fills the labels from those
    // pairs, so a field added through this helper needs no further code there.
    const auto value = [this](const char* key, Label::Style style,
                              Overflow overflow = Overflow::Elide) {
        return _values.emplace_back(new Label({}, style, overflow), Word(key)).first;
    };
    const auto line = [&](const char* key, Label::Style style, const char* trailingKey) {
        return row({grow(value(key, style)), value(trailingKey, Label::Muted, Overflow::Grow)})
            ->gap(dp(SPACE_S));
    };
    // Each line takes the key of its wide text, that text's style, and the key of the muted text
    // at its end.
    Box* lines = column({line("Patient", Label::Strong, "DateOfBirth"),
                         line("ExamDescription", Label::Small, "Modality"),
                         line("DateOfService", Label::Small, "AppointmentStatus"),
                         value("Referral", Label::Muted)});
    fill(this, row({thumbImage("event"), grow(lines)})
                   ->align(Align::Center)
                   ->gap(dp(SPACE_M))
                   ->padding(dp(SPACE_M), dp(SPACE_S), dp(SPACE_M), dp(SPACE_M)));
}

// An empty row blanks the labels, except that demo mode still shows its two masks.
void ScheduledListItemRenderer::showItem()
{
    for (const auto& [label, key] : _values)
        label->setText(scheduledText(item(), key, _demo));
}

void ScheduledListItemRenderer::drawBackgroundService(QPainter& painter,
                                                      std::optional<QColor> color, const QColor&)
{
    drawFadingBand(painter, color, dp(SPACE_S));
}

QRResultListItemRendererMini::QRResultListItemRendererMini(bool demo)
    : _demo(demo), _patient(new Label({}, Label::Strong, Overflow::Elide)),
      _exam(new Label({}, Label::Muted, Overflow::Wrap))
{
    Button* open = (new IconButton(OPEN_ICON, "Open"))->onClick([this] { askToOpen(this); });
    fill(this, row({cb, landscapeOnly(thumbImage("folder_shared")), grow(column({_patient, _exam})),
                    open, reportButton(this)})
                   ->align(Align::Center)
                   ->gap(dp(SPACE_XS))
                   ->padding(dp(SPACE_S)));
}

void QRResultListItemRendererMini::showItem()
{
    TickRow::showItem();
    // A row without a study keeps its old texts.
    if (const FoundStudyPtr& study = item()) {
        _patient->setText(_demo ? Masked::PATIENT : QString(study->patientName));
        // Both values go into one arg() call, so a "%2" inside a study description stays as text.
        // Two chained calls would replace it.
        _exam->setText(QString("%1\n%2").arg(study->studyDescription, study->studyDate));
    }
    // The background is painted from the tick, which can differ for a new item even when the texts
    // do not.
    update();
}

// Later fills cover earlier ones: the accent mark lies over the raised background at the left
// edge, and the dividing line crosses both at the bottom. An unticked row gets the line alone.
void QRResultListItemRendererMini::drawBackground(QPainter& painter)
{
    if (cb->isSelected()) {
        painter.fillRect(rect(), RAISED);
        painter.fillRect(0, 0, dp(TICK_MARK_WIDTH), height(), accent());
    }
    painter.fillRect(0, height() - dp(1), width(), dp(1), LINE);
}

// Clicks the check box instead of setting it, so a tap on the row sets off what a click on the box
// does.
void QRResultListItemRendererMini::tapped()
{
    cb->click();
}

std::vector<GridColumn<FoundStudyPtr>> PatientColumns::completed(bool demo)
{
    return studyColumns(demo, true);
}

// Never masked, and its view button opens at once, without retrieving.
std::vector<GridColumn<FoundStudyPtr>> PatientColumns::found()
{
    return studyColumns(false, false);
}

std::vector<GridColumn<QJsonObject>> PatientColumns::scheduled(bool demo)
{
    using Column = TextColumn<QJsonObject>;
    // The getter keeps the bare pointer, so `key` must outlive the grid, as a string literal does.
    const auto text = [demo](const char* key) {
        return [=](const QJsonObject& row) { return scheduledText(row, Word(key), demo); };
    };
    // Columns that hold dates as text bring a comparator, because text order fails with the month
    // first: "12/31/2019" would come after "01/01/2020". The card in ScheduledListItemRenderer
    // shows the same fields except Facility.
    return {
        Column::shared("Patient", text("Patient"), 6),
        Column::fixed("Born", text("DateOfBirth"), dp(DATE_WIDTH),
                      SortService::compareDateStringMMDDYYYY1),
        Column::shared("Exam", text("ExamDescription"), 7),
        Column::fixed("Type", text("Modality"), dp(MODALITY_WIDTH)),
        Column::fixed("Appointment", text("DateOfService"), dp(DATE_TIME_WIDTH),
                      SortService::compareDateStringYYYYMMDD_MMHHXM),
        Column::shared("Status", text("AppointmentStatus"), 6),
        Column::shared("Facility", text("Facility"), 6),
        Column::shared("Referrer", text("Referral"), 6),
    };
}
