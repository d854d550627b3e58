/*
 * Shows a tool's presets as ticked rows in a callout. A tap only reports: choose() works out the
 * new choice and bubbles it, but leaves the tool's entry as it is, so the ticks move when
 * showTool() is called with the changed entry.
 */
#include "objects/tools/PresetsCalloutButton.h"

#include "records/display/Tool.h"

namespace {

Icon tickOf(bool ticked, bool multiple)
{
    if (multiple)
        return Icon{ticked ? "check_box" : "check_box_outline_blank"};
    return Icon{ticked ? "radio_button_checked" : "radio_button_unchecked"};
}

} // namespace

PresetsCalloutButton::PresetsCalloutButton() : _presetsList(column())
{
    setDropDown(_presetsList);
}

void PresetsCalloutButton::showTool(const ToolPtr& tool)
{
    _tool = tool;
    setSkin(tool->skinnClass);
    setObjectName(tool->name);
    setAccessibleName(tool->name);

    // The rows are rebuilt only when the presets differ; otherwise the same buttons just get new
    // ticks below.
    if (std::exchange(_listSource, tool->sourceList) != tool->sourceList) {
        _presetsList->clear();
        _choices.clear();
        for (int index = 0; index < _listSource.size(); ++index) {
            auto* choice = new Button(_listSource[index], Skins::choice);
            _presetsList->add(choice->onClick([this, index] { choose(index); }));
            _choices.push_back(choice);
        }
    }
    for (int index = 0; index < _listSource.size(); ++index) {
        const bool ticked = tickedIndexes().contains(index);
        _choices[index]->setSelected(ticked)->setIcon(tickOf(ticked, tool->allowMultipleSelection));
    }
}

QList<int> PresetsCalloutButton::tickedIndexes() const
{
    // A single choice becomes a list of one. An index of -1 then ticks nothing, as no row has it.
    return _tool->allowMultipleSelection ? _tool->indexes : QList<int>{_tool->index};
}

void PresetsCalloutButton::choose(int index)
{
    PresetEvent choice{_tool->name};
    if (_tool->allowMultipleSelection) {
        QList<int> ticked = tickedIndexes();
        // Toggles the tapped row: with 0 and 2 ticked, a tap on 2 leaves 0, and a tap on 1 gives
        // 0, 2, 1.
        if (!ticked.removeOne(index))
            ticked << index;
        for (const int each : ticked) {
            if (each >= 0)
                choice.presetsNames << _listSource.value(each);
        }
    } else if (index != _tool->index) {
        choice.presetName = _listSource[index];
    } else {
        // Tapping the current single choice reports nothing and leaves the callout open.
        return;
    }
    if (_tool->closeAfterSelection)
        closeDropDown();
    bubbleEvent(this, PresetEvent::PRESET_CHANGE, choice);
}
