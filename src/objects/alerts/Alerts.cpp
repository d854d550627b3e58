/*
 * Builds the message pop-ups and the manager that opens alerts over one container. Shared helpers
 * make the wrapping labels, the OK button and the scrolling text area. Each constructor puts its
 * content together once; the accessors then work directly on the labels or the picture, which are
 * the only store of what is shown. Timed pop-ups read their options in onOpened(), so these must
 * be set before open().
 */
#include "objects/alerts/Alerts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "skins/PopUpSkins.h"
#include "skins/VectorArt.h"

#include <QPainter>

namespace {

constexpr int ALERT_WIDTH = 300;
constexpr int ALERT_HEIGHT = 200;
constexpr int IMAGE_TIME_OUT_MS = 5000;

Label* paragraph(const QString& text, Label::Style style = Label::Body)
{
    return new Label(text, style, Overflow::Wrap);
}

// Closes without commit, unlike the buttons of AlertPopUp, which pass an answer along.
Button* okButton(PopUp* popUp)
{
    return (new Button("OK", Skins::primary))->onClick([popUp] { popUp->close(); });
}

/// Asks for the height of its whole text at the width it is given.
class TextScroller : public Scroller {
public:
    explicit TextScroller(Label* text) : Scroller(text), _text(text) {}

    // A wrapped text grows taller as it gets narrower. Qt layouts ask for heightForWidth() only
    // when this returns true.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return _text->heightForWidth(width); }

private:
    Label* _text;
};

} // namespace

QWidget* ACPopUp::scrolling(Label* text)
{
    return grow(new TextScroller(text)).shrink();
}

TimedPopUp::TimedPopUp()
{
    setOutlivesOwner(true);
}

void TimedPopUp::onOpened()
{
    // Without autoClose the countdown never starts and the pop-up waits to be closed. The time is
    // in milliseconds, so 5000 means five seconds.
    if (autoClose)
        _countdown.start(autoCloseTimeOut, [this] { close(); });
}

void TimedPopUp::onClosed()
{
    // A pop-up closed by hand before its time would otherwise be closed a second time by the
    // countdown.
    _countdown.stop();
}

Alert::Alert(const QString& text, const QString& title)
    : _title(paragraph({}, Label::Title)), _text(paragraph(text))
{
    setPreferredSize(dp(ALERT_WIDTH));
    add({_title, scrolling(_text), okButton(this)});
    // Goes through setTitle() instead of filling the label directly, so that an empty title is
    // hidden from the start.
    setTitle(title);
}

QString Alert::text() const
{
    return _text->text();
}

void Alert::setText(const QString& text)
{
    _text->setText(text);
}

QString Alert::title() const
{
    return _title->text();
}

void Alert::setTitle(const QString& title)
{
    // An empty title hides its label, and a later text shows it again.
    _title->setText(title)->setVisible(!title.isEmpty());
}

void Alert::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    loginBack.paint(painter, rect());
}

AlertManager::AlertManager(QWidget* alertClient) : _alertClient(alertClient)
{
    // Refused here, so a missing container shows at construction and not at the first alert.
    if (!alertClient)
        throw std::invalid_argument("AlertClient can't be undefined");
}

void AlertManager::showAlert(const QString& text, const QString& title, bool autoClose,
                             int autoCloseTimeOut) const
{
    auto* alert = new Alert(text, title);
    alert->autoClose = autoClose;
    alert->autoCloseTimeOut = autoCloseTimeOut;
    // Replaces the constructor's preferred size, which sets only a width, with 300 by 200 units
    // passed through dp(). A text too long for that scrolls.
    alert->setPreferredSize(dp(ALERT_WIDTH), dp(ALERT_HEIGHT));
    // The manager keeps no pointer to the alert and returns none, so everything about it has to be
    // set before this call.
    alert->open(_alertClient, true);
}

SimpleInformationAlert::SimpleInformationAlert(const QString& information)
    : _informationLabel(paragraph(information)->centred())
{
    _informationLabel->setObjectName("informationLabel");
    setSkin(SimpleInformationAlertSkin);
    setOutlivesOwner(true);
    setPreferredSize(dp(ALERT_WIDTH), dp(ALERT_HEIGHT));
    add({(new Picture(Icon{"info", 32, 32}))->setColor(Theme::accent()),
         scrolling(_informationLabel), okButton(this)});
}

// The alert is returned already open, so the caller can still change its text with
// setInformation().
SimpleInformationAlert* SimpleInformationAlert::showOver(QWidget* owner, const QString& information)
{
    auto* alert = new SimpleInformationAlert(information);
    alert->open(owner, true);
    return alert;
}

QString SimpleInformationAlert::information() const
{
    return _informationLabel->text();
}

void SimpleInformationAlert::setInformation(const QString& information)
{
    _informationLabel->setText(information);
}

AlertPopUp::AlertPopUp(const QString& titleText, const QString& text)
    : _titleLabel(paragraph(titleText, Label::Title)),
      _textLabel(paragraph(text)->setColor(Theme::MUTED))
{
    // The first argument commits and the second is the answer. "No" commits as well, so the opener
    // can tell it from a pop-up closed without an answer.
    Button* yes = (new Button("Yes", Skins::primary))->onClick([this] { close(true, true); });
    Button* no = (new Button("No"))->onClick([this] { close(true, false); });
    setPreferredSize(dp(ALERT_WIDTH));
    add({_titleLabel, scrolling(_textLabel), row({grow(no), grow(yes)})->gap(dp(Theme::SPACE_S))});
}

QString AlertPopUp::titleText() const
{
    return _titleLabel->text();
}

void AlertPopUp::setTitleText(const QString& titleText)
{
    _titleLabel->setText(titleText);
}

QString AlertPopUp::text() const
{
    return _textLabel->text();
}

void AlertPopUp::setText(const QString& text)
{
    _textLabel->setText(text);
}

SimpleLoadingIndicationPopUp::SimpleLoadingIndicationPopUp()
    : _label(paragraph("Loading")->centred())
{
    add({::centered(new BusyIndicator), _label})->padding(dp(Theme::SPACE_L));
}

QString SimpleLoadingIndicationPopUp::information() const
{
    return _label->text();
}

void SimpleLoadingIndicationPopUp::setInformation(const QString& information)
{
    _label->setText(information);
}

ImageACPopUp::ImageACPopUp(const Art& imageSource) : _picture(new Picture(imageSource))
{
    // There is no button here, so the countdown is what closes the picture. Both values are set
    // before onOpened() reads them, and the opener can still change them until then.
    autoClose = true;
    autoCloseTimeOut = IMAGE_TIME_OUT_MS;
    setSkin({});
    add(_picture)->padding(0);
}

const Art& ImageACPopUp::imageSource() const
{
    return _picture->art();
}

void ImageACPopUp::setImageSource(const Art& imageSource)
{
    _picture->setArt(imageSource);
}
