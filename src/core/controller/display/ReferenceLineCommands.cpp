/*
 * Keeps the first, middle and last slice of the reference lines in one RLData object held by
 * RLProxy. SplitScreenModeChangedCommand creates or clears that object. The panel, series and
 * image commands then change it in place, going through slicesOf to skip events that don't concern
 * the active panel.
 */
#include "core/controller/display/ReferenceLineCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/display/RLProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/ToolNotification.h"
#include "records/display/RLData.h"

namespace {

/// Null unless the viewer is split by series and `key` is the active one.
RLDataPtr slicesOf(const QString& key)
{
    const ViewProxy* view = app().getViewProxy();
    // Both conditions must hold. Otherwise the callers get null and leave the slices alone.
    const bool concerned = view->splitScreenMode().isSeriesSplit() && key == view->activeKey();
    return concerned ? app().getRLProxy()->rlData() : nullptr;
}

void setEndSlices(RLData& slices, const SeriesPtr& series)
{
    // A null series counts as no images. Five images give indexes 0 and 4; a single image gives a
    // first slice and a null last one, so the same image is not used twice.
    const int count = series ? series->loadedImagesInfoList->size() : 0;
    slices.setFirstSlice(count > 0 ? series->loadedImagesInfoList->at(0) : nullptr);
    slices.setLastSlice(count > 1 ? series->loadedImagesInfoList->at(count - 1) : nullptr);
}

void fill(RLData& slices, const QString& key)
{
    slices.setMiddleSlice(app().dicomLibrary()->getSelectedLoadedImage(key));
    setEndSlices(slices, app().dicomLibrary()->getSelectedSeries(key));
}

} // namespace

void SplitScreenModeChangedCommand::execute(const SplitScreenMode& mode)
{
    RLProxy* proxy = app().getRLProxy();
    if (!mode.isSeriesSplit()) {
        proxy->clear();
        return;
    }
    // An existing object is reused, and it is filled before it is handed to the proxy.
    const RLDataPtr slices = proxy->rlData() ? proxy->rlData() : std::make_shared<RLData>();
    fill(*slices, app().getViewProxy()->activeKey());
    proxy->setRlData(slices);
    // Repeats the state the tool already has, so it asks for no switch. It goes out only after the
    // new slices are in place.
    sendNotification(ToolNotification::CHANGE_ACTIVE_TOOL,
                     {Tool::REF_LINES, app().getToolProxy()->isOn(Tool::REF_LINES)});
}

void ActiveKeyChangedCommand::execute(const QString& key)
{
    if (const RLDataPtr slices = slicesOf(key))
        fill(*slices, key);
}

void SeriesSelectedCommand::execute(const SelectedSeriesWrapper& selection)
{
    if (const RLDataPtr slices = slicesOf(selection.key))
        setEndSlices(*slices, selection.series);
}

void ImageSelectedCommand::execute(const SelectedImageWrapper& selection)
{
    if (const RLDataPtr slices = slicesOf(selection.key))
        slices->setMiddleSlice(selection.image);
}

void ImageListUpdatedCommand::execute(const SeriesPtr& series)
{
    const QString key = app().getViewProxy()->activeKey();
    const RLDataPtr slices = slicesOf(key);
    // The test of series matters when nothing is selected: two null pointers would compare equal
    // and clear the end slices. The middle slice stays, as a longer list does not change the
    // selected image.
    if (slices && series && series == app().dicomLibrary()->getSelectedSeries(key))
        setEndSlices(*slices, series);
}

void LibraryResetCommand::execute()
{
    // Goes past slicesOf on purpose: after a reset the slices must go whatever the split mode or
    // active panel. The RLData object itself stays.
    if (const RLDataPtr slices = app().getRLProxy()->rlData()) {
        slices->setMiddleSlice(nullptr);
        setEndSlices(*slices, nullptr);
    }
}
