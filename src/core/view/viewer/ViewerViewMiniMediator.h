/*
 * Supplies the tool switching and image stepping that the shared viewer mediator leaves open, and
 * owns the binding between panel and key.
 */
#pragma once

#include "core/view/viewer/ViewerViewMediator.h"

class PanelBinding;
class ViewerViewMini;

/// Keeps the phone viewer's one panel on the active key.
class ViewerViewMiniMediator : public ViewerViewMediator {
public:
    static constexpr Word NAME{"ViewerViewMiniMediator"};

    explicit ViewerViewMiniMediator(ViewerViewMini* view);
    // Defined in the .cpp, because unique_ptr needs the complete PanelBinding to delete it and
    // here it is only declared.
    ~ViewerViewMiniMediator() override;

private:
    void configView() override;
    void onViewDeactive() override;
    void removeView() override;

    std::vector<ToolPtr> offeredTools() const override;
    void switchTool(const ToolPtr& tool) override;
    void stepImage(bool forward) override;
    void showActiveKey() override;
    void showCacheBar();

    ViewerViewMini& _screen;
    std::unique_ptr<PanelBinding> _binding;
};
