// The modal messages: information, questions, waits and pictures. Each is made for one showing.
#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Art.h"
#include "platform/ui/PopUp.h"

class Label;
class Picture;

/// The base of the pop-ups that stay centred over their owner.
class ACPopUp : public PopUp {
protected:
    /// A text that takes the free height, and scrolls when it is longer than the stage.
    static QWidget* scrolling(Label* text);
};

/// A pop-up that can close by itself, without commit.
class TimedPopUp : public ACPopUp {
public:
    bool autoClose = false;
    int autoCloseTimeOut = 2000;

protected:
    TimedPopUp();
    void onOpened() override;
    void onClosed() override;

private:
    Timer _countdown;
};

class Alert : public TimedPopUp {
public:
    explicit Alert(const QString& text = {}, const QString& title = {});

    QString text() const;
    void setText(const QString& text);
    QString title() const;
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Label* _title;
    Label* _text;
};

/// Opens alerts over one container, each on top of those still open.
class AlertManager {
public:
    /// Throws std::invalid_argument without a container.
    explicit AlertManager(QWidget* alertClient);

    QWidget* alertClient() const { return _alertClient; }
    void showAlert(const QString& text = {}, const QString& title = {}, bool autoClose = false,
                   int autoCloseTimeOut = 2000) const;

private:
    QWidget* _alertClient;
};

class SimpleInformationAlert : public ACPopUp {
public:
    explicit SimpleInformationAlert(const QString& information = {});
    /// Makes one and opens it modal.
    static SimpleInformationAlert* showOver(QWidget* owner, const QString& information);

    QString information() const;
    void setInformation(const QString& information);

private:
    Label* _informationLabel;
};

/// A question. Both buttons commit: "Yes" with true, "No" with false.
class AlertPopUp : public ACPopUp {
public:
    explicit AlertPopUp(const QString& titleText = {}, const QString& text = {});

    QString titleText() const;
    void setTitleText(const QString& titleText);
    QString text() const;
    void setText(const QString& text);

private:
    Label* _titleLabel;
    Label* _textLabel;
};

/// Stays until its opener closes it.
class SimpleLoadingIndicationPopUp : public ACPopUp {
public:
    SimpleLoadingIndicationPopUp();

    QString information() const;
    void setInformation(const QString& information);
    Label* label() const { return _label; }

private:
    Label* _label;
};

/// Nothing but a picture, for a few seconds.
class ImageACPopUp : public TimedPopUp {
public:
    explicit ImageACPopUp(const Art& imageSource = {});

    const Art& imageSource() const;
    void setImageSource(const Art& imageSource);

private:
    Picture* _picture;
};
