/*
 * Wraps a preferences tree, lists its settings, and merges two trees when a newer version arrives.
 * The list in _children refers to elements of the tree, so both must grow together, as addMissing
 * does.
 */
#include "services/settings/SWrapperVO.h"

#include "platform/base/Convert.h"

namespace {

// Pieces after the third do not count.
constexpr int VERSION_PIECES = 3;

double versionPiece(const QString& version, int index)
{
    // Pieces compare as numbers, so "1.10.0" is newer than "1.9.0". One that is not a number
    // counts as 0.
    const double number = textToNumber(version.section('.', index, index));
    return std::isnan(number) ? 0 : number;
}

} // namespace

int PreferenceService::comparePrefVersions(const QString& first, const QString& second)
{
    for (int index = 0; index < VERSION_PIECES; ++index) {
        const double a = versionPiece(first, index);
        const double b = versionPiece(second, index);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

SWrapperVO::SWrapperVO(Xml source) : XMLAbstractWrapper(std::move(source))
{
    for (const Xml& section : element().child("settings").children("section")) {
        for (const Xml& setting : section.children("setting"))
            _children.emplace_back(setting);
    }
}

// The pointer leads into _children and may dangle once addMissing has added a setting.
SettingVO* SWrapperVO::findNodeByAttribute(const QString& name, const QString& value)
{
    for (SettingVO& child : _children) {
        if (child.findNodeByAttribute(name, value))
            return &child;
    }
    return nullptr;
}

void SWrapperVO::addMissing(const SWrapperVO& defaults)
{
    for (const Xml& fallback : defaults.element().descendants("setting")) {
        SettingVO* own = setting(fallback.attribute("name"));
        if (!own)
            _children.emplace_back(
                section(fallback.parent().attribute("name")).appendCopy(fallback));
        else if (!own->source().hasAttribute("value"))
            own->setValue(fallback.attribute("value"));
    }
}

SWrapperVO SWrapperVO::updatePreferencesWrapper(SWrapperVO newer, SWrapperVO older)
{
    if (PreferenceService::comparePrefVersions(newer.version(), older.version()) <= 0)
        return newer;
    // This must come before the loop, which uses the result of setting() without a null test. If
    // the older tree has a=5 and the newer a=1 and b=2, the result has a=5 and b=2. Settings found
    // only in the older tree are dropped.
    older.addMissing(newer);
    for (SettingVO& setting : newer._children)
        setting.setValue(older.setting(setting.name())->value());
    return newer;
}

// Finds the section or creates it, along with "settings" if need be.
Xml SWrapperVO::section(const QString& name)
{
    Xml settings = element().child("settings");
    if (!settings)
        settings = element().appendChild("settings");
    for (const Xml& section : settings.children("section")) {
        if (section.attribute("name") == name)
            return section;
    }
    Xml section = settings.appendChild("section");
    section.setAttribute("name", name);
    return section;
}
