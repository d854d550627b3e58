// What a screen or a navigator wants on the action bar. A part that the screen has set, even to
// nothing, wins over the navigator's.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"

#include <QPointer>

#include <array>
#include <optional>

/// Owns the controls it is given, whether or not they are on the bar, and receives their bubbling
/// events.
class BarOwner : public QWidget {
public:
    enum Part { Navigation, Title, Actions };
    using Controls = std::vector<QPointer<QWidget>>;

    void setNavigationContent(const Widgets& controls);
    void setActionContent(const Widgets& controls);
    /// Takes the place of the title text.
    void setTitleContent(const Widgets& controls);

    const QString& title() const { return _title; }
    void setTitle(const QString& title);

    /// Takes ownership of a control that comes on the bar later, or on several screens.
    template <class Control>
    Control* keep(Control* control)
    {
        adopt(control);
        return control;
    }

    const std::optional<Controls>& barPart(Part part) const { return _parts[part]; }
    /// Takes back a control that leaves the bar.
    void shelve(QWidget* control);

    Signal<> barChanged;

protected:
    BarOwner();
    ~BarOwner() override;

private:
    void adopt(QWidget* control);
    void setPart(Part part, const Widgets& controls);

    QWidget* _shelf;
    Controls _owned;
    std::array<std::optional<Controls>, 3> _parts;
    QString _title;
};
