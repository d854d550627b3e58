// The page behind a study's medical-report link, with a line that says how its loading stands.
#pragma once

#include "views/core/TypedView.h"

class Label;
class Picture;

struct MedicalReportViewData {
    QString address;
};

class MedicalReportSWVViewMaxi : public TypedView {
public:
    static constexpr Word TYPE{"MedicalReportSWVViewMaxi"};

    MedicalReportSWVViewMaxi();

    void prepareWebView();
    void load(const QString& address);
    void stop();
    /// Leaves a still picture of the page in its place.
    void deleteWebView();

private:
    class WebView;

    Label* _infoL;
    Picture* _snapShot;
    Box* _ssGroup;
    WebView* _webView = nullptr;
};
