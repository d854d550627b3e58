// The rows of the series lists, and the cell of the key images.
#pragma once

#include "records/library/ImageInfo.h"
#include "records/library/SeriesInfo.h"
#include "records/viewer/ListItemSerieData.h"
#include "views/viewer/rows/BrowsingRow.h"

/// A series with its loading and the buttons for it. It only asks, with bubbling events; the screen
/// selects the row once the library has selected its series.
class SeriesRow : public ItemRenderer<ListItemSeriePtr, BrowsingRow> {
public:
    void showItem() override;

protected:
    SeriesRow(const Style& style, bool offersFirstLoad);

    virtual void requestOpening() = 0;

private:
    void showButtons(const ListItemSerieData& series);

    const bool _offersFirstLoad;
    Label* _nameLabel;
    Label* _descriptionLabel;
    Label* _imagesCountLabel;
    Label* _loadingInfoLabel;
    Button* _loadButton;
    Button* _stopLoadButton;
    Button* _openSeriesButton;
};

/// The tablet's row.
class SeriesListRenderer : public SeriesRow {
public:
    static constexpr int TIMER_DELAY = 200;

    SeriesListRenderer();

private:
    void tapped() override { awaitDoubleTap(TIMER_DELAY); }
    void singleTapped() override;
    void requestOpening() override;
};

/// The phone's row, on which a tap and the open button ask for the same.
class SeriesListMiniRenderer : public SeriesRow {
public:
    static constexpr int TIMER_DELAY = 500;

    SeriesListMiniRenderer();

private:
    void tapped() override { awaitDoubleTap(TIMER_DELAY); }
    void singleTapped() override { requestOpening(); }
    void requestOpening() override;
};

/// Only shows a series; its list reports the choice.
class SeriesListMiniRenderer2 : public ItemRenderer<SeriesPtr, BrowsingRow> {
public:
    SeriesListMiniRenderer2();

    void showItem() override;

private:
    Label* _descriptionLabel;
    Label* _imagesCountLabel;
};

class KeyImageListMiniRenderer : public ItemRenderer<ImagePtr, LIRenderer> {
public:
    /// For 160 dpi.
    static constexpr int IMAGE_W = 140;
    static constexpr int IMAGE_H = 140;

    KeyImageListMiniRenderer();

private:
    void itemAssigned() override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;
    void showPicture();

    Picture* _picture;
    Subscription _imageChanged;
};
