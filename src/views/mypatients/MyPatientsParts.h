// The bars that stand above and below the lists of the my-patients screens.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"
#include "records/Fwd.h"

class ChoiceButton;
class Label;
class QJsonObject;
struct StudiesResponseData;

/// Who sent a row's patient.
struct RowReferral {
    explicit RowReferral(const FoundStudyPtr& study);
    explicit RowReferral(const QJsonObject& row);

    QString physician;
    QString connectId;
    QString group;
    /// False for a completed row that names nobody.
    bool isChoice = true;
};

/// The physician and the group to which a list is narrowed. It filters also while it is hidden.
class PatientFilterBar : public Box {
public:
    static constexpr QLatin1String ALL_PHYSICIANS{"All Physicians"};
    static constexpr QLatin1String ALL_GROUPS{"All Groups"};

    PatientFilterBar();

    Signal<> changed;
    /// Otherwise the group filter "None" lets nothing through.
    bool noneIsAGroup = false;

    QString physician() const;
    void setPhysician(const QString& name);
    QString group() const;
    void setGroup(const QString& name);
    void reset();

    /// Offers the rows' physicians and groups, and chooses the last physician who is the user.
    void offer(const std::vector<RowReferral>& rows, const QStringList& connectIds);
    bool admits(const RowReferral& row) const;

private:
    void choose(ChoiceButton* button, const QString& value);

    ChoiceButton* _physician;
    ChoiceButton* _group;
};

/// A coloured text about a search, a list or a move, with a busy indicator while that runs.
class ResultStatusLine : public Box {
public:
    ResultStatusLine();

    /// Takes a `Status` word. Without a description the text stays.
    void showStatus(const QString& status, const std::optional<QString>& description);
    /// The same for a `QRProxyState` word.
    void showState(const QString& state, const std::optional<QString>& text);
    /// An empty text leaves the one on show.
    void showMove(const QString& state, const QString& text);
    /// The page's own message, as `tellMessageOf` puts it.
    void showMessageOf(const StudiesResponseData& page);

private:
    Label* _studiesInfo;
    QWidget* _studiesLoading;
};

/// Puts the page's own message on the label, empty as it may be, in the colour of its status. A
/// failed page without a message still says that it failed.
void tellMessageOf(Label* label, const StudiesResponseData& page);
/// The `Status` word for a `QRProxyState` word; any other word comes back as it is.
QString statusOfState(const QString& state);
QString totalText(int count);
