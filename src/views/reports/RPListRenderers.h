// The rows of the "Comparisons" list. A row offers the one action that suits its study's state: to
// move it to the server, to load its images, to stop that, or to open it.
#pragma once

#include "records/library/StudyInfo.h"
#include "views/viewer/rows/BrowsingRow.h"

class Box;

class RPListRow : public ItemRenderer<StudyPtr, BrowsingRow> {
public:
    void showItem() override;

protected:
    RPListRow(bool isCompact, bool isMasked);

private:
    void makeButtons();
    void correctStudyFullLoadingStatus();
    void correctCMoveStatus();
    void correctSelectedStatus();

    bool _isMasked;
    Label* _description;
    Label* _exam;
    Label* _patient;
    Label* _isSelectedLabel;
    Button* _moveStudyButton = nullptr;
    Button* _loadFullStudyButton = nullptr;
    Button* _stopLoadFullStudyButton = nullptr;
    Button* _viewStudyButton = nullptr;
    Box* _buttonsGroup = nullptr;
    Box* _cMoveStatusGroup;
};

/// A double tap asks for the move.
class RPListRenderer : public RPListRow {
public:
    explicit RPListRenderer(bool isMasked = false) : RPListRow(false, isMasked) {}

private:
    void tapped() override;
    bool doubleTapped() override;
};

class RPListRendererDemo : public RPListRenderer {
public:
    RPListRendererDemo() : RPListRenderer(true) {}
};

class RPListMiniRenderer : public RPListRow {
public:
    explicit RPListMiniRenderer(bool isMasked = false) : RPListRow(true, isMasked) {}

private:
    void tapped() override;
};

class RPListMiniRendererDemo : public RPListMiniRenderer {
public:
    RPListMiniRendererDemo() : RPListMiniRenderer(true) {}
};
