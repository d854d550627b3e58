/*
 * Fills and draws the rows for users. A row takes its texts from its current record in showItem(),
 * and in the rows of shared users the level buttons write the chosen level back into that same
 * record.
 */
#include "views/share/UserRows.h"

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Theme.h"
#include "skins/VectorArt.h"
#include "views/components/ChoiceLayouts.h"

UserCaption::UserCaption()
    : _userFullNameLabel(new Label({}, Label::Strong, Overflow::Elide)),
      _companyLabel(new Label({}, Label::Muted, Overflow::Elide))
{
    add({_userFullNameLabel, _companyLabel})->justify(Align::Center);
}

void UserCaption::showUser(const User& user)
{
    _userFullNameLabel->setText(displayName(user));
    _companyLabel->setText(user.company);
}

void SelectUserListRenderer::drawBackground(QPainter& painter)
{
    // A row without an item gets the normal background.
    const bool ticked = item() && item()->selected;
    (ticked ? ListItemSelected40x20 : ListItemNormal40x20).paint(painter, rect());
}

Box* shareTypeChoices(RadioGroup& group)
{
    // The buttons carry the sharing types themselves as values, so a group's value and a record's
    // shareType can be exchanged without translation.
    return segments({group.add("Images", StudySharingType::IMAGES, Skins::segment),
                     group.add("Report", StudySharingType::REPORT, Skins::segment),
                     group.add("Full", StudySharingType::FULL, Skins::segment)});
}

SharedUserListRenderer::SharedUserListRenderer()
    : _name(new Label({}, Label::Strong, Overflow::Elide))
{
    _choices = shareTypeChoices(_shareTypeButtonGroup);
    // The item is looked up at the time of the click, so the handler writes to the record that the
    // row shows then.
    _shareTypeButtonGroup.onChange([this](const QString& level) { item()->shareType = level; });
    const int space = dp(Theme::SPACE_S);
    // bottomGap() is final, so this call from a constructor gets the same answer as any later one.
    fill(this, column({_name, row({grow(_choices).maxWidth(dp(Theme::FORM_WIDTH))})})
                   ->gap(space)
                   ->padding(space, space, space, space + bottomGap())
                   ->named("mg"));
}

void SharedUserListRenderer::showItem()
{
    _name->setText(displayName(*item()->user));
    _shareTypeButtonGroup.setSelectedValue(item()->shareType.get());
}

SharedUserListRendererMini::SharedUserListRendererMini()
{
    // The base constructor has already limited the width; -1 lifts that limit.
    cell(_choices).maxWidth(-1);
}
