// The grid cells and list rows of the my-patients screens. Their events bubble to the screen.
#pragma once

#include "platform/ui/DataGrid.h"
#include "views/renderers/LIRenderer.h"
#include "views/search/FoundStudyRows.h"

#include <QJsonObject>

class Button;

class GridCheckBoxRenderer : public TickCell {};
class GridCheckBoxRenderer2 : public TickCell {};

class GridHL7ReportButtonRenderer : public ItemRenderer<FoundStudyPtr> {
public:
    GridHL7ReportButtonRenderer();
};

/// Opens a study that has been moved, and asks for the move of any other.
class GridViewButtonRenderer : public ItemRenderer<FoundStudyPtr> {
public:
    GridViewButtonRenderer() : GridViewButtonRenderer(true) {}
    explicit GridViewButtonRenderer(bool retrieves);

    void showItem() override;

private:
    bool opens() const;

    const bool _retrieves;
    Button* _button;
};

class ScheduledListItemRenderer : public ItemRenderer<QJsonObject, LIRenderer> {
public:
    explicit ScheduledListItemRenderer(bool demo = false);

    void showItem() override;

protected:
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;

private:
    const bool _demo;
    std::vector<std::pair<Label*, Word>> _values;
};

class ScheduledListItemRendererDemoMini : public ScheduledListItemRenderer {
public:
    ScheduledListItemRendererDemoMini() : ScheduledListItemRenderer(true) {}
};

class QRResultListItemRendererMini : public TickRow {
public:
    explicit QRResultListItemRendererMini(bool demo = false);

    void showItem() override;

protected:
    void drawBackground(QPainter& painter) override;
    void tapped() override;

private:
    const bool _demo;
    Label* _patient;
    Label* _exam;
};

class QRResultListItemRendererMiniDemo : public QRResultListItemRendererMini {
public:
    QRResultListItemRendererMiniDemo() : QRResultListItemRendererMini(true) {}
};

namespace PatientColumns {
/// A patient list's rows, each of which can be retrieved on its own.
std::vector<GridColumn<FoundStudyPtr>> completed(bool demo);
/// A search's rows, which are retrieved by their ticks alone.
std::vector<GridColumn<FoundStudyPtr>> found();
std::vector<GridColumn<QJsonObject>> scheduled(bool demo);
} // namespace PatientColumns
