// The "Comparisons" screen: the other studies of the patient who is on the viewer's first panel.
#pragma once

#include "platform/base/Collection.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Toggles.h"
#include "records/core/Status.h"
#include "records/library/LibraryFwd.h"
#include "views/core/TypedView.h"

template <class T>
class List;

class RelevantPriorsView : public TypedView, public IDemoView {
public:
    /// The notice of a completed move.
    static const Art WARN_IMG;

    /// The screen sorts it. The selection stays at its position.
    void setStudyList(const StudyList& studies);
    void setSelectedStudyKey0(StudyPtr study);
    void setSelectedStudyKey1(StudyPtr study);
    /// Shows the wait, the list or nothing for a `QRProxyRequestType` and its `QRProxyState`.
    void setQROperation(const QString& requestType, const QString& state);
    void setStatusString(const QString& text, const QString& status = Status::SUCCESS);
    bool isDemo() const override { return _isDemo; }
    void setDemo(bool demo) override;

protected:
    RelevantPriorsView(Word type, RowFactory<StudyPtr> rows, RowFactory<StudyPtr> maskedRows);

private:
    void applySort();
    void showSelectedStudies();

    RowFactory<StudyPtr> _rows;
    RowFactory<StudyPtr> _maskedRows;
    bool _isDemo = false;
    StudyPtr _selectedStudyKey0;
    StudyPtr _selectedStudyKey1;
    CollectionPtr<StudyPtr> _studyList;
    RadioGroup _sortButtonGroup;

    List<StudyPtr>* _rpList;
    Label* _screensLabel;
    Label* _statusLabel;
    Box* _statusGroup;
    Box* _loadingGroup;
    Box* _relevantPriorGroup;
};

class RelevantPriorsViewMaxi : public RelevantPriorsView {
public:
    static constexpr Word TYPE{"RelevantPriorsViewMaxi"};

    RelevantPriorsViewMaxi();
};

class RelevantPriorsViewMini : public RelevantPriorsView {
public:
    static constexpr Word TYPE{"RelevantPriorsViewMini"};

    RelevantPriorsViewMini();
};
