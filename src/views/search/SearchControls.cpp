/*
 * Supplies what the search screens share: the wording and colour of a result page's message, the
 * conversion of dates, the study-date presets and a reusable date chooser. One table drives both
 * the preset buttons and the ranges, so the value a button carries is the key by which `rangeOf`
 * finds its days. The small builders at the end return widgets already wired to their events.
 */
#include "views/search/SearchControls.h"

#include "objects/callouts/Pickers.h"
#include "platform/base/Clock.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/StudiesResponseData.h"
#include "services/date/DateService.h"
#include "views/core/Notices.h"

namespace {

/// The days count inclusively, so the last seven begin six days back.
struct Preset {
    const char* value;
    const char* caption;
    int fromDaysBack;
    int toDaysBack;
};

constexpr Preset PRESETS[] = {
    {"today", "Today", 0, 0},
    {"yesterday", "Yesterday", 1, 1},
    {"last48Hours", "Last 48 hours", 1, 0},
    {"last7Days", "Last 7 days", 6, 0},
    {"last31Days", "Last 31 days", 30, 0},
};

} // namespace

QColor SearchColor::ofPage(const StudiesResponseData& page)
{
    // Failure is tested before the status, so a failed page gets the error colour even if its
    // status is WARNING.
    if (page.failed())
        return ERROR;
    return page.status == StudiesResponseStatus::WARNING ? WARNING : PLAIN;
}

PageMessage::PageMessage(const StudiesResponseData& page)
    : text(page.message), color(SearchColor::ofPage(page))
{
    // Leaving early keeps `isNoteworthy` true, and the failure text replaces the page's own
    // message even when the list is empty.
    if (page.failed()) {
        text = page.failureText();
        return;
    }
    if (page.studiesList.empty())
        text = "No results found for the selected entry";
    // A warning stays noteworthy even with studies in the list. Otherwise only an empty page is:
    // three studies without a warning give false.
    if (page.status != StudiesResponseStatus::WARNING)
        isNoteworthy = page.studiesList.empty();
}

QString SearchDate::text(const std::optional<QDateTime>& date)
{
    return DateService::getStringFromDate(date, DateStringFormat::MM_DD_YYYY);
}

std::optional<QDateTime> SearchDate::read(const QString& text)
{
    return DateService::getDateFromString(text, DateStringFormat::MM_DD_YYYY);
}

Widgets SearchDate::addPresets(RadioGroup& group, const QString& customCaption)
{
    Widgets buttons;
    for (const Preset& preset : PRESETS)
        buttons.push_back(group.add(preset.caption, preset.value));
    buttons.push_back(group.add(customCaption, CUSTOM));
    group.setSelectedValue(CUSTOM);
    return buttons;
}

TimeInterval SearchDate::rangeOf(const QString& preset)
{
    // Milliseconds in a day. The 64-bit type matters: 30 days make 2,592,000,000 ms, which does
    // not fit in a 32-bit int.
    constexpr qint64 DAY = 86'400'000;
    const QDateTime now = Clock::now();
    for (const Preset& known : PRESETS) {
        if (preset == known.value) {
            // Both ends count back from the same moment. On the 10th of a month, "last7Days" runs
            // from the 4th to the 10th, and "yesterday" is the 9th at both ends.
            return {text(now.addMSecs(-known.fromDaysBack * DAY)),
                    text(now.addMSecs(-known.toDaysBack * DAY))};
        }
    }
    // CUSTOM is not in the table, so it ends here, as does an unknown value.
    return {};
}

void DatePicker::open(QWidget* anchor, const QString& startDate, Handler onCommit)
{
    // The cast relies on `_chooser` being set nowhere but below. The QPointer turns null by itself
    // if the chooser is destroyed elsewhere.
    auto* chooser = static_cast<DateChooserPopUp*>(_chooser.data());
    if (!chooser) {
        _chooser = chooser = new DateChooserPopUp;
        chooser->keepFor(_holder);
        // The start date reaches a new chooser only. One kept after a cancel ignores `startDate`
        // and shows what the user left in it.
        chooser->dateString = startDate;
    }
    if (chooser->isOpen())
        return;
    _closing = chooser->closed.connect([this, onCommit](const PopUpResult& result) {
        if (!result.commit)
            return;
        // The pointer is cleared before the handler runs, so the next opening builds a new chooser
        // from its own start date. Deletion is deferred because the chooser is still in the middle
        // of its `closed` signal.
        std::exchange(_chooser, nullptr)->deleteLater();
        onCommit(result.text());
    });
    chooser->open(anchor, true);
}

TextInput* vanishingPromptInput(const QString& prompt)
{
    auto* input = new TextInput(prompt);
    // The prompt is captured by value, since the handler outlives this call and must put the text
    // back when the focus leaves.
    input->focusChanged.connect(
        input, [=](bool focused) { input->setPlaceholderText(focused ? QString() : prompt); });
    return input;
}

Box* captioned(const QString& caption, QWidget* control)
{
    return column({new Label(caption, Label::Caption, Overflow::Elide), known(control, caption)})
        ->gap(dp(Theme::SPACE_XS));
}

Box* stoppableWait(QWidget* screen)
{
    auto* stop =
        (new Button("Stop"))->onClick([screen] { dispatchEvent(screen, ViewEvent::STOP); });
    return Notices::page(Notices::busy(Notices::message("busyLabel", "Loading..."), stop));
}
