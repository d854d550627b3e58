/*
 * Keeps two encoded pictures of an image, the one as streamed and the latest re-rendering, and
 * picks between them by comparing the current window with the default one. Re-renderings can also
 * be kept in a cache under their window, to be fetched again without changing what is shown. Each
 * change of a picture updates the windows first and signals last, so listeners read a matching
 * pair.
 */
#include "records/library/ImageInfo.h"

#include "platform/base/Convert.h"

namespace {
QString cacheKey(double windowWidth, double windowCenter)
{
    return numberToText(windowWidth) + "|" + numberToText(windowCenter);
}
} // namespace

ImageInfo::ImageInfo() = default;

ImageInfo::~ImageInfo() = default;

bool ImageInfo::isDefaultWindow(double windowWidth, double windowCenter) const
{
    // The comparison is exact, so a window that differs by the smallest fraction counts as a
    // re-rendering's.
    return windowWidth == defaultWindowWidth && windowCenter == defaultWindowCenter;
}

const QByteArray& ImageInfo::image() const
{
    const bool isDefault = isDefaultWindow(currentWindowWidth, currentWindowCenter);
    // Until a re-rendering has been stored, the streamed picture stands in, even if the current
    // window is already another.
    return isDefault || _wlImage.isEmpty() ? _defaultImage : _wlImage;
}

void ImageInfo::setDefaultImage(QByteArray bytes, double windowWidth, double windowCenter)
{
    // A re-rendering stored earlier is not dropped here, but `image()` passes over it because the
    // current window becomes the default.
    _defaultImage = std::move(bytes);
    defaultWindowWidth = currentWindowWidth = windowWidth;
    defaultWindowCenter = currentWindowCenter = windowCenter;
    imageChanged();
}

void ImageInfo::updateImage(QByteArray bytes, double windowWidth, double windowCenter, bool cache)
{
    _wlImage = std::move(bytes);
    currentWindowWidth = windowWidth;
    currentWindowCenter = windowCenter;
    if (cache)
        cacheImage(_wlImage, windowWidth, windowCenter);
    imageChanged();
}

void ImageInfo::resetImageToDefault()
{
    // The cache stays, so windows rendered before can still be fetched after a reset.
    _wlImage.clear();
    currentWindowWidth = updatingForWindowWidth = defaultWindowWidth;
    currentWindowCenter = updatingForWindowCenter = defaultWindowCenter;
    imageChanged();
}

void ImageInfo::removeImage()
{
    // The defaults must be zeroed before the reset, which copies them into the current and
    // updating windows and sends the only signal.
    _defaultImage.clear();
    defaultWindowWidth = defaultWindowCenter = 0;
    resetImageToDefault();
}

void ImageInfo::cacheImage(const QByteArray& bytes, double windowWidth, double windowCenter)
{
    _cache.insert(cacheKey(windowWidth, windowCenter), bytes);
}

QByteArray ImageInfo::getCachedImage(double windowWidth, double windowCenter) const
{
    // The streamed picture is never looked up in the cache, so it is found here even after
    // `clearCache()`.
    if (isDefaultWindow(windowWidth, windowCenter))
        return _defaultImage;
    // Gives an empty array, which means no picture, for a window that was not cached.
    return _cache.value(cacheKey(windowWidth, windowCenter));
}

void ImageInfo::clearCache()
{
    _cache.clear();
}

RLCImageInfo ImageInfo::toRLCImageInfo() const
{
    return {.id = id,
            .frameOfReferenceUID = frameOfReferenceUID,
            .sliceThickness = sliceThickness,
            .imageOrientation = imageOrientation,
            .imagePosition = imagePosition,
            .sliceLocation = sliceLocation,
            .rows = rows,
            .columns = columns,
            .xSpacing = xSpacing,
            .ySpacing = ySpacing};
}

std::optional<RLCImageInfo> ImageInfo::toRLCImageInfo(const ImagePtr& image)
{
    return image ? std::optional(image->toRLCImageInfo()) : std::nullopt;
}

void ImageInfo::copyImageInfo(const ImagePtr& source, const ImagePtr& target)
{
    if (!source || !target)
        return;
    copyFields(*source, *target, &ImageInfo::parentStudyNodeID, &ImageInfo::parentSerieID,
               &ImageInfo::id, &ImageInfo::referencedSeriesId, &ImageInfo::isKeyImage,
               &ImageInfo::type, &ImageInfo::src, &ImageInfo::keyFolder, &ImageInfo::xSpacing,
               &ImageInfo::ySpacing, &ImageInfo::updatingForWindowWidth,
               &ImageInfo::updatingForWindowCenter);
    // The geometry goes before the pictures, so that a display that shows the slot never pairs the
    // new picture with the old size or orientation.
    copyFields(*source, *target, &ImageInfo::wlUpdating, &ImageInfo::bitsStored,
               &ImageInfo::miniature, &ImageInfo::loadingInfo, &ImageInfo::advancedLoadingInfo,
               &ImageInfo::imageOrientation, &ImageInfo::imagePosition, &ImageInfo::rows,
               &ImageInfo::columns, &ImageInfo::frameOfReferenceUID, &ImageInfo::sliceLocation,
               &ImageInfo::sliceThickness);
    target->setDefaultImage(source->_defaultImage, source->defaultWindowWidth,
                            source->defaultWindowCenter);
    // Must follow `setDefaultImage()`, which puts the current window back to the default; the
    // other way round, the re-rendering would be hidden. Without the cache flag, the slot's own
    // cache is left as it was.
    if (!source->_wlImage.isEmpty()) {
        target->updateImage(source->_wlImage, source->currentWindowWidth,
                            source->currentWindowCenter);
    }
}
