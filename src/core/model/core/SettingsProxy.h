/*
 * Declares the preferences model, which serves typed getters from fields and keeps the same values
 * as text in a tree for saving. The proxy must be registered before a setter is used, because only
 * registration loads the tree.
 */
#pragma once

#include "platform/base/Timer.h"
#include "platform/bus/Proxy.h"
#include "records/core/SettingName.h"
#include "services/settings/SWrapperVO.h"

/// The user's preferences. Each change is announced at once, and saved when the changes pause or
/// the application leaves the foreground.
class SettingsProxy : public Proxy {
public:
    static constexpr Word NAME{"SettingsProxy"};
    // Both layouts store under this one name, although their defaults come from different files.
    static constexpr Word LOCAL_SFILE_NAME{"pref.xml"};
    static constexpr Word DEF_SFILE_PATH{"assets/data"};
    static constexpr Word DEF_MAXI_SFILE_NAME{"def_set_maxi.xml"};
    static constexpr Word DEF_MINI_SFILE_NAME{"def_set_mini.xml"};
    // The wait in milliseconds between a change and its save.
    static constexpr int SAVE_DELAY = 1500;

    SettingsProxy() : Proxy(NAME) {}
    ~SettingsProxy() override;

    bool autologoutPolicy() const { return _autologoutPolicy; }
    void setAutologoutPolicy(bool enabled);

    /// In milliseconds.
    int autologoutTimeout() const { return _autologoutTimeout; }
    void setAutologoutTimeout(int timeout);
    // One hour, in milliseconds.
    static int autologoutMinTimeout();
    // 24 hours, or 86400000 ms, which still fits an int.
    static int autologoutMaxTimeout();

    /// How many studies may hold images.
    int contentLimitSize() const { return _contentLimitSize; }
    void setContentLimitSize(int size);

    /// 0xRRGGBB
    quint32 penColor() const { return _penColor; }
    void setPenColor(quint32 color);

    bool anonymize() const { return _anonymize; }
    void setAnonymize(bool enabled);

private:
    void onRegister() override;
    void loadTree();
    template <class Value>
    void change(Word key, Value& held, Value value);
    void savePending();
    void save();
    // Throws std::logic_error while no tree is loaded.
    SWrapperVO& tree();

    // Holds every stored setting, including those that have no field here, so saving keeps them
    // too.
    std::optional<SWrapperVO> _tree;
    bool _autologoutPolicy = false;
    int _autologoutTimeout = 0;
    int _contentLimitSize = 0;
    quint32 _penColor = 0;
    bool _anonymize = false;
    // Running means that a change is not yet in the file; savePending() relies on this.
    Timer _saveTimer;
    Subscription _suspending;
};
