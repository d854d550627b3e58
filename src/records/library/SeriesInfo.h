// One series of a study, with a slot for each of its images.
#pragma once

#include "platform/base/Collection.h"
#include "records/core/Status.h"
#include "records/library/LibraryFwd.h"

#include <QHash>
#include <QImage>

#include <cmath>

/// Where the ids of a series' slots are, so that an arriving image finds its slot without a walk.
/// The slots fill from the front; the library checks this against them before it trusts it.
struct SlotIndex {
    int filled = 0; ///< The first empty slot, or the number of slots.
    QHash<QString, int> positions;
};

class SeriesInfo : public Observable {
public:
    SeriesInfo();
    ~SeriesInfo() override;

    /// Replaces the slots by `imagesNum` empty ones.
    void makeEmptySlots(const QString& imageType);
    static QString printSeries(const SeriesPtr& series);

    QString parentStudyNodeID;
    QString id; ///< Empty for a placeholder, which the server has yet to import.
    QString name;
    QString number;
    Observed<QString> modality{this};
    Observed<QString> description{this};
    bool keyImages = false;
    double thumbOrigWW = NAN;
    double thumbOrigWC = NAN;
    double thumbDefWW = NAN;
    double thumbDefWC = NAN;
    Observed<bool> isLoadedOnServer{this};
    Observed<QString> status{this, Status::NOT_LOADED}; ///< Of its image stream.
    Observed<QString> loadingInfo{this, "not loaded"};
    QString miniatureAddress;
    Observed<QImage> miniature{this};
    Observed<int> imagesNum{this};
    Observed<int> cached{this};        ///< How many images of the queue have been re-rendered.
    Observed<int> cacheSize{this, -1}; ///< The length of the re-rendering queue.
    Observed<QString> cacheStatus{this, "---"};
    Observed<bool> isCached{this}; ///< True while its images are being re-rendered.
    Observed<bool> isSelected{this};
    Observed<QString> boundedKey{this}; ///< The panel on which it is selected, or empty.
    ImageList imageLibrary;             ///< The slots; one without an id is empty.
    SlotIndex slotIndex;
    /// The slots that hold a picture, in slot order. A change counts as a change of the series.
    const CollectionPtr<ImagePtr> loadedImagesInfoList;

private:
    Subscription _loadedImagesChanged;
};
