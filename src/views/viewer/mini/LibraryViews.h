// The phone's screens for browsing the library: its studies, and the series of the selected one.
#pragma once

#include "objects/list/DICOMList.h"
#include "records/Fwd.h"
#include "views/core/TypedView.h"

class StudyCaption;

class LibraryViewMini : public TypedView, public IAlertView {
public:
    using TypedView::TypedView;

    void showAlert(const QString& text = {}, const QString& title = {}) override;
};

class StudiesViewMini : public LibraryViewMini, public IDemoView {
public:
    static constexpr Word TYPE{"StudiesViewMini"};

    StudiesViewMini();

    List<StudyPtr>& studiesList() const { return *_studiesList; }
    /// Stands in place of the rows, or under them when there are some.
    void setInfo(const QString& text, bool busy);

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

private:
    List<StudyPtr>* _studiesList;
    Label* _infoLine;
    QWidget* _busySpinner;
    bool _demo = false;
};

/// Names its study above the series, since its action bar has no room for a title.
class SeriesViewMini : public LibraryViewMini, public IDemoView {
public:
    static constexpr Word TYPE{"SeriesViewMini"};

    SeriesViewMini();

    DICOMList<ListItemSeriePtr>& list() const { return *_list; }
    void showStudy(const StudyPtr& study);
    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

private:
    DICOMList<ListItemSeriePtr>* _list;
    StudyCaption* _caption;
    StudyPtr _study;
    bool _demo = false;
};
