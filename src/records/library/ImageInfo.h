// One image of a series. Its pictures stay encoded until they are shown; an empty one is none.
#pragma once

#include "platform/base/Observable.h"
#include "records/display/RLCImageInfo.h"
#include "records/library/LibraryFwd.h"

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <cmath>

/// The change event of an image, which carries nothing.
using ImageInfoEvent = Signal<>;

class ImageInfo : public Observable {
public:
    ImageInfo();
    ~ImageInfo() override;

    /// The picture to show at the current window.
    const QByteArray& image() const;
    const QByteArray& defaultImage() const { return _defaultImage; }
    const QByteArray& wlImage() const { return _wlImage; }

    /// Stores the picture as streamed, and makes its window the default and the current one.
    void setDefaultImage(QByteArray bytes, double windowWidth, double windowCenter);
    /// Stores a re-rendering and makes its window the current one.
    void updateImage(QByteArray bytes, double windowWidth, double windowCenter, bool cache = false);
    void resetImageToDefault();
    void removeImage();

    QByteArray getCachedImage(double windowWidth, double windowCenter) const;
    void clearCache();

    RLCImageInfo toRLCImageInfo() const;
    static std::optional<RLCImageInfo> toRLCImageInfo(const ImagePtr& image);
    /// Copies an arriving image into a slot, which keeps its position and its cache.
    static void copyImageInfo(const ImagePtr& source, const ImagePtr& target);

    /// One of the pictures was stored or dropped.
    ImageInfoEvent imageChanged;

    QString parentStudyNodeID;
    QString parentSerieID;
    Observed<QString> id{this};
    QString referencedSeriesId; ///< For a key image, the series of the original.
    bool isKeyImage = false;
    QString type; ///< The study's sub type.
    QString src;
    bool keyFolder = false;
    double xSpacing = NAN;
    double ySpacing = NAN;
    double bitsStored = 0;
    double defaultWindowWidth = 0;
    double defaultWindowCenter = 0;
    double currentWindowWidth = 0;
    double currentWindowCenter = 0;
    Observed<int> positionInList{this}; ///< Counted from 1.
    double updatingForWindowWidth = 0;
    double updatingForWindowCenter = 0;
    Observed<bool> wlUpdating{this}; ///< It waits for a re-rendering.
    QImage miniature;
    QString loadingInfo;
    QString advancedLoadingInfo;
    std::optional<QString> frameOfReferenceUID;
    QString sliceThickness;
    QString imageOrientation;
    QString imagePosition;
    QString sliceLocation;
    int rows = 0;
    int columns = 0;

protected:
    void cacheImage(const QByteArray& bytes, double windowWidth, double windowCenter);

private:
    bool isDefaultWindow(double windowWidth, double windowCenter) const;

    QHash<QString, QByteArray> _cache;
    QByteArray _defaultImage;
    QByteArray _wlImage;
};
