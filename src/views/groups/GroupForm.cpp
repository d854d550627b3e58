/*
 * Holds what the user enters for a group. The two lists are themselves the record of the choice:
 * chosenStudies and chosenUsers read straight from them, and a picker's result counts once it is
 * copied there. The phone form makes a new pop-up for each pick and takes its result on closing.
 * The wide form keeps its two pickers in a stack beside the summary and takes their result on
 * "Done", so its setters must keep those panels up to date as well. The studies on offer have to
 * be set before a choice is made from them.
 */
#include "views/groups/GroupForm.h"

#include "platform/ui/TextInput.h"
#include "records/core/Modes.h"
#include "records/library/StudyInfo.h"
#include "views/components/ChoiceLayouts.h"
#include "views/groups/MemberRows.h"
#include "views/groups/StudySelectors.h"
#include "views/share/SearchUserPanels.h"

namespace {

constexpr QRgb ACTIVE_TAB = 0x4D9DE9;
constexpr QRgb OTHER_TAB = 0xA3A3A3;

template <class T>
List<T>* makeList(const QString& name, const QString& emptyText)
{
    auto* list = new List<T>;
    list->setObjectName(name);
    list->setRowStyle(bandedRows());
    list->setEmptyText(emptyText);
    // The list starts with an explicit empty set, since the form reads dataProvider() without a
    // null check.
    list->setItems({});
    return list;
}

} // namespace

GroupForm::GroupForm()
    : _addedStudiesList(makeList<StudyPtr>("addedStudiesList", "No studies chosen")),
      _sharedUserList(makeList<UserPtr>("sharedUserList", "Nobody is invited")),
      _groupTitleTextInput(new TextInput("Session title"))
{
    _addedStudiesList->setItemRenderer<SimpleStudyListRenderer2>();
    _sharedUserList->setItemRenderer<SharedUsersListRenderer2>();
    // Only the title is placed here. The lists exist already, but the derived constructors decide
    // where they stand, and they add them after the title.
    gap(dp(Theme::SPACE_S))->add(_groupTitleTextInput);
}

QString GroupForm::title() const
{
    return _groupTitleTextInput->text();
}

StudyList GroupForm::chosenStudies() const
{
    return _addedStudiesList->dataProvider()->items();
}

std::vector<UserPtr> GroupForm::chosenUsers() const
{
    return _sharedUserList->dataProvider()->items();
}

void GroupForm::setDemo(bool demo)
{
    _demo = demo;
    _addedStudiesList->setItemRenderer(
        demo ? RowFactory<StudyPtr>::of<SimpleStudyListRenderer2Demo>()
             : RowFactory<StudyPtr>::of<SimpleStudyListRenderer2>());
}

void GroupForm::showGroup(const BasicGroupInfo& group)
{
    _groupTitleTextInput->setText(group.title);
    // Virtual, so each form applies its own way of matching against the studies on offer; the
    // users below are taken as they come.
    chooseStudies(group.studyList);
    _sharedUserList->setItems(group.userList);
}

GroupFormMini::GroupFormMini()
    : _showStudiesButton(new Button("Studies", Skins::primary)),
      _showUsersButton(new Button("Users", Skins::primary)), _pickButton(new Button)
{
    _showStudiesButton->onClick([this] { setContentType(ContentType::STUDY_LIST); });
    _showUsersButton->onClick([this] { setContentType(ContentType::USER_LIST); });
    _pickButton->setObjectName("pickButton");
    // One button serves both tabs, so the tab is looked up at the click.
    _pickButton->onClick(
        [this] { _contentType == ContentType::USER_LIST ? pickUsers() : pickStudies(); });
    _lists = stack({_addedStudiesList, _sharedUserList});
    add({footer(segments({_showStudiesButton, _showUsersButton}), _pickButton), grow(_lists)});
    // Comes last because it touches both lists and all three buttons.
    setContentType(ContentType::STUDY_LIST);
}

// A word that names neither tab hides both lists, greys both tab buttons and leaves the pick
// button on studies.
void GroupFormMini::setContentType(const QString& contentType)
{
    _contentType = contentType;
    const bool studies = contentType == ContentType::STUDY_LIST;
    const bool users = contentType == ContentType::USER_LIST;
    setShown(_addedStudiesList, studies);
    setShown(_sharedUserList, users);
    _showStudiesButton->setFillColor(studies ? ACTIVE_TAB : OTHER_TAB);
    _showUsersButton->setFillColor(users ? ACTIVE_TAB : OTHER_TAB);
    _pickButton->setText(users ? "Select users" : "Select studies");
    _pickButton->setAccessibleName(_pickButton->text());
}

