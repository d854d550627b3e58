#pragma once

#include "platform/ui/Callout.h"

#include <QStringList>

/// A list of titles in a callout. A choice commits with its index.
class CalloutList : public Callout {
public:
    explicit CalloutList(const QStringList& titles);
};

/// Shows the chosen one of its titles, and raises ViewEvent::CLOSE after its list has closed.
class SelectBox : public Button {
public:
    explicit SelectBox(QStringList titles);

    /// -1 while nothing is chosen.
    int selectedIndex() const { return _selectedIndex; }

protected:
    void activate() override;

private:
    QStringList _titles;
    int _selectedIndex = -1;
};
