// The tree of a preferences file or a defaults file.
#pragma once

#include "services/xml/XMLAbstractWrapper.h"

namespace PreferenceService {
/// 1 when the first version is the newer, -1 when it is the older, otherwise 0.
int comparePrefVersions(const QString& first, const QString& second);
} // namespace PreferenceService

/// One `setting` element. A new value goes straight into the tree.
class SettingVO : public XMLAbstractWrapper {
public:
    using XMLAbstractWrapper::XMLAbstractWrapper;

    QString name() const { return element().attribute("name"); }
    QString valueType() const { return element().attribute("valueType"); }
    QString value() const { return element().attribute("value"); }
    void setValue(const QString& value) { element().setAttribute("value", value); }
};

class SWrapperVO : public XMLAbstractWrapper {
public:
    explicit SWrapperVO(Xml source);

    QString version() const { return element().child("version").text(); }
    const std::vector<SettingVO>& children() const { return _children; }
    SettingVO* findNodeByAttribute(const QString& name, const QString& value) override;
    /// Null when the tree lacks it.
    SettingVO* setting(const QString& key) { return findNodeByAttribute("name", key); }

    /// Copies in each setting of `defaults` that this tree lacks.
    void addMissing(const SWrapperVO& defaults);

    /// The newer tree with the user's values from the older one.
    static SWrapperVO updatePreferencesWrapper(SWrapperVO newer, SWrapperVO older);

private:
    Xml section(const QString& name);

    std::vector<SettingVO> _children;
};
