/*
 * Puts a row list and a substitute text into one widget, in two ways. The first hands its text to
 * the list as the list's own empty text. The second stacks the list, a text group and a busy group
 * on one another and lets a status word pick which of them show. There the row count decides about
 * the label as well, so a new status and a change of rows both end in updateInfoLabel().
 */
#include "objects/list/DICOMList.h"

#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Theme.h"
#include "records/core/Status.h"

DICOMListBase::DICOMListBase(ListBase* list) : _list(list)
{
    list->setObjectName("list");
    fill(this, list);
    setListInfo("Not loaded");
}

QString DICOMListBase::listInfo() const
{
    return _listInfo;
}

void DICOMListBase::setListInfo(const QString& text)
{
    _listInfo = text;
    _list->setEmptyText(text);
}

QSize DICOMListBase::sizeHint() const
{
    return {dp(400), dp(300)};
}

DICOMDataListBase::DICOMDataListBase(ListBase* list)
    : _list(list), _busySpinner(new BusyIndicator),
      _infoLabel((new Label({}, Label::Muted, Overflow::Wrap))->centred()),
      _loadingGroup(stack({centered(_busySpinner)})->named("loadingGroup")->hidden()),
      _infoGroup(
          stack({_infoLabel})->padding(dp(Theme::SPACE_M))->named("infoGroup")->passThrough()),
      _status(Status::NOT_LOADED)
{
    _busySpinner->setObjectName("busySpinner");
    _infoLabel->setObjectName("infoLabel");
    list->setObjectName("dicomList");
    list->setUseVirtualLayout(false);
    list->hide();
    fill(this, stack({list, _infoGroup, _loadingGroup}));
}

void DICOMDataListBase::setStatus(const QString& status, const QString& text)
{
    if (std::exchange(_status, status) == status)
        return;
    // An empty text keeps the one from the status before.
    if (!text.isEmpty())
        _infoLabel->setText(text);
    const bool isLoading = status == Status::LOADING;
    const bool isComplete = status == Status::COMPLETE;
    // Any other word is still stored and may still replace the text, but the three parts keep the
    // visibility they had.
    if (isLoading || isComplete || status == Status::ERROR || status == Status::STOPPED ||
        status == Status::NOT_LOADED) {
        _loadingGroup->setVisible(isLoading);
        // The text group stays visible in COMPLETE too, so that the label inside it can show when
        // the finished list has no rows.
        _infoGroup->setVisible(!isLoading);
        _list->setVisible(isComplete);
    }
    updateInfoLabel();
}

void DICOMDataListBase::setInfoElementsColor(const QColor& color)
{
    _infoLabel->setColor(color);
    _busySpinner->setColor(color);
}

void DICOMDataListBase::updateInfoLabel()
{
    _infoLabel->setVisible(_list->count() == 0);
}
