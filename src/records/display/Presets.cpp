/*
 * Keeps window presets, each a width and a center, in two tables per object, one for CT and one
 * for all other modalities, and rotation and flip presets in a single constant table. A lookup by
 * name searches the list of names, whose indexes are also the table's row indexes; -1 for an
 * unknown name becomes a null pointer. setOrigin fits the window tables to an image's own window.
 */
#include "records/display/Presets.h"

#include "platform/base/Convert.h"

#include <algorithm>

namespace {

constexpr Word CT{"CT"};

// Row order is also the order of the preset list and its indexes, so 270 comes before 180. The
// flips keep angle 0 and negate one of the last two numbers.
constexpr RotateLevelPresets::Row ROTATIONS[] = {
    {RotateLevelPresets::ANGLE_0, 0},         {RotateLevelPresets::ANGLE_90, 90},
    {RotateLevelPresets::ANGLE_270, 270},     {RotateLevelPresets::ANGLE_180, 180},
    {RotateLevelPresets::FLIP_HOR, 0, -1, 1}, {RotateLevelPresets::FLIP_VERT, 0, 1, -1}};

QStringList namesOf(const auto& rows)
{
    QStringList names;
    for (const auto& row : rows)
        names << row.name;
    return names;
}

} // namespace

// DEFAULT holds zeros until setOrigin fills it, and must stay first in the CT list, where
// setOrigin writes to the front row.
WindowLevelPresets::WindowLevelPresets()
    : _sourceCTList{{DEFAULT, {0, 0}},
                    {LUNG, {1300, -650}},
                    {ABDOMEN, {400, 40}},
                    {BONE, {2000, 480}},
                    {BRAIN, {80, 40}}},
      _sourceDefaultList{{DEFAULT, {0, 0}},
                         {LOW_CONTRAST, {2128, -985}},
                         {MEDIUM_CONTRAST, {2120, -989}},
                         {HIGHT_CONTRAST, {2080, -1029}}}
{
}

std::vector<WLVO> WindowLevelPresets::fixedWindows()
{
    std::vector<WLVO> windows;
    // A new object supplies the built-in values, whatever setOrigin did to others.
    const WindowLevelPresets presets;
    for (const Row& row : presets._sourceCTList) {
        if (row.name != DEFAULT)
            windows.push_back(row.window);
    }
    return windows;
}

QStringList WindowLevelPresets::getPresetsList(const QString& modality) const
{
    return namesOf(table(modality));
}

const WindowLevelPresets::Row* WindowLevelPresets::getObjectByName(const QString& name,
                                                                   const QString& modality) const
{
    const int index = getIndexByName(name, modality);
    // Points into the table, so look it up again after setOrigin, which may replace the rows.
    return index < 0 ? nullptr : &table(modality)[index];
}

int WindowLevelPresets::getIndexByName(const QString& name, const QString& modality) const
{
    return int(getPresetsList(modality).indexOf(name));
}

void WindowLevelPresets::setOrigin(const WLVO& origin, const QString& modality)
{
    if (modality == CT) {
        // The other CT windows are absolute and do not depend on the image.
        _sourceCTList.front().window = origin;
        return;
    }
    const auto width = [&](double factor) {
        // Keeps the width at 1 or more: an origin width of 2 times 0.2 rounds to 0 and is raised
        // to 1.
        return std::max(1.0, roundHalfUp(origin.windowWidth * factor));
    };
    const auto center = [&](double factor) { return roundHalfUp(origin.windowCenter * factor); };
    // From width 400 and center 40 come low 520/40, medium 200/20 and high 80/22.
    _sourceDefaultList = {{DEFAULT, origin},
                          {LOW_CONTRAST, {width(1.3), origin.windowCenter}},
                          {MEDIUM_CONTRAST, {width(0.5), center(0.5)}},
                          {HIGHT_CONTRAST, {width(0.2), center(0.55)}}};
}

const std::vector<WindowLevelPresets::Row>& WindowLevelPresets::table(const QString& modality) const
{
    return modality == CT ? _sourceCTList : _sourceDefaultList;
}

QStringList RotateLevelPresets::getPresetsList()
{
    return namesOf(ROTATIONS);
}

const RotateLevelPresets::Row* RotateLevelPresets::getObjectByName(const QString& name)
{
    const int index = getIndexByName(name);
    return index < 0 ? nullptr : &ROTATIONS[index];
}

int RotateLevelPresets::getIndexByName(const QString& name)
{
    return int(getPresetsList().indexOf(name));
}
