/*
 * Keeps two compound inputs consistent. A change to a single modality box goes back through
 * setCodes, which also sets the box for all. The date fields write a preset's range or the picked
 * dates onto two buttons, whose texts are the values that the form reads.
 */
#include "views/search/QueryFields.h"

#include "platform/base/Clock.h"
#include "records/search/QRetrieveData.h"

ModalityBoxes::ModalityBoxes() : Box(Flow::Grid)
{
    add(_all->setSelected(true));
    _all->onChange([this](bool ticked) {
        if (ticked)
            setCodes({});
    });
    for (const Word code : QRModalities::ALL) {
        CheckBox* box = _boxes.emplace_back(new CheckBox(code));
        add(box->onChange([this](bool) {
            // The box has already changed when this runs. Ticking the last free box makes the list
            // complete, which is turned into an empty one: "All" is ticked and the rest are
            // cleared. Unticking the only ticked box ends the same way.
            const QStringList ticked = codes();
            setCodes(ticked.size() == std::ssize(_boxes) ? QStringList() : ticked);
        }));
    }
    onOrientation(this, [this](bool portrait) { columns(portrait ? 4 : 6); });
}

QStringList ModalityBoxes::codes() const
{
    QStringList ticked;
    for (const CheckBox* box : _boxes) {
        if (box->isSelected())
            ticked << box->text();
    }
    return ticked;
}

void ModalityBoxes::setCodes(const QStringList& codes)
{
    _all->setSelected(codes.isEmpty());
    for (CheckBox* box : _boxes)
        box->setSelected(codes.contains(box->text()));
}

Button* dateButton()
{
    return (new Button({}, Icon{"event"}, Skins::field))->setIconPlacement(Button::IconRight);
}

StudyDateFields::StudyDateFields(DatePicker& picker)
    : from(dateButton()), to(dateButton()), _presets(SearchDate::addPresets(_preset, "Custom"))
{
    _preset.onChange([this](const QString& preset) { applyPreset(preset); });
    for (Button* button : {from, to}) {
        // The picker is held by reference, so it must outlive these fields.
        button->onClick([this, button, &picker] {
            picker.open(button, button->text(),
                        [this, button](const QString& date) { choose(button, date); });
        });
    }
}

void StudyDateFields::clear()
{
    _preset.setSelectedValue(SearchDate::CUSTOM);
    // Applied directly, so that the buttons are rewritten even if Custom was already chosen.
    applyPreset(SearchDate::CUSTOM);
}

void StudyDateFields::applyPreset(const QString& preset)
{
    const bool isCustom = preset == SearchDate::CUSTOM;
    const TimeInterval range = SearchDate::rangeOf(preset);
    from->setText(range.fromDate)->setEnabled(isCustom);
    to->setText(range.toDate)->setEnabled(isCustom);
    // The buttons work only under Custom, and returning to it forgets the earlier picks, so a new
    // range starts afresh.
    if (isCustom)
        _remembered = {};
}

void StudyDateFields::choose(Button* button, const QString& text)
{
    const auto picked = SearchDate::read(text);
    _remembered = [&]() -> TimeInterval {
        // A text that yields no date clears both ends.
        if (!picked)
            return {};
        const QDateTime now = Clock::now();
        // A future date is cut back to the present.
        const QDateTime date = std::min(*picked, now);
        const QDateTime last =
            button == to ? date : SearchDate::read(_remembered.toDate).value_or(now);
        const QDateTime first =
            button == from ? date : SearchDate::read(_remembered.fromDate).value_or(date);
        // The start gives way to the end. With March 1 to 10 remembered, picking March 20 as the
        // start gives March 10 to 10, and picking February 20 as the end gives February 20 to 20.
        // With nothing remembered, a start runs until now and an end gives a single day.
        return {SearchDate::text(std::min(first, last)), SearchDate::text(last)};
    }();
    from->setText(_remembered.fromDate);
    to->setText(_remembered.toDate);
}
