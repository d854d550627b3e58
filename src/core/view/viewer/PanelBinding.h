#pragma once

#include "platform/bus/Facade.h"
#include "records/Fwd.h"

class IImagePanel;
class ImageDisplay;
class ToolsProxyBase;

/// Keeps one image panel on the selection and the tool state of one panel key, and turns the
/// gestures on it into changes of that state.
class PanelBinding {
public:
    struct Options {
        QString key;
        /// The panel shows the loaded image this many places after the selected one.
        int imageOffset = 0;
        /// Whether a refused canvas switches the pen off.
        bool reportsCanvas = true;
        /// Whether the user's own pointer on this panel goes to the tool state.
        bool reportsPointer = true;
    };

    PanelBinding(IImagePanel& panel, Options options);
    PanelBinding(const PanelBinding&) = delete;

    ToolsProxyBase& tools() const { return _tools; }
    /// Window and zoom steps count only on the active panel.
    void setActive(bool active) { _active = active; }
    /// Ends the binding and leaves nothing of it on the panel.
    void release();

private:
    template <class Body, class Function>
    void listen(Notification<Body> notification, Function handler);
    /// Only to what the key's own tool state announces.
    template <class Body, class Function>
    void listenToTools(Notification<Body> notification, Function handler);
    template <class Data, class Function>
    void on(Event<Data> event, Function handler);

    void followSelection();
    void followTools();
    void followConference();
    void passOnGestures();
    void passOnReports();

    void showTools();
    void showStudy(const StudyPtr& study);
    void showSeries(const SeriesPtr& series);
    void showImage(const ImagePtr& selected);
    void showConference();
    ImagePtr imageFor(const ImagePtr& selected) const;
    bool takesWindowSteps() const;

    IImagePanel& _panel;
    ImageDisplay& _display;
    Options _options;
    ToolsProxyBase& _tools;
    bool _active = true;
    Subscriptions _subscriptions;
};
