/*
 * Holds the inputs of the full query form and gathers them into a QRetrieveData when query() is
 * called. On creation it loads a QuerySnapshot: the lists, then the state of the last request,
 * then the patient name, ID, accession number and modalities. A group choice and a submit leave as
 * events. Whether the search buttons are enabled depends on the server selection.
 */
#include "views/search/QueryFormView.h"

#include "platform/ui/TextInput.h"
#include "records/ViewEvent.h"

QueryFormView::QueryFormView(Word type)
    : TypedView(type), _patientName(vanishingPromptInput("Last name, First name")),
      _patientId(new TextInput), _accessionNumber(new TextInput),
      _referringPhysician(new TextInput),
      _referringPhysicianBlock(captioned("Referring physician", _referringPhysician))
{
    setTitle("Search");
    _birthDate->onClick([this] {
        // The button's text is the only store of the birth date: the picker starts from it and
        // query() reads it back.
        _datePicker.open(_birthDate, _birthDate->text(),
                         [this](const QString& date) { _birthDate->setText(date); });
    });
    _groupChooser->chosen.connect(
        this, [this](int index) { dispatchEvent(this, ViewEvent::SELECTED, index, "groupList"); });
}

Widgets QueryFormView::patientFields()
{
    // The referring physician's block is a member, unlike the other captioned fields, because
    // setUIVisibility hides its caption and input together.
    return {captioned("Patient name", _patientName), captioned("Patient ID", _patientId),
            captioned("Accession number", _accessionNumber), _referringPhysicianBlock,
            captioned("Date of birth", _birthDate)};
}

Widgets QueryFormView::studyDateButtons() const
{
    return {captioned("Study date from", _studyDates.from),
            captioned("Study date to", _studyDates.to)};
}

Button* QueryFormView::submitButton()
{
    // Each call makes another button and records it, so a layout may place several and
    // updateSubmitButtons still reaches them all.
    Button* button = _submitButtons.emplace_back(new Button("Search", Skins::primary));
    return button->onClick([this] { dispatchEvent(this, ViewEvent::SUBMIT); });
}

void QueryFormView::onCreationComplete()
{
    const auto snapshot = data().value<QuerySnapshot>();
    setLastRequestType(snapshot.lastRequestType);
    setGroupListData(snapshot.groupListData);
    setServersListData(snapshot.serversListData);
    // One block shows the state of the latest request only: the groups' if that was asked for
    // last, and the servers' in every other case.
    if (snapshot.lastRequestType == QRProxyRequestType::GROUP_LIST)
        setQRetrieveBlockState(snapshot.groupListState, snapshot.groupListError);
    else
        setQRetrieveBlockState(snapshot.serversListState, snapshot.serversListError);
    _patientName->setText(snapshot.qRetrieveData.patientName);
    _patientId->setText(snapshot.qRetrieveData.patientId);
    _accessionNumber->setText(snapshot.qRetrieveData.accessionNumber);
    _modalities->setCodes(snapshot.qRetrieveData.modalities);
}

QRetrieveData QueryFormView::query() const
{
    QRetrieveData query;
    // With no server selected, the id of a default ServerInfo is used.
    query.serverId = _serverChooser->list->selectedItem().value_or(ServerInfo()).serverId;
    query.patientName = _patientName->text();
    query.patientId = _patientId->text();
    query.accessionNumber = _accessionNumber->text();
    query.referringPhysicianName = _referringPhysician->text();
    query.patientBirthDate = _birthDate->text();
    query.modalities = _modalities->codes();
    // The buttons show a preset's dates too, so presets and picked dates reach the query by the
    // same path.
    query.setStudyDates(_studyDates.from->text(), _studyDates.to->text());
    return query;
}

void QueryFormView::clearSerchFields()
{
    // The chosen group and server are kept; only the search criteria are emptied.
    for (TextInput* input : {_patientName, _patientId, _accessionNumber, _referringPhysician})
        input->clear();
    _birthDate->setText({});
    _modalities->setCodes({});
    _studyDates.clear();
}

void QueryFormView::setGroupListData(const std::vector<QRGroupInfo>& groups)
{
    // setItems goes back to the first item, so the same groups arriving again would discard the
    // user's choice.
    if (groups == _groups)
        return;
    _groupChooser->setItems(_groups = groups);
    // A single group leaves nothing to choose, so the block appears from two groups upwards.
    setShown(_groupBlock, groups.size() > 1);
}

void QueryFormView::setServersListData(const std::vector<ServerInfo>& servers)
{
    _serverChooser->setItems(servers);
    // The new list may have no server to select, which changes whether a search can be sent.
    updateSubmitButtons();
}

void QueryFormView::setAllowToSelectServers(bool allow)
{
    _allowToSelectServers = allow;
    setShown(_serverBlock, allow);
    updateSubmitButtons();
}

void QueryFormView::updateSubmitButtons()
{
    // A selected server is required only while the user may choose one. If choosing is allowed and
    // the list is empty, the buttons are disabled; if it is not allowed, they stay enabled
    // whatever the list holds.
    for (Button* button : _submitButtons)
        button->setEnabled(!_allowToSelectServers || _serverChooser->list->selectedItem());
}

bool QueryFormView::getUIVisibility(const QString& key) const
{
    return key == UIBlock::QR_REF_PHYS_NAME && _referringPhysicianShown;
}

void QueryFormView::setUIVisibility(const QString& key, bool visible)
{
    if (key != UIBlock::QR_REF_PHYS_NAME)
        return;
    _referringPhysicianShown = visible;
    setShown(_referringPhysicianBlock, visible);
    // query() reads the input even when it is hidden, so a leftover name would narrow the search
    // without the user seeing it.
    if (!visible)
        _referringPhysician->clear();
}
