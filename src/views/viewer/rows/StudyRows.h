// The rows of the study lists. They only ask, with bubbling events; the screen selects the row once
// the library has selected its study.
#pragma once

#include "records/ViewEvent.h"
#include "records/library/StudyInfo.h"
#include "views/viewer/rows/BrowsingRow.h"

class Box;
class Scroller;
class StatusReportBlock;

/// What a list says when a DataMode leaves it without rows.
QString noStudiesText(const QString& dataMode);

/// A study page with one of the buttons load, stop and view, and a delete page that a swipe to the
/// left brings in. The subclass lays out the study page.
class StudyRow : public ItemRenderer<StudyPtr, BrowsingRow> {
public:
    void showItem() override;

protected:
    struct ButtonStyle {
        Skin load;
        Skin stop;
        Skin view;
        QSize size; ///< For 160 dpi.
    };

    StudyRow(bool anonymous, int thumbnailSize, const ButtonStyle& buttons);

    void setStudyPage(Box* page);
    /// A button that raises `event` with the study.
    Button* requestButton(const QString& name, Skin skin, Event<StudyPtr> event);

    virtual void requestSelection() = 0;
    virtual void requestOpening() = 0;
    virtual bool offersImages() const { return true; }

    Label* const nameLabel;
    Label* const examLabel;
    Label* const accessionLabel;
    Label* const dateLabel;
    Label* const loadingInfoLabel;
    Label* const ownershipLabel;
    Box* const buttonsGroup;

private:
    void resizeEvent(QResizeEvent* event) override;

    QWidget* buildDeletePage();
    void showFacts(const StudyInfo& study);
    void correctStudyFullLoadingStatus();
    Button* makeStatusButton();
    void correctDeletePage();
    void onScrollerTouchEnd();
    void slideTo(bool deletePage);

    const bool _anonymous;
    const ButtonStyle _buttons;
    Scroller* _scroller = nullptr;
    Label* _deleteQuestion = nullptr;
    /// The status for which `buttonsGroup` holds the button.
    QString _buttonStatus;
};

class StudyListMaxiRenderer : public StudyRow {
public:
    explicit StudyListMaxiRenderer(bool anonymous = false);

    void showItem() override;

private:
    void tapped() override;
    void requestSelection() override;
    void requestOpening() override;
};

class StudyListMaxiRendererDemo : public StudyListMaxiRenderer {
public:
    StudyListMaxiRendererDemo() : StudyListMaxiRenderer(true) {}
};

class StudyListMiniRenderer : public StudyRow {
public:
    static constexpr int TIMER_DELAY = 500;

    explicit StudyListMiniRenderer(bool anonymous = false);

    void showItem() override;
    void addStatusReportBlock();
    void removeStatusReportBlock();

private:
    void tapped() override { awaitDoubleTap(TIMER_DELAY); }
    void singleTapped() override { requestSelection(); }
    bool doubleTapped() override;
    void requestSelection() override;
    void requestOpening() override;
    bool offersImages() const override { return item()->isLoadedOnServer; }

    Box* _statusReportGroup;
};

class StudyListMiniRendererDemo : public StudyListMiniRenderer {
public:
    StudyListMiniRendererDemo() : StudyListMiniRenderer(true) {}
};
