// The names of the viewing tools, and one entry of the tool strip.
#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Word.h"
#include "platform/ui/Skin.h"

#include <QStringList>

/// These are also the words by which conference peers name the tools.
namespace Tool {
inline constexpr Word ROTATE{"Rotate"};
inline constexpr Word ROTATE_PRESETS{"Rotate Presets"};
inline constexpr Word WINDOW{"Window"};
inline constexpr Word WINDOW_PRESETS{"Window Presets"};
inline constexpr Word INVERT{"Invert"};
inline constexpr Word GRAYSCALE{"Grayscale"};
inline constexpr Word MEASURE{"Measure"};
inline constexpr Word RESET{"Reset"};
inline constexpr Word CINE{"Cine"};
inline constexpr Word PEN{"Pen"};
inline constexpr Word CURSOR{"Cursor"};
inline constexpr Word SHARE{"share"};
inline constexpr Word REF_LINES{"ref_lines"};
} // namespace Tool

namespace ToolsListElementType {
/// A plain button that toggles the tool.
inline constexpr Word DEFAULT{"default"};
/// A button that opens a list of presets.
inline constexpr Word CALLOUT_BUTTON{"calloutButton"};
} // namespace ToolsListElementType

struct ToolInfo {
    static QList<int> getDefaultIndexesVector() { return {-1}; }

    Icon icon;
    QString name;
    bool isSelected = false;
    /// Of the tools that have this flag, at most one is on.
    bool singlton = false;
    /// The chosen preset, where only one can be chosen.
    int index = -1;
    Skin skinnClass = nullptr;
    bool allowMultipleSelection = false;
    QList<int> indexes = getDefaultIndexesVector();
    /// The names of the presets.
    QStringList sourceList;
    bool closeAfterSelection = false;
    bool allowed = true;
    QString type = ToolsListElementType::DEFAULT;

    Signal<> changed;

    /// Writes a field, and tells the row that shows this entry.
    template <class T>
    void set(T ToolInfo::*field, const std::type_identity_t<T>& value)
    {
        if (this->*field == value)
            return;
        this->*field = value;
        changed();
    }
};
