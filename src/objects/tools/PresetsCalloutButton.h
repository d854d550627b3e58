#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Events.h"
#include "records/Fwd.h"

#include <QStringList>

/// The user's choice in a preset callout. It bubbles.
struct PresetEvent {
    static constexpr Event<PresetEvent> PRESET_CHANGE{"presetChange"};

    /// The name of the tool.
    QString presetType;
    /// The chosen preset, where only one can be chosen.
    QString presetName;
    /// Otherwise, all that are ticked now.
    QStringList presetsNames;
};

/// Opens the presets of a tool. What is ticked is always what the tool's entry says.
class PresetsCalloutButton : public CalloutButton {
public:
    PresetsCalloutButton();

    /// Call again whenever the entry has changed.
    void showTool(const ToolPtr& tool);

private:
    QList<int> tickedIndexes() const;
    void choose(int index);

    ToolPtr _tool;
    Box* _presetsList;
    QStringList _listSource;
    std::vector<Button*> _choices;
};
