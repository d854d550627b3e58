// The tablet's and the phone's arrangement of an `IntervalView`.
#pragma once

#include "platform/ui/Layout.h"
#include "views/mypatients/IntervalView.h"

class Label;
template <class T>
class DataGrid;

/// One of a list, a text and a busy indicator.
class StatusBlock : public Box {
public:
    /// `action` stands under the text.
    explicit StatusBlock(QWidget* list, QWidget* action = nullptr);

    /// A word that it does not know shows `unknownText`.
    void showStatus(const Status& status, const QString& unknownText);
    void showText(const QString& text);

private:
    QWidget* _list;
    Label* _text;
    QWidget* _notice;
    QWidget* _busy;
};

/// The intervals stand above the list, and can be folded away.
class TabletIntervalView : public IntervalView {
protected:
    explicit TabletIntervalView(Word type, const QString& contentType = {});

    void showState() override;

    /// Each generation fills this in its own way.
    Box* const _completedGroup = column();
    Box* const _scheduledGroup = column();
    DataGrid<QJsonObject>* const _scheduledGrid;

private:
    QWidget* makeInformationLine(QWidget* menuGroup);

    Label* _contentInformationLabel;
    StatusBlock* _scheduledBlock;
    QWidget* _prompt;
    Button* _reloadButton = nullptr;
};

/// The intervals are a page of their own, to which Back returns from a list.
class PhoneIntervalView : public IntervalView {
protected:
    PhoneIntervalView(Word type, const QString& contentType);

    void showState() override;
    /// Takes a `Status` word.
    void showFind(const QString& status, const QString& description);
    void showMove(const QString& state, const QString& description);
    /// A failed page leaves its rows unknown rather than none, so the list must not say "none".
    void setCompletedRowsKnown(bool known);
    /// Back, `pages` if any, and the controls of the two lists, which show with their list.
    Widgets makeBarControls(QWidget* pages = nullptr);

    QString _lastAction;
    Button* const _reloadButton;
    Box* const _completedGroup = column();
    Box* const _scheduledGroup = column();
    List<FoundStudyPtr>* const _completedList = makeCompletedList();
    List<QJsonObject>* const _scheduledList;

private:
    QWidget* makeMenu();
    Button* makeScheduledSortButton();
    void sortScheduled(const QString& key);
    void goBack();
    bool showsMenu() const;
    /// Both say whether the list's controls can be used.
    bool showCompleted();
    bool showScheduled();

    Status _find{QString()};
    Status _move{QString()};
    RadioGroup _scheduledSortButtonGroup;
    Box* _panels;
    QWidget* _menuGroup;
    StatusBlock* _block;
    Box* _lists;
    Button* _globalInfoGroupBackButton;
    Button* _backButton = nullptr;
    Button* _schedulingSortButton = nullptr;
    Widgets _completedControls;
};
