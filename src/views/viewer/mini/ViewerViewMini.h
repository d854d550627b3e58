#pragma once

#include "platform/ui/Toggles.h"
#include "records/viewer/SplitScreenMode.h"
#include "views/viewer/ViewerView.h"

class ImagePanel;

/// The phone's viewer: one panel, which always shows the active sub-screen.
class ViewerViewMini : public ViewerView {
public:
    static constexpr Word TYPE{"ViewerViewMini"};

    ViewerViewMini();

    ImagePanel& imagePanel() const { return *_panel; }

    /// A series split offers the choice of its sub-screens.
    void setSplitScreenMode(const SplitScreenMode& mode);
    void setActiveScreenIndex(int index);
    void setToolbarEnabled(bool enabled);
    void switchImageInfoVisibility();

    void setStandartUserUI(bool following) override;
    void setDemo(bool demo) override;

private:
    QWidget* imageArea() override;
    QWidget* buildScreenChooser();

    ImagePanel* _panel;
    RadioGroup _screenIndexGroup;
    Box* _screenGroup = nullptr;
};
