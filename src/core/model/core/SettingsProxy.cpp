/*
 * Loads the preferences into an XML tree and typed fields, and writes them back after changes.
 * Registration merges the stored file with the defaults for the layout, then fills the fields from
 * the tree. Each setter goes through change(), which updates field and tree together, announces
 * the new value and starts the save timer. The timer, a suspension of the application and the
 * destructor all lead to the same save().
 */
#include "core/model/core/SettingsProxy.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/notifications/SettingsNotification.h"
#include "platform/base/Convert.h"
#include "platform/bus/Facade.h"
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"
#include "services/date/TimeService.h"

namespace {

// Missing text, unreadable XML and a root without a name all give nullopt, so callers have a
// single failure to handle.
std::optional<SWrapperVO> parseTree(const std::optional<QString>& text)
{
    const auto root = text ? Xml::parse(*text) : std::nullopt;
    if (!root || root->name().isEmpty())
        return std::nullopt;
    return SWrapperVO(*root);
}

template <class Value>
QString toText(Value value)
{
    // Booleans are spelled out because onRegister() compares the stored text with "true".
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "true" : "false";
    else
        return numberToText(value);
}

} // namespace

SettingsProxy::~SettingsProxy()
{
    // Writes a change that is still waiting for the timer, which would otherwise be lost with this
    // object.
    savePending();
}

int SettingsProxy::autologoutMinTimeout()
{
    return int(TimeService::convertHoursToMilliseconds(1));
}

int SettingsProxy::autologoutMaxTimeout()
{
    return int(TimeService::convertHoursToMilliseconds(24));
}

void SettingsProxy::setAutologoutPolicy(bool enabled)
{
    change(SettingName::AUTOLOGOUT, _autologoutPolicy, enabled);
}

void SettingsProxy::setAutologoutTimeout(int timeout)
{
    change(SettingName::AUTOLOGOUT_TIMEOUT, _autologoutTimeout, timeout);
}

void SettingsProxy::setContentLimitSize(int size)
{
    change(SettingName::LOADED_STUDIES_NUM, _contentLimitSize, size);
}

void SettingsProxy::setPenColor(quint32 color)
{
    change(SettingName::PEN_COLOR, _penColor, color);
}

void SettingsProxy::setAnonymize(bool enabled)
{
    change(SettingName::ANONYMIZE, _anonymize, enabled);
}

void SettingsProxy::onRegister()
{
    // The fields are filled directly and not through change(), so loading announces no setting.
    loadTree();
    const auto text = [this](Word key) { return tree().setting(key)->value(); };
    _autologoutPolicy = text(SettingName::AUTOLOGOUT) == "true";
    // Text outside the range is brought to its nearer end: 0 becomes one hour, which is 3600000
    // ms.
    _autologoutTimeout = std::clamp(textToInt(text(SettingName::AUTOLOGOUT_TIMEOUT)),
                                    autologoutMinTimeout(), autologoutMaxTimeout());
    _contentLimitSize = textToInt(text(SettingName::LOADED_STUDIES_NUM));
    _penColor = toUint32(textToNumber(text(SettingName::PEN_COLOR)));
    _anonymize = text(SettingName::ANONYMIZE) == "true";

    // A suspended application may be ended without its destructors running, so a waiting save
    // cannot be left to them.
    _suspending = Runtime::current().suspending.connect([this] { savePending(); });
}

void SettingsProxy::loadTree()
{
    // ViewTypesProxy must be registered first, since its layout picks the file of defaults.
    const bool phone = facade().retrieveProxy<ViewTypesProxy>()->isMini();
    const QString path = DEF_SFILE_PATH + '/' + (phone ? DEF_MINI_SFILE_NAME : DEF_MAXI_SFILE_NAME);
    const auto parsedDefaults = parseTree(Storage::readAsset(path));
    if (!parsedDefaults)
        throw std::logic_error("The default settings are unreadable.");
    const SWrapperVO& defaults = *parsedDefaults;
    // An unreadable stored file is no error: the defaults take its place.
    const auto stored = parseTree(Storage::read(LOCAL_SFILE_NAME));

    if (!stored) {
        _tree = defaults;
    } else if (PreferenceService::comparePrefVersions(defaults.version(), stored->version()) > 0) {
        // Newer defaults are merged with the stored values, and the result is saved at once so
        // that the file carries it at the next start.
        _tree = SWrapperVO::updatePreferencesWrapper(defaults, *stored);
        save();
    } else {
        _tree = stored;
        // Settings added here reach the file only with the next save.
        _tree->addMissing(defaults);
    }
}

template <class Value>
void SettingsProxy::change(Word key, Value& held, Value value)
{
    if (value == held)
        return;
    // Field and tree are updated before the announcement, so a listener that reads back finds the
    // new value.
    held = value;
    tree().setting(key)->setValue(toText(value));
    sendNotification(SettingsNotification::SETTING_CHANGED, value, key);
    _saveTimer.start(SAVE_DELAY, [this] { save(); });
}

SWrapperVO& SettingsProxy::tree()
{
    if (!_tree)
        throw std::logic_error("The settings are read when the model is registered.");
    return *_tree;
}

void SettingsProxy::savePending()
{
    if (_saveTimer.isRunning())
        save();
}

void SettingsProxy::save()
{
    // Stopped first, so that a save made early is not repeated when the delay runs out.
    _saveTimer.stop();
    Storage::write(LOCAL_SFILE_NAME,
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + tree().source().toString());
}