// Keeps the order of the wanted studies but takes the objects from the offered list, matched by
// node id. With A, B and C offered, wanting C, X, A gives C, A. While nothing is offered the
// result is empty, so setStudyList must come first.
void GroupFormMini::chooseStudies(const StudyList& studies)
{
    StudyList offered;
    for (const StudyPtr& wanted : studies) {
        const auto found = std::ranges::find_if(studyList(), [&](const StudyPtr& study) {
            return study->nodeID.get() == wanted->nodeID.get();
        });
        if (found != studyList().end())
            offered.push_back(*found);
    }
    _addedStudiesList->setItems(offered);
}

void GroupFormMini::pickStudies()
{
    auto* picker = new SelectStudyPopUpMini2;
    picker->setDemo(isDemo());
    picker->setStudyList(studyList());
    // The pop-up is new and knows nothing of earlier picks. Its selection replaces the whole list
    // on closing, so without this the present choice would be lost.
    picker->setSelectedStudies(chosenStudies());
    // Connected before open(), so the handler is in place whenever the pop-up closes. It does not
    // ask how the pop-up was closed: the selection at that moment is taken.
    picker->closed.connect(this,
                           [=, this] { _addedStudiesList->setItems(picker->selectedStudies()); });
    picker->open(this, true);
}

void GroupFormMini::pickUsers()
{
    auto* picker = new SearchUserPopUpMini2;
    picker->setSearchURI(searchServiceURL());
    picker->setSelectedUserList(chosenUsers());
    picker->closed.connect(this,
                           [=, this] { _sharedUserList->setItems(picker->selectedUserList()); });
    picker->open(this, true);
}

GroupFormMaxi::GroupFormMaxi(const Widgets& buttons)
    : selectStudyPanel(new SelectStudyPanel2), _searchUsersPanel(new SearchUserPanel2)
{
    // These callbacks run on "Done" only; until then the summary lists keep the former choice.
    QWidget* studies = pickerPane(selectStudyPanel, [this] {
        _addedStudiesList->setItems(selectStudyPanel->selectedStudies());
    });
    QWidget* users = pickerPane(_searchUsersPanel, [this] {
        _sharedUserList->setItems(_searchUsersPanel->selectedUserList());
    });
    // The picker panes must exist by now, because the summary buttons capture them.
    Box* cards = cardPair("Studies", summaryOf(_addedStudiesList, "Select studies", studies),
                          "Users", summaryOf(_sharedUserList, "Select users", users));
    _netGroupSummaryGroup = overButtons(cards, buttons);
    _panes = stack({_netGroupSummaryGroup, studies, users});
    _panes->showOnly(_netGroupSummaryGroup);
    add(grow(_panes));
}

QWidget* GroupFormMaxi::pickerPane(QWidget* picker, std::function<void()> takeChoice)
{
    // The choice is copied before the summary comes back, so the summary appears with the new
    // content.
    return overButtons(picker, {(new Button("Done", Skins::primary))->onClick([=, this] {
                           takeChoice();
                           leavePicker();
                       })});
}

QWidget* GroupFormMaxi::summaryOf(QWidget* list, const QString& caption, QWidget* picker)
{
    // _panes is still unset when this button is made. The handler captures this and reads the
    // member at the click, by which time the constructor has filled it.
    return overButtons(list,
                       {(new Button(caption))->onClick([=, this] { _panes->showOnly(picker); })});
}

void GroupFormMaxi::setSearchServiceURL(const QString& address)
{
    GroupForm::setSearchServiceURL(address);
    // This panel lives as long as the form and has to be told of a new address, whereas the phone
    // passes it to each pop-up it opens.
    _searchUsersPanel->setSearchURI(address);
}

void GroupFormMaxi::setStudyList(const StudyList& studies)
{
    GroupForm::setStudyList(studies);
    selectStudyPanel->setStudyList(studies);
}

void GroupFormMaxi::setDemo(bool demo)
{
    GroupForm::setDemo(demo);
    selectStudyPanel->setDemo(demo);
}

void GroupFormMaxi::chooseStudies(const StudyList& studies)
{
    selectStudyPanel->setSelectedStudies(studies);
    // Reads the selection back from the panel instead of using the argument, so list and panel
    // agree on what was accepted.
    _addedStudiesList->setItems(selectStudyPanel->selectedStudies());
}

// The base fills the title and the lists, and through chooseStudies the study panel too. The user
// panel is not reached that way and is set here; otherwise the next "Done" would bring back the
// users of the former group. An open picker is closed so that the new group is seen.
void GroupFormMaxi::showGroup(const BasicGroupInfo& group)
{
    GroupForm::showGroup(group);
    _searchUsersPanel->setSelectedUserList(group.userList);
    leavePicker();
}

bool GroupFormMaxi::leavePicker()
{
    // Read before showOnly changes it. isHidden() reports explicit hiding, so a form whose window
    // is not yet on screen does not count as picking. Leaving this way copies nothing from the
    // picker.
    const bool wasPicking = _netGroupSummaryGroup->isHidden();
    _panes->showOnly(_netGroupSummaryGroup);
    return wasPicking;
}

void GroupFormMaxi::resetUserSearch()
{
    _searchUsersPanel->reset();
}
