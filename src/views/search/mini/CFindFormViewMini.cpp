/*
 * Lays the query form out in one scrolling column and swaps it for a stoppable wait while a
 * request runs. The block state decides which of the two the stack shows, and together with the
 * last request type whether the server message appears. Either can change alone, so a new request
 * type runs the evaluation again with the remembered state.
 */
#include "views/search/mini/CFindFormViewMini.h"

#include "platform/ui/Theme.h"

CFindFormViewMini::CFindFormViewMini()
    : QueryFormView(TYPE), _info((new Label("The server is inaccessible", Label::Error))->centred())
{
    const int gap = dp(Theme::SPACE_S);
    Box* archive = grid(1, archiveChoosers())->gap(gap);
    Box* patient = grid(1, patientFields())->gap(gap);
    Box* presets = grid(2, datePresets());
    // The handler outlives the constructor, so it captures the box pointers by value.
    onOrientation([=](bool portrait) {
        archive->columns(portrait ? 1 : 2);
        patient->columns(portrait ? 1 : 2);
        presets->columns(portrait ? 2 : 3);
    });
    // The form is long, so a search by patient alone gets a button of its own.
    Box* fields = column({
        _info,
        archive,
        patient,
        submitButton(),
        column({grid(2, studyDateButtons())->gap(gap), presets})->gap(gap),
        column({new Label("Modalities", Label::Caption), modalityBoxes()}),
        submitButton(),
    });
    setContent(
        _panels = stack({
            _form = new Scroller(fields->gap(dp(Theme::SPACE_M))->padding(dp(Theme::SPACE_M))),
            _loading = stoppableWait(this),
        }));
    CFindFormViewMini::setQRetrieveBlockState({});
}

void CFindFormViewMini::setLastRequestType(const QString& type)
{
    QueryFormView::setLastRequestType(type);
    setQRetrieveBlockState(_requestStatus);
}

void CFindFormViewMini::setQRetrieveBlockState(const QString& state, const QString&)
{
    _requestStatus = state;
    _panels->showOnly(state == QRProxyState::REQUEST ? _loading : _form);
    if (state == QRProxyState::ERROR_REQUEST) {
        // A failure of another request leaves the message as it is; a state that is neither a
        // request nor an error hides it.
        if (lastRequestType() == QRProxyRequestType::SERVERS_LIST)
            _info->show();
    } else if (state != QRProxyState::REQUEST) {
        _info->hide();
    }
}
