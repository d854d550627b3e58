/*
 * Leads the phone to its study, series and key image lists. Bodies pass through required(), which
 * throws on null, before a record is read. For key images, either kind of source is first reduced
 * to one series, and a null result opens nothing.
 */
#include "core/controller/viewer/BrowsingCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/view/core/Navigation.h"
#include "records/core/AppBuild.h"
#include "services/help/DLService.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/StudyContentViews.h"

namespace {

template <class Pointer>
const Pointer& required(const Pointer& body)
{
    if (!body)
        throw std::invalid_argument("Notification body can't be undefined");
    return body;
}

SeriesPtr keyImagesOf(const StudyPtr& study)
{
    return study->wasMoved ? DLService::findKeyImageSeries(study->seriesLibrary) : nullptr;
}

SeriesPtr keyImagesOf(const SeriesPtr& series)
{
    return series->keyImages ? series : nullptr;
}

} // namespace

void OpenStudyListViewCommand::execute()
{
    if (!app().isMini())
        return;
    Navigation::popToMenu();
    // The pop comes first, so the list lies directly on the menu.
    Navigation::push<StudiesViewMini>();
}

void OpenSeriesListViewCommand::execute(const StudyPtr& study)
{
    pushOnPhone(viewClass<SeriesListViewMini>(), required(study), "OpenSeriesListViewCommand");
}

void OpenKeyImagesViewCommand::execute(const std::variant<StudyPtr, SeriesPtr>& source)
{
    // Without the right, even a null source passes silently, since required() has not run yet.
    if (!AppData::keyImagesEnabled)
        return;
    const SeriesPtr series =
        std::visit([](const auto& body) { return keyImagesOf(required(body)); }, source);
    if (series)
        pushOnPhone(viewClass<KeyImagesViewMini>(), series, "OpenKeyImagesViewCommand");
}
