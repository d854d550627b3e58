/*
 * Sets out what a tablet screen can be asked and told: its content, its studies and series, the
 * shown image and the labels around it. Content type, study data and list status must be
 * implemented. The rest has defaults that ignore what is set and return a fixed neutral value, so
 * a screen overrides just the parts it has.
 */
#pragma once

#include "platform/base/Collection.h"
#include "records/Fwd.h"

#include <cmath>

class IImageDisplay;

/// A tablet viewer as its mediator sees it. What a screen does not override is inert.
class IViewerViewMaxi {
public:
    // Lets a screen be deleted through this interface.
    virtual ~IViewerViewMaxi() = default;

    /// A ViewerContentType word.
    virtual QString contentType() const = 0;
    virtual void setContentType(const QString& type) = 0;
    virtual CollectionPtr<StudyPtr> studyData() const = 0;
    virtual void setStudyData(CollectionPtr<StudyPtr> studies) = 0;
    virtual void setStudyListStatus(const QString& status, const QString& description) = 0;

    // A default getter does not reflect its setter: after setting true it still returns false.
    // Override the two together.
    virtual bool cacheUpdatingBarVisibility() const { return false; }
    virtual void setCacheUpdatingBarVisibility(bool) {}
    virtual bool informationOverlayVisibility() const { return false; }
    virtual void setInformationOverlayVisibility(bool) {}
    virtual bool windowLevelLabelVisibility() const { return false; }
    virtual void setWindowLevelLabelVisibility(bool) {}
    virtual bool interfaceBlocked() const { return false; }
    virtual void setInterfaceBlocked(bool) {}
    virtual QString displayStructure() const { return {}; }
    virtual void setDisplayStructure(const QString&) {}
    virtual QString studyMode() const { return {}; }
    virtual void setStudyMode(const QString&) {}

    // Null unless overridden, so a caller must check before using the collection.
    virtual CollectionPtr<ListItemSeriePtr> seriesData() const { return nullptr; }
    virtual void setSeriesData(CollectionPtr<ListItemSeriePtr>) {}
    /// The indices of the selected rows.
    virtual int selectedStudy() const { return 0; }
    // The inert getter returns 0, which is also the index of a first row, so 0 alone does not
    // prove a selection.
    virtual void setSelectedStudy(int) {}
    virtual int selectedSeries() const { return 0; }
    virtual void setSelectedSeries(int) {}

    // Null for a screen without an image display.
    virtual IImageDisplay* imageDisplay() const { return nullptr; }
    virtual void setImage(const ImagePtr&) {}
    virtual void resetImage() {}
    virtual void setDisplayInfo(const QString& /*current*/ = {}, const QString& /*loaded*/ = {},
                                const QString& /*total*/ = {})
    {
    }
    virtual void resetDisplayInfo() {}
    virtual void setWindowLevel(double /*width*/, double /*centre*/) {}
    // NAN stands for a value left out. It is unequal even to itself, so an override has to test it
    // with std::isnan.
    virtual void setZoomLevelText(double = NAN) {}
    virtual void setImageSizeText(double /*width*/ = NAN, double /*height*/ = NAN) {}
};
