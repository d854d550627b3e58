// The rows in which found studies are ticked for a move.
#pragma once

#include "platform/ui/Layout.h"
#include "records/search/FoundStudyInfo.h"
#include "views/renderers/LIRenderer.h"

class CheckBox;

/// A row with a box that shows and sets its study's `selected`. On its own it is a grid's cell.
class TickRow : public ItemRenderer<FoundStudyPtr> {
public:
    void showItem() override;

protected:
    TickRow();

    CheckBox* const cb;
};

class TickCell : public TickRow {
public:
    TickCell();
};

/// Draws a band of the list's alternating colour that fades out towards both ends.
class BGItemRenderer : public TickRow {
protected:
    void drawBackground(QPainter& painter) override;
};

/// The phone's result row, with eight of the study's values.
class MovingStudiesListRenderer : public BGItemRenderer {
public:
    MovingStudiesListRenderer() : MovingStudiesListRenderer(false) {}

    void showItem() override;

protected:
    explicit MovingStudiesListRenderer(bool anonymous);
    void tapped() override;

private:
    std::vector<std::pair<Label*, QString (*)(const StudyInfo&)>> _values;
};

/// The same without the four values that name a person.
class MovingStudiesListRendererDemo : public MovingStudiesListRenderer {
public:
    MovingStudiesListRendererDemo() : MovingStudiesListRenderer(true) {}
};

/// The tablet's row, whose buttons bubble `SHOW_HL7_REPORT` and `OPEN_REQUEST` with its study.
class QRResultListItemRenderer : public TickRow {
public:
    QRResultListItemRenderer() : QRResultListItemRenderer(1) {}

    void showItem() override;

protected:
    explicit QRResultListItemRenderer(double scale);
    void drawBackground(QPainter& painter) override;

private:
    double _scale;
    Label* _patient;
    Label* _exam;
};

/// The same with its spacing scaled to the screen's density.
class QRResultListItemRenderer2 : public QRResultListItemRenderer {
public:
    QRResultListItemRenderer2();
};
