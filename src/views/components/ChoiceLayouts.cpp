#include "views/components/ChoiceLayouts.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace {

Box* card(const QString& heading, QWidget* content)
{
    const int space = dp(Theme::SPACE_S);
    return column({new Label(heading, Label::Muted), grow(content)})
        ->gap(space)
        ->padding(space)
        ->background(Theme::BACKGROUND, dp(Theme::RADIUS))
        ->border(Theme::LINE);
}

} // namespace

Box* cardPair(const QString& firstHeading, QWidget* first, const QString& secondHeading,
              QWidget* second)
{
    return grid(2, {card(firstHeading, first), card(secondHeading, second)})
        ->gap(dp(Theme::SPACE_S));
}

Box* segments(const Widgets& buttons)
{
    return grid(int(buttons.size()), buttons)->gap(dp(Theme::SPACE_XS));
}

Box* buttonRow(const Widgets& buttons)
{
    Box* line = row()->gap(dp(Theme::SPACE_S));
    for (QWidget* button : buttons)
        line->add(grow(button));
    return line;
}

Box* footer(QWidget* first, QWidget* second)
{
    Box* lines = adaptive({first, second})->gap(dp(Theme::SPACE_S));
    onOrientation(lines, [=](bool portrait) {
        for (QWidget* line : {first, second})
            cell(line).grow(portrait ? 0 : 1);
    });
    return lines;
}

RowStyle bandedRows()
{
    RowStyle style;
    style.alternatingItemColors = {Theme::SURFACE};
    return style;
}

Box* overButtons(QWidget* content, const Widgets& buttons)
{
    return column({grow(content), buttonRow(buttons)})->gap(dp(Theme::SPACE_S));
}
