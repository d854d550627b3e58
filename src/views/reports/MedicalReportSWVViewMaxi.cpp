/*
 * Loads a study's linked page as HTML text into a view that is made on demand, and reports
 * progress in one status line. prepareWebView comes first, since without the view stop does
 * nothing and load ignores an address. deleteWebView swaps the view for a picture of it, after
 * which prepareWebView can make a new one.
 */
#include "views/reports/MedicalReportSWVViewMaxi.h"

#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "services/net/SimpleDataLoader.h"

/// Shows the text of one page, and loads nothing that the page names.
class MedicalReportSWVViewMaxi::WebView : public Scroller {
public:
    explicit WebView(Label* status)
    {
        auto* page = new HtmlDisplay;
        setContent(column({cell(page).widthPercent(100).maxWidth(dp(Theme::READING_WIDTH))})
                       ->align(Align::Center)
                       ->padding(dp(Theme::SPACE_L)));
        // The lambdas copy the two pointers, because they run while a page loads, when the
        // constructor's locals are gone.
        loader.setHandlers(
            [=](const QString& html) {
                page->setHtml(html);
                status->setText("complete.");
            },
            [=](const QString& reason) { status->setText(reason); });
    }

    SimpleDataLoader loader;
};

MedicalReportSWVViewMaxi::MedicalReportSWVViewMaxi()
    : TypedView(TYPE), _infoL(new Label({}, Label::Muted, Overflow::Wrap)),
      _snapShot(new Picture(QImage())), _ssGroup(stack({_snapShot})->named("ssGroup"))
{
    setTitle("Medical Report");
    _infoL->setObjectName("infoL");
    _snapShot->setObjectName("snapShot");
    setContent(column({grow(_ssGroup), column({_infoL})
                                           ->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S))
                                           ->background(Theme::SURFACE)}));
}

void MedicalReportSWVViewMaxi::prepareWebView()
{
    if (_webView)
        return;
    _webView = new WebView(_infoL);
    _ssGroup->add(_webView)->showOnly(_webView);
}

void MedicalReportSWVViewMaxi::load(const QString& address)
{
    // An empty address is answered in the status line even without a view.
    if (address.isEmpty()) {
        _infoL->setText("There isn't a medical report for this study");
    } else if (_webView) {
        _webView->loader.load(address);
        _infoL->setText("loading...");
    }
}

void MedicalReportSWVViewMaxi::stop()
{
    if (!_webView)
        return;
    _webView->loader.close();
    _infoL->setText("stopped");
}

void MedicalReportSWVViewMaxi::deleteWebView()
{
    if (!_webView)
        return;
    // The loader is closed before the picture is taken, and the pointer is cleared before the
    // deferred deletion, so load and stop no longer reach a view that is about to go.
    stop();
    _snapShot->setImage(_webView->grab().toImage());
    _ssGroup->showOnly(_snapShot);
    std::exchange(_webView, nullptr)->deleteLater();
}
