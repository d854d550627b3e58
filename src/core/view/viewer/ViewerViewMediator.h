#pragma once

#include "core/view/viewer/LibraryViewMediator.h"
#include "services/help/DLService.h"

class ToolsProxyBase;
class ViewerView;

/// What the mediators of the phone and the tablet viewer share: the tool strip, the counters, the
/// stepping controls and cine play, all for the active panel key.
class ViewerViewMediator : public LibraryViewMediator {
protected:
    ViewerViewMediator(QString name, ViewerView* view);

    void configView() override;

    virtual std::vector<ToolPtr> offeredTools() const;
    virtual void switchTool(const ToolPtr& tool) = 0;
    virtual void stepImage(bool forward) = 0;
    virtual void showPlaying(bool playing);
    /// Runs at set-up and whenever another key becomes the active one.
    virtual void showActiveKey();

    static ToolsProxyBase& activeTools();

private:
    void followModels();
    void followConference();
    void followControls();
    void step(bool forward, const QString& what);
    void showPosition();
    void showRole();

    ViewerView& _screen;
    DLService::ImageIndexFinder _shownImage;
};
