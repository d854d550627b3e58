#pragma once

#include "records/core/Status.h"
#include "services/graphic/Color.h"
#include "views/core/TypedView.h"
#include "views/share/IShareStudyView.h"

class Button;
class GuestForm;
class Label;
class StudyCaption;
class UserPicker;
template <class T>
class List;

/// What the share screens of both generations have: the study, and one panel at a time for the
/// wait, the shared users, the user search, the guest form and a failed invitation.
class ShareStudyViewBase : public TypedView, public IShareStudyView, public IDemoView {
public:
    StudyPtr studyInfo() const override { return _study; }
    void setStudyInfo(const StudyPtr& study) override;
    QString searchServiceURL() const override;
    void setSearchServiceURL(const QString& address) override;
    SharedUserList userList() const override;
    void setUserList(const SharedUserList& users) override;
    QString defaultShareType() const override { return _shareType; }
    void setDefaultShareType(const QString& shareType) override { _shareType = shareType; }
    void setOperation(const QString& operation, const QString& status,
                      const QString& description = {}) override;
    QString guestShareType() const override;
    void setGuestShareType(const QString& shareType) override;
    QString guestUserEMail() const override;
    void setGuestUserEMail(const QString& address) override;
    QString guestUserSecretKeyword() const override;
    QString guestUserMessage() const override;

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

    void setCommonShareType(const QString& shareType);
    /// False also when there is nobody.
    bool onlyReportIsShared() const;

protected:
    enum class Size { Mini, Maxi };

    ShareStudyViewBase(Word type, Size size, Word shareType);

    /// The panel to which the screen returns when a step is over.
    virtual void showHome() = 0;
    /// A state from which no panel of its own leads on.
    virtual void showFault(const QString& text) = 0;
    /// A list request or a share that has not ended well.
    virtual void showSharingProblem(const QString& text, QRgb color) { showStudyData(text, color); }
    virtual void showOperation();
    virtual void onUsersChosen();
    virtual void onBackButton();

    void addPanel(QWidget* panel);
    void showPanel(QWidget* panel);
    void showStudyData(const QString& text = {}, QRgb color = Color::WHITE);
    Button* makeSelectUsersButton();
    Button* makeInviteGuestButton();
    std::vector<SharedUserPtr> entries() const;

    std::optional<QString> _operation;
    Status _state{Status::NOT_LOADED};
    QWidget* _shownPanel = nullptr;
    QWidget* _studyDataGroup = nullptr;
    /// Ends with the save button.
    Box* _studyDataButtons = nullptr;

private:
    QWidget* buildStudyData();
    QWidget* buildUserSearch();
    QWidget* buildGuestForm();
    QWidget* buildGuestError();
    void onCreationComplete() override { showOperation(); }

    void showSharingState();
    void showInvitationState();
    void showAddGuestGroup(bool additionalData = false);
    void showAddGuestTermsPopUp();
    void updateSharedStudyDataFromUserList(const std::vector<UserPtr>& users);
    /// What the action button does on the panel in sight; nothing where it has no use.
    std::function<void()> barAction();
    void requestShare();
    void requestInvitation();
    void repeatInvitation();

    Size _size;
    StudyPtr _study;
    QString _shareType;
    bool _demo = false;

    Button* _actionButton = nullptr;
    StudyCaption* _caption = nullptr;
    Box* _panels = nullptr;
    QWidget* _loadingGroup = nullptr;
    Label* _sharingStudyInfoLabel = nullptr;
    List<SharedUserPtr>* _studyDataList = nullptr;
    UserPicker* _searchUserPanel = nullptr;
    QWidget* _addGuestGroup = nullptr;
    GuestForm* _guestForm = nullptr;
    QWidget* _addGuestErrorGroup = nullptr;
    Label* _addGuestErrorLabel = nullptr;
};
