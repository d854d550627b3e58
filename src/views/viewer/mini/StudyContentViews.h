// The phone's screens that lead from a report to its images: the study's series, and its key
// images. Each takes its record from the screen's data.
#pragma once

#include "platform/ui/List.h"
#include "records/Fwd.h"
#include "views/core/TypedView.h"

class ProgressBar;

/// A screen that shows one study.
class IStudyView {
public:
    virtual ~IStudyView() = default;
    virtual const StudyPtr& study() const = 0;
    virtual void setStudy(const StudyPtr& study) = 0;
    /// The study's fields have changed.
    virtual void updateStudy() = 0;
    virtual void updateSeriesList() = 0;
};

/// A screen that shows one series.
class ISeriesView {
public:
    virtual ~ISeriesView() = default;
    virtual const SeriesPtr& series() const = 0;
    virtual void setSeries(const SeriesPtr& series) = 0;
};

/// Raises VIEW_IMAGES with the chosen series.
class SeriesListViewMini : public TypedView, public IStudyView {
public:
    static constexpr Word TYPE{"SeriesListViewMini"};

    SeriesListViewMini();

    const StudyPtr& study() const override { return _study; }
    void setStudy(const StudyPtr& study) override;
    void updateStudy() override { updateSeriesList(); }
    void updateSeriesList() override;

private:
    void onDataChanged() override;
    void onCreationComplete() override { onDataChanged(); }
    void updateStudyCMoveIndicator();

    const CollectionPtr<SeriesPtr> _seriesListDP = makeCollection<SeriesPtr>();
    List<SeriesPtr>* _seriesListCmp;
    Box* _studyCMoveIndicationGroup;
    StudyPtr _study;
    Subscription _studyChanged;
};

/// Raises VIEW with the chosen image.
class KeyImagesViewMini : public TypedView, public ISeriesView {
public:
    static constexpr Word TYPE{"KeyImagesViewMini"};

    KeyImagesViewMini();

    const SeriesPtr& series() const override { return _series; }
    void setSeries(const SeriesPtr& series) override;

private:
    void onDataChanged() override;
    void onCreationComplete() override { onDataChanged(); }
    void showStatus();

    Label* _kiStatusLabel;
    ProgressBar* _kiProgressBar;
    List<ImagePtr>* _kiList;
    SeriesPtr _series;
    Subscription _seriesChanged;
};
