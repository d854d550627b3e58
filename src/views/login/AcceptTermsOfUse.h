#pragma once

#include "platform/base/Word.h"
#include "platform/ui/PopUp.h"

class HtmlDisplay;

/// Shows one of the application's legal texts. It commits with ACCEPT or DECLINE, or closes without
/// commit when the text is only to be read. Set the fields before opening it.
class AcceptTermsOfUse : public PopUp {
public:
    static constexpr Word ACCEPT{"Accept"};
    static constexpr Word DECLINE{"Decline"};

    explicit AcceptTermsOfUse(QString textFileAddress = {}, bool needToAccept = true,
                              double scaleFactor = 0.8);

    static bool isAccepted(const PopUpResult& result) { return result.is(QString(ACCEPT)); }

    QString textFileAddress;
    bool needToAccept;
    /// Fractions of the stage; the two for one axis win over the common one.
    double scaleFactor;
    std::optional<double> xScaleFactor;
    std::optional<double> yScaleFactor;

    HtmlDisplay* const termsText;

protected:
    void onOpened() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildButtons();
};
