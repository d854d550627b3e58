// Boxes and cells, with which a screen's layout is written the way it looks:
//
//     column({title, grow(list), row({stretch(), cancel, ok})->gap(dp(8))})->padding(dp(16))
//
// All lengths are device pixels. A box owns the widgets it is given and skips null entries; a
// hidden widget takes no room.
#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

class BoxLayout;
struct CellRules;

using Widgets = std::vector<QWidget*>;

enum class Flow { Column, Row, Wrap, Grid, Stack };
enum class Align { Start, Center, End, Fill };

/// A widget that arranges other widgets. Its setters chain, and may be called again at any time.
class Box : public QWidget {
public:
    explicit Box(Flow flow = Flow::Column, const Widgets& items = {});

    Box* add(QWidget* item);
    Box* add(const Widgets& items);
    /// Moves an item that the box already holds, or adds a new one, to the given position.
    Box* insert(int index, QWidget* item);
    /// Deletes every item, on a later turn of the event loop.
    void clear();
    Widgets items() const;
    /// Shows this item and hides its siblings.
    void showOnly(const QWidget* item);

    Box* flow(Flow flow);
    Box* columns(int count);
    Box* gap(int gap);
    Box* padding(int all);
    Box* padding(int horizontal, int vertical);
    Box* padding(int left, int top, int right, int bottom);
    /// Where items sit across the flow (in a stack: on both axes). They fill by default.
    Box* align(Align align);
    /// Where items sit along the flow when none grows; Fill spreads them out.
    Box* justify(Align justify);
    Box* centered();

    Box* background(const QColor& color, int radius = 0);
    Box* border(const QColor& color);
    Box* named(const QString& name);
    Box* hidden();
    /// Touches go to whatever lies beneath the box and its items.
    Box* passThrough();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxLayout* _layout;
    QColor _background;
    QColor _border;
    int _radius = 0;
};

/// How one widget is sized and placed in its box. The rules stay with the widget, so `cell(w)`
/// can change them later, for instance when the device turns.
class Cell {
public:
    explicit Cell(QWidget* widget);
    operator QWidget*() const { return _widget; }

    /// Shares the free room along the flow with the other growing cells, by weight.
    Cell grow(double weight = 1) const;
    /// May get less room than the widget asks for, when room is short.
    Cell shrink() const;
    /// Wanted lengths; the widget's own minimum wins over them. -1 takes a rule back.
    Cell width(int width) const;
    Cell height(int height) const;
    Cell size(int width, int height) const;
    Cell widthPercent(double percent) const;
    Cell heightPercent(double percent) const;
    Cell maxWidth(int width) const;
    Cell maxHeight(int height) const;
    Cell alignX(Align align) const;
    Cell alignY(Align align) const;
    Cell align(Align x, Align y) const;
    /// Keeps its room while it is hidden.
    Cell keepRoom(bool keep = true) const;

private:
    Cell change(const std::function<void(CellRules&)>& edit) const;

    QWidget* _widget;
};

Box* column(const Widgets& items = {});
Box* row(const Widgets& items = {});
/// A row that breaks into further lines.
Box* wrap(const Widgets& items = {});
/// Columns of equal width; the rows share any free height.
Box* grid(int columns, const Widgets& items = {});
/// Items over one another, the last on top.
Box* stack(const Widgets& items = {});
/// A column while the device is upright, a row while it lies on its side.
Box* adaptive(const Widgets& items = {});

Cell cell(QWidget* widget);
Cell grow(QWidget* widget, double weight = 1);
Cell centered(QWidget* widget);
QWidget* stretch(double weight = 1);
QWidget* space(int length);
/// A hairline across a row or column.
QWidget* divider();

/// Makes `content` fill `host`, which takes its size hints from it.
void fill(QWidget* host, QWidget* content);

/// Like setVisible, but safe before the widget is in a box: Qt would open it as a window.
void setShown(QWidget* widget, bool shown);

/// Calls `arrange` now and whenever the device turns, for as long as `owner` lives.
void onOrientation(QWidget* owner, std::function<void(bool portrait)> arrange);
QWidget* portraitOnly(QWidget* widget);
QWidget* landscapeOnly(QWidget* widget);
