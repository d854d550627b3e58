/*
 * Builds the phone's viewer layout once and rearranges it for each orientation, moving the same
 * tool strip, counter and series button between the boxes. The sub-screen chooser is a radio group
 * whose values are zero-based indexes: choosing one raises SCREEN_CHANGED, setActiveScreenIndex()
 * selects by the same value, and setSplitScreenMode() decides which choices are seen.
 */
#include "views/viewer/mini/ViewerViewMini.h"

#include "objects/tools/ToolStrip.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/viewer/ImagePanel.h"
#include "views/viewer/NextPreviousButton.h"

namespace {

// buildScreenChooser() makes this many buttons once, and setSplitScreenMode() can just show or
// hide them. A mode with more sub-screens would need a higher number here.
constexpr int MOST_SUBSCREENS = 4;
/// On its side the phone has width to spare and no height, so the controls stand beside the image.
constexpr int SIDE_CONTROLS_WIDTH = 246;

} // namespace

ViewerViewMini::ViewerViewMini() : ViewerView(TYPE, true), _panel(new ImagePanel(ImagePanel::Phone))
{
    const int gap = dp(Theme::SPACE_XS);
    Box* imageRow = row({grow(_imageControls)});
    Box* zoomRow = row({grow(_zoomControls)});
    Box* seriesRow = row()->justify(Align::Fill);
    Box* controls = column({imageRow, zoomRow, seriesRow, buildScreenChooser()})
                        ->gap(gap)
                        ->padding(gap)
                        ->justify(Align::Center)
                        ->background(Theme::SURFACE);
    Box* imageArea = row({grow(_panel)});
    Box* main = column({grow(imageArea), controls});
    setContent(column({grow(main)})->background(Theme::VIEWPORT));
    cell(_seriesButton).width(dp(COUNTER_WIDTH));

    // Upright, the counter stands in the row of the image controls and the series button in the
    // row of the zoom controls. On its side, both move to the series row, which would otherwise be
    // empty and is therefore hidden while upright. The image area and the main box always flow in
    // opposite directions.
    onOrientation([=, this](bool portrait) {
        _toolStrip->setVertical(portrait);
        cell(_toolStrip).shrink().align(Align::Center, Align::Center);
        // Beside the image while upright, under it on its side: always where the image is.
        imageArea->insert(portrait ? 0 : 1, _toolStrip);
        imageArea->flow(portrait ? Flow::Row : Flow::Column);
        (portrait ? imageRow : seriesRow)->add(_counter);
        (portrait ? zoomRow : seriesRow)->add(_seriesButton);
        seriesRow->setVisible(!portrait);
        main->flow(portrait ? Flow::Column : Flow::Row);
        cell(controls).width(portrait ? -1 : dp(SIDE_CONTROLS_WIDTH));
    });
}

QWidget* ViewerViewMini::imageArea()
{
    // The panel itself, not the box of the same name in the constructor, which also holds the tool
    // strip.
    return _panel;
}

QWidget* ViewerViewMini::buildScreenChooser()
{
    _screenGroup = row()->gap(dp(Theme::SPACE_XS))->hidden();
    for (int index = 0; index < MOST_SUBSCREENS; ++index) {
        const QString number = QString::number(index + 1);
        // The label counts from 1 and the value from 0: the first button reads "1" and carries
        // "0". Code that selects or compares must use the value.
        Button* choice = _screenIndexGroup.add(number, QString::number(index), Skins::segment);
        choice->setAccessibleName("Screen " + number);
        _screenGroup->add(grow(choice));
    }
    _screenIndexGroup.onChange([this](const QString& index) {
        dispatchEvent(this, ViewEvent::SCREEN_CHANGED, index.toInt());
    });
    return _screenGroup;
}

void ViewerViewMini::setSplitScreenMode(const SplitScreenMode& mode)
{
    _screenGroup->setVisible(mode.isSeriesSplit());
    // With a key count of 2, the buttons with values 0 and 1 stay and those with 2 and 3 are
    // hidden. Without a series split the whole group is hidden, whatever the count.
    for (RadioButton* choice : _screenIndexGroup.buttons())
        choice->setVisible(choice->value().toInt() < mode.keyCount());
}

void ViewerViewMini::setActiveScreenIndex(int index)
{
    _screenIndexGroup.setSelectedValue(QString::number(index));
}

void ViewerViewMini::setToolbarEnabled(bool enabled)
{
    _toolStrip->setVisible(enabled);
}

void ViewerViewMini::switchImageInfoVisibility()
{
    _panel->setOverlayShown(!_panel->overlayShown());
}

// Reads the selected sub-screen at the time of the call. While following, the chooser is disabled
// if that is the first one and stays enabled on the others.
void ViewerViewMini::setStandartUserUI(bool following)
{
    // The presenter's picture is always on the first sub-screen.
    _screenGroup->setEnabled(!following || _screenIndexGroup.selectedValue() != "0");
}

void ViewerViewMini::setDemo(bool demo)
{
    // The base class does not get this panel as an ImagePanel, so the flag is passed to both.
    ViewerView::setDemo(demo);
    _panel->setDemo(demo);
}
