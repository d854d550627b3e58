// The share screens of phone and tablet, in two generations.
#pragma once

#include "views/share/ShareStudyViewBase.h"

/// Starts from a menu, and can take back a choice of users that has not been saved.
class ShareStudyMenuView : public ShareStudyViewBase {
protected:
    ShareStudyMenuView(Word type, Size size);

private:
    void showHome() override { showPanel(_menuGroup); }
    void showFault(const QString& text) override;
    void showSharingProblem(const QString& text, QRgb color) override;
    void showOperation() override;
    void onUsersChosen() override;
    void onBackButton() override;

    QString describeRecipients() const;
    void saveToTemp();
    void restoreFromTheTemp();

    std::optional<std::vector<SharedUserPtr>> _tempUserList;
    QWidget* _menuGroup;
    Label* _recipientsLabel;
    QWidget* _globalErrorGroup;
    Label* _globalErrorLabel;
};

class ShareStudyViewMaxi2 : public ShareStudyMenuView {
public:
    static constexpr Word TYPE{"ShareStudyViewMaxi2"};
    ShareStudyViewMaxi2() : ShareStudyMenuView(TYPE, Size::Maxi) {}
};

class ShareStudyViewMini2 : public ShareStudyMenuView {
public:
    static constexpr Word TYPE{"ShareStudyViewMini2"};
    ShareStudyViewMini2() : ShareStudyMenuView(TYPE, Size::Mini) {}
};

/// The first generation, which nothing opens: everything starts and ends on the list of users.
class ShareStudyListView : public ShareStudyViewBase {
protected:
    ShareStudyListView(Word type, Size size);

private:
    void showHome() override { showStudyData(); }
    void showFault(const QString& text) override { showStudyData(text, Color::PALE_RED); }
};

class ShareStudyViewMaxi : public ShareStudyListView {
public:
    static constexpr Word TYPE{"ShareStudyViewMaxi"};
    ShareStudyViewMaxi() : ShareStudyListView(TYPE, Size::Maxi) {}
};

class ShareStudyViewMini : public ShareStudyListView {
public:
    static constexpr Word TYPE{"ShareStudyViewMini"};
    ShareStudyViewMini() : ShareStudyListView(TYPE, Size::Mini) {}
};
