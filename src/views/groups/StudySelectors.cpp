/*
 * Lets the user tick studies and reads the ticks back as a study list. Two collections hold the
 * same shared entries and differ in their filters, so a tick set through one list is the same tick
 * in the other. setStudyList fills both, and the panels differ in how they lay the collections
 * out.
 */
#include "views/groups/StudySelectors.h"

#include "records/ViewEvent.h"
#include "records/library/StudyInfo.h"
#include "services/groups/NetGroupService.h"
#include "views/components/ChoiceLayouts.h"
#include "views/groups/MemberRows.h"

StudySelector::StudySelector()
{
    _selectedListProvider->setFilter(
        [](const SelectContainerPtr& entry) { return entry->selected.get(); });
}

StudyList StudySelector::selectedStudies() const
{
    StudyList studies;
    for (const SelectContainerPtr& entry : *_selectedListProvider)
        studies.push_back(entry->dataObject);
    return studies;
}

void StudySelector::setSelectedStudies(const StudyList& studies)
{
    // Walks the unfiltered source, because a panel may filter chosen entries out of the full list
    // and their ticks would then not be cleared. An empty list matches no id and so unticks
    // everything, which is how resetSelection works.
    const QStringList ids = NetGroupService::nodeIDsOf(studies);
    for (const SelectContainerPtr& entry : _fullListProvider->source())
        entry->selected = ids.contains(entry->dataObject->nodeID.get());
}

void StudySelector::setStudyList(const StudyList& studies)
{
    _studies = studies;
    std::vector<SelectContainerPtr> entries;
    for (const StudyPtr& study : studies)
        entries.push_back(std::make_shared<SelectContainer>(study));
    _fullListProvider->setSource(entries);
    _selectedListProvider->setSource(entries);
}

void StudySelector::setDemo(bool demo)
{
    // The exchange stores the new value and yields the old one, so the rows are chosen again on a
    // real change alone.
    if (std::exchange(_demo, demo) != demo)
        chooseRows();
}

List<SelectContainerPtr>* StudySelector::makeList(const QString& name, const Entries& entries)
{
    // The list is remembered so that setDemo can change its renderer later.
    auto* list = _lists.emplace_back(new List<SelectContainerPtr>);
    list->setObjectName(name);
    list->setRowStyle(bandedRows());
    list->setEmptyText("No studies");
    list->setDataProvider(entries);
    chooseRows();
    return list;
}

void StudySelector::chooseRows()
{
    for (auto* list : _lists) {
        if (_demo)
            list->setItemRenderer<SelectStudyListRenderer2Demo>();
        else
            list->setItemRenderer<SelectStudyListRenderer2>();
    }
}

SelectStudyPanel2::SelectStudyPanel2()
{
    // This is the opposite of the filter on the selected list, so a study stands on one side or
    // the other.
    _fullListProvider->setFilter([](const SelectContainerPtr& entry) { return !entry->selected; });
    add(grow(cardPair("Library", makeList("fullList", _fullListProvider), "Selected studies",
                      makeList("selectedList", _selectedListProvider))));
}

SelectStudyPanelMini2::SelectStudyPanelMini2()
{
    static constexpr Word ALL{"all"};
    auto* list = makeList("studyListCmp", _fullListProvider);
    Box* choices = segments({_switchListButtonGroup.add("All studies", ALL, Skins::segment),
                             _switchListButtonGroup.add("Selected", "selected", Skins::segment)});
    _switchListButtonGroup.setSelectedValue(ALL);
    // Attached after the first choice is set; makeList has already given the list the full
    // collection that "all" stands for.
    _switchListButtonGroup.onChange([this, list](const QString& choice) {
        list->setDataProvider(choice == ALL ? _fullListProvider : _selectedListProvider);
    });
    Button* okButton = (new Button("OK", Skins::primary))->onClick([this] {
        dispatchEvent(this, ViewEvent::CLOSE);
    });
    add({grow(list), footer(choices, okButton)})->gap(dp(Theme::SPACE_S));
}
