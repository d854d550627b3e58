// A panel that opens above everything else on the stage and reports how it was closed. It is a
// column: `add` its content. Create it with `new`; it deletes itself after closing, unless kept.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"

#include <QPointer>

#include <variant>

using PopUpValue = std::variant<std::monostate, bool, int, QString>;

struct PopUpResult {
    bool commit = false;
    PopUpValue data;

    /// Committed with exactly this value.
    bool is(const PopUpValue& value) const { return commit && data == value; }
    /// The data when it is a text, otherwise empty.
    QString text() const;
    bool operator==(const PopUpResult&) const = default;
};

/// The frame of a pop-up.
struct PopUpSkin {
    QColor fill;
    QColor outline;
    double disabledOpacity = 1;
    bool hasCloseButton = false;
};

class PopUp : public Box {
public:
    PopUp();
    ~PopUp() override;

    /// Opens centred over `owner`, to which its events bubble, and stays so. It closes without
    /// commit when the owner leaves the display. A modal pop-up blocks everything beneath it.
    void open(QWidget* owner, bool modal = false);
    /// Does nothing unless it is open.
    void close(bool commit = false, const PopUpValue& data = {});
    bool isOpen() const { return _open; }

    /// Lets it be opened again; it is deleted with `holder` instead of after closing.
    void keepFor(const QObject* holder);
    /// For a message that should stay up although the screen beneath it changes.
    void setOutlivesOwner(bool outlives) { _outlivesOwner = outlives; }

    /// The height grows when the content needs it, and the stage bounds both. 0 follows the
    /// content.
    void setPreferredSize(int width, int height = 0);
    /// Takes these fractions of the stage, and is centred on it.
    void setStageFraction(double width, double height);
    void setSkin(const PopUpSkin& skin);

    Signal<> opened;
    Signal<PopUpResult> closed;

protected:
    /// Each runs before the signal of its name.
    virtual void onOpened() {}
    virtual void onClosed() {}
    virtual void onStageResized() { reposition(); }

    void reposition();
    /// Where it goes on a stage of that size; `owner` is in stage coordinates.
    virtual QRect placement(const QSize& stage, const QRect& owner);
    /// The size it takes when it may not be larger than `room`.
    QSize sizeWithin(const QSize& room) const;

    /// The backdrop lies between the pop-up and what it covers, and takes the touches.
    virtual bool needsBackdrop() const { return _modal; }
    virtual void paintBackdrop(QPainter& painter, const QRect& area);
    virtual void onPressOutside() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void closeIfOrphaned();
    void takeOffStage();

    QPointer<QWidget> _owner;
    QPointer<QWidget> _backdrop;
    QPointer<QWidget> _closeRow;
    QSize _preferredSize{0, 0};
    QSizeF _stageFraction;
    double _disabledOpacity = 1;
    Subscriptions _whileOpen;
    bool _open = false;
    bool _modal = false;
    bool _kept = false;
    bool _outlivesOwner = false;
};
