// The pickers with which a group's studies are chosen from the library.
#pragma once

#include "platform/ui/List.h"
#include "platform/ui/Toggles.h"
#include "records/groups/SelectContainer.h"
#include "views/components/PickerPopUp.h"
#include "views/core/ScreenContracts.h"

class IStudySelector {
public:
    virtual ~IStudySelector() = default;

    /// Records of the study list, in its order.
    virtual StudyList selectedStudies() const = 0;
    /// Replaces the selection. Studies are matched by node id; those not offered are ignored.
    virtual void setSelectedStudies(const StudyList& studies) = 0;
    virtual const StudyList& studyList() const = 0;
    /// Clears every tick.
    virtual void setStudyList(const StudyList& studies) = 0;
    virtual void resetSelection() = 0;
};

class StudySelector : public Box, public IStudySelector, public IDemoView {
public:
    StudyList selectedStudies() const override;
    void setSelectedStudies(const StudyList& studies) override;
    const StudyList& studyList() const override { return _studies; }
    void setStudyList(const StudyList& studies) override;
    void resetSelection() override { setSelectedStudies({}); }

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

protected:
    using Entries = CollectionPtr<SelectContainerPtr>;

    StudySelector();

    List<SelectContainerPtr>* makeList(const QString& name, const Entries& entries);

    const Entries _fullListProvider = makeCollection<SelectContainerPtr>();
    const Entries _selectedListProvider = makeCollection<SelectContainerPtr>();

private:
    void chooseRows();

    StudyList _studies;
    std::vector<List<SelectContainerPtr>*> _lists;
    bool _demo = false;
};

/// The studies not chosen beside the chosen ones.
class SelectStudyPanel2 : public StudySelector {
public:
    SelectStudyPanel2();
};

/// One list of all studies or of the chosen ones. Its OK button raises `ViewEvent::CLOSE`.
class SelectStudyPanelMini2 : public StudySelector {
public:
    SelectStudyPanelMini2();

private:
    RadioGroup _switchListButtonGroup;
};

class SelectStudyPopUpMini2 : public PickerPopUp, public IStudySelector, public IDemoView {
public:
    SelectStudyPopUpMini2() { hold("Select studies", _panel); }

    StudyList selectedStudies() const override { return _panel->selectedStudies(); }
    void setSelectedStudies(const StudyList& studies) override
    {
        _panel->setSelectedStudies(studies);
    }
    const StudyList& studyList() const override { return _panel->studyList(); }
    void setStudyList(const StudyList& studies) override { _panel->setStudyList(studies); }
    void resetSelection() override { _panel->resetSelection(); }

    bool isDemo() const override { return _panel->isDemo(); }
    void setDemo(bool demo) override { _panel->setDemo(demo); }

private:
    SelectStudyPanelMini2* _panel = new SelectStudyPanelMini2;
};
