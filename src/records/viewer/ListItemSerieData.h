#pragma once

#include "platform/base/Observable.h"
#include "records/Fwd.h"

#include <QImage>

#include <cmath>

/// One row of a series list.
struct ListItemSerieData : Observable {
    static ListItemSeriePtr of(const SeriesPtr& series);

    /// Reads the numbers of loaded and of all images from the series again.
    void readCounts();

    Observed<QString> seriesName{this, "No name"};
    Observed<QImage> image{this};
    Observed<QString> id{this};
    Observed<bool> isLoadedOnServer{this};
    Observed<QString> parentNodeID{this};
    /// A Status word.
    Observed<QString> loadingStatus{this};
    Observed<QString> loadingInfo{this, "not loaded"};
    Observed<int> totalImages{this};
    Observed<int> loadedImages{this};
    Observed<QString> description{this};
    Observed<double> thumbOrigWW{this, NAN};
    Observed<double> thumbOrigWC{this, NAN};
    Observed<double> thumbDefWW{this, NAN};
    Observed<double> thumbDefWC{this, NAN};
    SeriesPtr seriesInfo;
};
