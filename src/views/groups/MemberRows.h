// The rows that show a group's users and studies.
#pragma once

#include "records/groups/SelectContainer.h"
#include "views/share/UserRows.h"

class Picture;
class StudyCaption;

class SharedUsersListRenderer2 : public ItemRenderer<UserPtr, FadedLIRenderer> {
public:
    SharedUsersListRenderer2();

    void showItem() override { _caption->showUser(*item()); }

private:
    UserCaption* _caption;
};

/// A member on the first-generation edit screens.
class SharedUsersListRenderer : public ItemRenderer<UserRowPtr> {
public:
    SharedUsersListRenderer();

    void showItem() override { _caption->showUser(*SelectUserListItem::toUser(item())); }

private:
    void drawBackground(QPainter& painter) override;

    UserCaption* _caption;
};

/// The same with a tick, which marks the member for removal.
class SharedUsersListToRemoveRenderer : public UserTickRow<ItemRendererBase> {
private:
    void drawBackground(QPainter& painter) override;
};

/// A study's thumbnail and caption.
class StudyTile : public Box {
public:
    StudyTile();

    /// A masked study shows no thumbnail either, since a picture can carry a name.
    void showStudy(const StudyPtr& study, bool masked);
    QString text() const;

private:
    Picture* _thumbImage;
    StudyCaption* _caption;
    Subscription _thumbnailArrives;
};

class SimpleStudyListRenderer2 : public ItemRenderer<StudyPtr, FadedLIRenderer> {
public:
    explicit SimpleStudyListRenderer2(bool masked = false);

    void showItem() override { _tile->showStudy(item(), _masked); }

private:
    bool _masked;
    StudyTile* _tile;
};

class SimpleStudyListRenderer2Demo : public SimpleStudyListRenderer2 {
public:
    SimpleStudyListRenderer2Demo() : SimpleStudyListRenderer2(true) {}
};

class SelectStudyListRenderer2 : public TickRow<SelectContainerPtr, StudyTile, FadedLIRenderer> {
public:
    explicit SelectStudyListRenderer2(bool masked = false) : _masked(masked) {}

    void showItem() override;

private:
    bool _masked;
};

class SelectStudyListRenderer2Demo : public SelectStudyListRenderer2 {
public:
    SelectStudyListRenderer2Demo() : SelectStudyListRenderer2(true) {}
};
