// The row and the status line of the worklist screens.
#pragma once

#include "platform/ui/Layout.h"
#include "views/renderers/LIRenderer.h"
#include "views/worklists/WorklistEntry.h"

class BusyIndicator;

/// One line on a tablet; a phone breaks it after the patient. Its name is the whole line.
class WorklistRow : public ListRow<WorklistEntryPtr> {
public:
    WorklistRow(bool broken, bool demo);

    void showItem() override;

private:
    Label* _patient;
    Label* _exam;
    bool _demo;
};

/// Says how the loading of one list stands, and takes no room once it is complete.
class WorklistStatusLine : public Box {
public:
    /// `subject` tells the lines of a screen apart that has two.
    explicit WorklistStatusLine(const QString& subject = {});

    const QString& status() const { return _status; }
    void showListStatus(const QString& status, const QString& description);
    void showLibraryStatus(const QString& status, const QString& description);

private:
    void present(const QString& status, const QString& description, const QString& otherwise);

    QString _status;
    Label* _information;
    BusyIndicator* _busy;
};
