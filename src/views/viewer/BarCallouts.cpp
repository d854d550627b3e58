/*
 * Fills the callouts with their choices and turns a click into a signal. A layout is registered
 * under its text form, which is also the value of its button, so a click leads back to the layout
 * through the map. The click passes through the virtual setSplitting() before the signal goes out,
 * so listeners already read the new state, and the phone callout adjusts its sub-screen buttons on
 * the way.
 */
#include "views/viewer/BarCallouts.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "skins/IS.h"

using namespace SplitScreenStructure;
using namespace SplitScreenType;

SplitScreenCallout::SplitScreenCallout() : CalloutButton(IS::splitImagesIcon_30x30, "Split")
{
    offer("Single panel", Icon{"crop_square"}, {});
    // The default layout is the one offered as "Single panel", so that choice is marked from the
    // start.
    _buttonGroup.setSelectedValue(_splitting.toString());
    _buttonGroup.onChange([this](const QString& choice) {
        // at() finds the layout because offer() enters it in the map before it adds the button.
        setSplitting(_modes.at(choice));
        report(splittingChanged);
    });
}

void SplitScreenCallout::setSplitting(const SplitScreenMode& mode)
{
    _splitting = mode;
    _buttonGroup.setSelectedValue(mode.toString());
}

void SplitScreenCallout::offer(const QString& caption, const Icon& icon,
                               const SplitScreenMode& mode)
{
    _modes[mode.toString()] = mode;
    setDropDown(_buttonGroup.add(caption, mode.toString(), Skins::choice)->setIcon(icon));
}

void SplitScreenCallout::report(Signal<>& choice)
{
    choice();
    if (autoClose)
        closeDropDown();
}

SplitScreenCB::SplitScreenCB()
{
    offer("Two images", Icon{"flip"}, {IMAGE_SPLIT, S_1x2});
    offer("Four images", Icon{"grid_view"}, {IMAGE_SPLIT, S_2x2});
    offer("Two series", Icon{"vertical_split"}, {SERIES_SPLIT, S_1x2});
}

SplitScreenMiniCB2::SplitScreenMiniCB2()
{
    offer("Two series", Icon{"vertical_split"}, {SERIES_SPLIT, S_1x2});
    Box* screens = row()->gap(dp(Theme::SPACE_XS));
    for (int index = 0; index < getNumSubscreens(S_2x2); ++index) {
        const QString number = QString::number(index + 1);
        // The caption counts from 1 and the value from 0: the button "3" carries "2", which
        // screenIndex() returns as a number.
        Button* choice = _screenButtonGroup.add(number, QString::number(index), Skins::segment);
        choice->setAccessibleName("Active screen " + number);
        screens->add(grow(choice));
    }
    setDropDown(column({divider(), new Label("Active screen", Label::Caption), screens})
                    ->gap(dp(Theme::SPACE_S))
                    ->padding(0, dp(Theme::SPACE_S), 0, 0));
    _screenButtonGroup.onChange([this](const QString&) { report(screenChanged); });
    setScreenIndex(0);
    // Has to wait until the sub-screen buttons exist, because it sets which of them are visible
    // and enabled for the single panel.
    SplitScreenMiniCB2::setSplitting({});
}

void SplitScreenMiniCB2::setSplitting(const SplitScreenMode& mode)
{
    SplitScreenCallout::setSplitting(mode);
    // A CT or an MR opens on four sub-screens.
    const int offered = std::max(getNumSubscreens(S_1x2), mode.keyCount());
    // At least two buttons stay in sight, and those beyond the layout's count are disabled. With a
    // count of 1 the user sees "1" and a disabled "2"; with 4, four enabled buttons.
    for (RadioButton* choice : _screenButtonGroup.buttons()) {
        const int index = choice->value().toInt();
        choice->setVisible(index < offered);
        choice->setEnabled(index < mode.keyCount());
    }
}

BackToStudySeriesButton::BackToStudySeriesButton(const QString& caption) : CalloutButton(caption)
{
    setDropDown((new Button("Study List", Skins::choice))->onClick([this] { backToStudy(); }));
    setDropDown((new Button("Series List", Skins::choice))->onClick([this] { backToSeries(); }));
}
