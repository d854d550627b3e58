#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/Modes.h"

class Stage;

/// Decides once between the phone and the tablet layouts, holds the display modes that the study
/// lists share, and reports the turns of the device.
class ViewTypesProxy : public Proxy {
public:
    static constexpr Word NAME{"ViewTypesProxy"};
    static constexpr Word VIEW_TYPE_MAXI{"maxi"};
    static constexpr Word VIEW_TYPE_MINI{"mini"};
    /// The least that a tablet's longer and shorter side measure, at 160 dpi.
    static constexpr int CRITICAL_WIDTH_VALUE = 1000;
    static constexpr int CRITICAL_HEIGHT_VALUE = 700;

    explicit ViewTypesProxy(Stage& stage) : Proxy(NAME), _stage(stage) {}

    QString viewType() const { return _viewType; }
    bool isMini() const { return _viewType == VIEW_TYPE_MINI; }
    QString screenOrientation() const;

    // Each setter announces a change, and ignores a word that is not one of its modes.
    const QString& displayingDataMode() const { return _displayingDataMode; }
    void setDisplayingDataMode(const QString& mode);
    const QString& sessionMode() const { return _sessionMode; }
    void setSessionMode(const QString& mode);
    const QString& studySorting() const { return _studySorting; }
    void setStudySorting(const QString& sorting);

private:
    void onRegister() override;
    static void change(QString& held, const QString& value, Notification<QString> changed);

    Stage& _stage;
    Word _viewType = VIEW_TYPE_MAXI;
    QString _displayingDataMode = DataMode::ALL;
    QString _sessionMode = SessionMode::MY_SESSION;
    QString _studySorting = StudySorting::DEFAULT;
    Subscription _turned;
};
