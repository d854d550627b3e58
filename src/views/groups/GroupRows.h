// The rows of the group lists. They raise bubbling events, and leave the highlight to the model.
#pragma once

#include "records/groups/GroupInfo.h"
#include "views/renderers/LIRenderer.h"

class Button;

/// Offers edit and delete for a group that the user may change.
class GroupListItemRendererMaxi2 : public ItemRenderer<GroupPtr, LIRenderer> {
public:
    /// A phone has no room for the picture.
    explicit GroupListItemRendererMaxi2(bool hasPicture = true);

    void showItem() override;

private:
    void tapped() override;
    void stateChanged() override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;

    Label* _titleLabel;
    Label* _detailLabel;
    Button* _editButton;
    Button* _removeButton;
};

/// The row of the first-generation phone list, which names its group by id.
class GroupListItemRendererMiniV2 : public ItemRenderer<GroupPtr> {
public:
    GroupListItemRendererMiniV2();

    void showItem() override;

private:
    void tapped() override;
    void drawBackground(QPainter& painter) override;

    Label* _titleLabel;
    Label* _detailLabel;
};
