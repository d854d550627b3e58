/*
 * Shows found studies in a banded list with a message area above, and covers both with a stoppable
 * wait while a request runs. The state and the request type are remembered between calls of
 * setState, but the studies and the message are taken anew from each call. The message area is
 * hidden first and comes back only for an outcome that has something to tell.
 */
#include "views/search/mini/CMoveViewMini.h"

#include "objects/alerts/Alerts.h"
#include "platform/ui/Theme.h"
#include "records/search/QRetrieveData.h"
#include "views/search/FoundStudyRows.h"
#include "views/search/SearchControls.h"

CMoveViewMini::CMoveViewMini()
    : TypedView(TYPE), _info((new Label({}, Label::Small, Overflow::Wrap))->centred())
{
    setTitle("Results");
    RowStyle bands;
    bands.alternatingItemColors = {Theme::SURFACE, Theme::RAISED};
    _studies->setRowStyle(bands);
    _studies->setSelectable(false);
    // The list needs a renderer from the start, and setDemo is where it is chosen.
    CMoveViewMini::setDemo(false);

    _infoArea = column({_info})->padding(dp(Theme::SPACE_M))->hidden();
    setContent(_panels = stack({
                   _content = column({_infoArea, grow(_studies)}),
                   _loading = stoppableWait(this),
               }));
    _panels->showOnly(_content);
}

void CMoveViewMini::setState(const QString& state, const QString& lastRequestType,
                             const QString& info, const StudiesResponsePtr& data)
{
    if (!state.isEmpty())
        _state = state;
    if (!lastRequestType.isEmpty())
        _lastRequestType = lastRequestType;
    // A call without data empties the list, even if the state is kept, so a caller must pass the
    // page again to keep its rows.
    _studies->setItems(data ? data->foundStudies() : std::vector<FoundStudyPtr>());
    _panels->showOnly(_state == QRProxyState::REQUEST ? _loading : _content);

    _infoArea->hide();
    if (_state == QRProxyState::ERROR_REQUEST)
        return showInfo(info, SearchColor::FAILURE);
    if (_state != QRProxyState::COMPLETE)
        return;
    if (_lastRequestType == QRProxyRequestType::MOVE)
        return showInfo(info, SearchColor::PLAIN);
    // Of a further page only a failure is told.
    if (data && (_lastRequestType == QRProxyRequestType::FIND_STUDIES || data->failed())) {
        // The text comes from the page here, and info is not used.
        if (const PageMessage message(*data); message.isNoteworthy)
            showInfo(message.text, message.color);
    }
}

void CMoveViewMini::showInfo(const QString& text, const QColor& color)
{
    _info->setText(text)->setColor(color);
    _infoArea->show();
}

void CMoveViewMini::setDemo(bool demo)
{
    _demo = demo;
    if (demo)
        _studies->setItemRenderer<MovingStudiesListRendererDemo>();
    else
        _studies->setItemRenderer<MovingStudiesListRenderer>();
}

void CMoveViewMini::showAlert(const QString& text, const QString& title)
{
    // An alert that arrives while the view is not active is dropped, not kept for later.
    if (isActive())
        AlertManager(this).showAlert(text, title, true);
}
