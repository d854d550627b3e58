// The tables behind the two preset callouts of the tool strip.
#pragma once

#include "platform/base/Word.h"
#include "records/display/ToolValues.h"

#include <QStringList>

#include <vector>

/// The window presets of one panel: a table for CT and one for every other modality.
class WindowLevelPresets {
public:
    static constexpr Word DEFAULT{"Default"};
    static constexpr Word LUNG{"Lung"};
    static constexpr Word ABDOMEN{"Abdomen"};
    static constexpr Word BONE{"Bone"};
    static constexpr Word BRAIN{"Brain"};
    /// In neither table: the user has moved the window away from the chosen preset.
    static constexpr Word CUSTOM{"Custom"};
    static constexpr Word LOW_CONTRAST{"Low contrast"};
    static constexpr Word MEDIUM_CONTRAST{"Medium contrast"};
    static constexpr Word HIGHT_CONTRAST{"High contrast"};

    struct Row {
        QString name;
        WLVO window;
    };

    WindowLevelPresets();

    /// The windows of "Lung", "Abdomen", "Bone" and "Brain", which never change.
    static std::vector<WLVO> fixedWindows();

    QStringList getPresetsList(const QString& modality) const;
    /// Null when the modality's table has no such row.
    const Row* getObjectByName(const QString& name, const QString& modality) const;
    int getIndexByName(const QString& name, const QString& modality) const;

    /// Rewrites the rows that follow the shown image's own window.
    void setOrigin(const WLVO& origin, const QString& modality);

private:
    const std::vector<Row>& table(const QString& modality) const;

    std::vector<Row> _sourceCTList;
    std::vector<Row> _sourceDefaultList;
};

/// Four angles, of which one is chosen, and two independent flips.
namespace RotateLevelPresets {
inline constexpr Word ANGLE_0{"0"};
inline constexpr Word ANGLE_90{"90"};
inline constexpr Word ANGLE_270{"-90"};
inline constexpr Word ANGLE_180{"180"};
inline constexpr Word FLIP_HOR{"Flip Horizontally"};
inline constexpr Word FLIP_VERT{"Flip Vertically"};

struct Row {
    Word name;
    double an = 0;
    int sx = 1;
    int sy = 1;
};

QStringList getPresetsList();
const Row* getObjectByName(const QString& name);
int getIndexByName(const QString& name);
} // namespace RotateLevelPresets
