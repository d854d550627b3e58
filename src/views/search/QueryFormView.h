// The full query form, which the phone and the tablet arrange in their own ways. It raises SUBMIT,
// and SELECTED with the index of a query group.
#pragma once

#include "records/search/QRetrieveData.h"
#include "views/core/TypedView.h"
#include "views/search/Choosers.h"
#include "views/search/IUIManager.h"
#include "views/search/QueryFields.h"

class TextInput;

/// The data of a query screen: how its search model stood when it opened.
struct QuerySnapshot {
    QString lastRequestType;
    QRetrieveData qRetrieveData;
    QString groupListState;
    QString groupListError;
    std::vector<QRGroupInfo> groupListData;
    QString serversListState;
    QString serversListError;
    std::vector<ServerInfo> serversListData;
    QString moveState;
    QString moveError;
};

class QueryFormView : public TypedView, public IUIManager {
public:
    /// The fields as they stand.
    QRetrieveData query() const;
    void clearSerchFields();

    const QString& lastRequestType() const { return _lastRequestType; }
    virtual void setLastRequestType(const QString& type) { _lastRequestType = type; }
    /// Shows how the request for the groups or the servers stands.
    virtual void setQRetrieveBlockState(const QString& state, const QString& text = {}) = 0;

    void setGroupListData(const std::vector<QRGroupInfo>& groups);
    void setServersListData(const std::vector<ServerInfo>& servers);
    /// Otherwise there is no server to choose, and a search needs none.
    void setAllowToSelectServers(bool allow);

    bool getUIVisibility(const QString& key) const override;
    void setUIVisibility(const QString& key, bool visible) override;

protected:
    explicit QueryFormView(Word type);

    void onCreationComplete() override;

    // For a subclass to arrange, each once.
    Widgets patientFields();
    Widgets studyDateButtons() const;
    const Widgets& datePresets() const { return _studyDates.presets(); }
    ModalityBoxes* modalityBoxes() const { return _modalities; }
    Widgets archiveChoosers() const { return {_groupBlock, _serverBlock}; }
    /// A new one at each call.
    Button* submitButton();

private:
    void updateSubmitButtons();

    TextInput* _patientName;
    TextInput* _patientId;
    TextInput* _accessionNumber;
    TextInput* _referringPhysician;
    Box* _referringPhysicianBlock;
    Button* _birthDate = dateButton();
    DatePicker _datePicker{this};
    StudyDateFields _studyDates{_datePicker};
    ModalityBoxes* _modalities = new ModalityBoxes;
    NamedChooser<QRGroupInfo>* _groupChooser = new NamedChooser<QRGroupInfo>;
    NamedChooser<ServerInfo>* _serverChooser = new NamedChooser<ServerInfo>;
    Box* _groupBlock = captioned("Group", _groupChooser)->hidden();
    Box* _serverBlock = captioned("Server", _serverChooser)->hidden();
    std::vector<Button*> _submitButtons;

    QString _lastRequestType;
    std::vector<QRGroupInfo> _groups;
    bool _allowToSelectServers = false;
    bool _referringPhysicianShown = true;
};
