/*
 * Shows a legal text in a pop-up and reports the answer through the way it closes. The constructor
 * builds the scrolling page; onOpened adds the buttons, sets the size and loads the text, since
 * the public fields may change until then.
 */
#include "views/login/AcceptTermsOfUse.h"

#include "platform/device/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "skins/VectorArt.h"

#include <QPainter>

AcceptTermsOfUse::AcceptTermsOfUse(QString textFileAddress, bool needToAccept, double scaleFactor)
    : textFileAddress(std::move(textFileAddress)), needToAccept(needToAccept),
      scaleFactor(scaleFactor), termsText(new HtmlDisplay)
{
    termsText->setObjectName("termsText");
    Box* page =
        column({cell(termsText).maxWidth(dp(Theme::READING_WIDTH))})->padding(dp(Theme::SPACE_XS));
    add(grow(new Scroller(page)).shrink());
}

void AcceptTermsOfUse::onOpened()
{
    add(buildButtons());
    // An axis without its own fraction takes the common one: with 0.8 in common and 0.5 for x, the
    // result is 0.5 by 0.8.
    setStageFraction(xScaleFactor.value_or(scaleFactor), yScaleFactor.value_or(scaleFactor));
    if (const auto document = Storage::readAsset(textFileAddress))
        termsText->setHtml(*document);
    else
        termsText->setText("Input/output error: the document could not be read.");
}

QWidget* AcceptTermsOfUse::buildButtons()
{
    const auto answer = [this](const QString& word, Skin skin) {
        // The word goes out with the commit, and isAccepted compares it with ACCEPT. The plain
        // Close button commits nothing.
        return grow((new Button(word, skin))->onClick([this, word] { close(true, word); }));
    };
    Box* buttons = needToAccept
                       ? row({answer(DECLINE, Skins::button), answer(ACCEPT, Skins::primary)})
                       : row({grow((new Button("Close"))->onClick([this] { close(); }))});
    return cell(buttons->gap(dp(Theme::SPACE_S))).maxWidth(dp(Theme::FORM_WIDTH));
}

void AcceptTermsOfUse::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    loginBack.paint(painter, rect());
}
