/*
 * Declares the options and the mediator of one image panel, which borrows the panel and owns the
 * binding made for it.
 */
#pragma once

#include "platform/bus/Mediator.h"
#include "records/viewer/SplitScreenMode.h"

class IImagePanel;
class PanelBinding;

struct IPMInitOptions {
    SplitScreenMode splitScreenMode;
    int screenIndex = 0;

    QString screenKey() const { return splitScreenMode.keyOf(screenIndex); }
};

/// Drives one panel of the tablet viewer for as long as one layout lasts.
class ImagePanelMediator : public Mediator {
public:
    ImagePanelMediator(QString name, IImagePanel& panel, IPMInitOptions options);
    ~ImagePanelMediator() override;

    const IPMInitOptions& initOptions() const { return _options; }

private:
    void onRegister() override;
    void onRemove() override;

    bool isActive() const;
    void showActive();
    void showReferenceLines();

    IImagePanel& _panel;
    IPMInitOptions _options;
    // Null until onRegister() has made it, so the methods that show state must not run before
    // that.
    std::unique_ptr<PanelBinding> _binding;
};
