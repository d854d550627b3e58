// The cells of the lists beside the report on a tablet.
#pragma once

#include "records/library/ImageInfo.h"
#include "records/library/SeriesInfo.h"
#include "views/renderers/LIRenderer.h"

class Picture;
class ProgressBar;

/// A picture over whatever the cell has to say about it, and a gap below.
class ReportPictureCell : public LIRenderer {
public:
    static constexpr int IMAGE_W = 180;
    static constexpr int IMAGE_H = 200;
    static constexpr int BOTTOM_C_INDENT = 6;

protected:
    ReportPictureCell();

    void arrange(QWidget* below = nullptr);
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;

    Picture* const _picture;
};

class KeyImageListRenderer : public ItemRenderer<ImagePtr, ReportPictureCell> {
public:
    KeyImageListRenderer() { arrange(); }

private:
    void itemAssigned() override;
};

class SeriesListReportViewRenderer : public ItemRenderer<SeriesPtr, ReportPictureCell> {
public:
    SeriesListReportViewRenderer();

    void showItem() override;

private:
    Label* _description;
    Label* _count;
    ProgressBar* _progressRange;
};
