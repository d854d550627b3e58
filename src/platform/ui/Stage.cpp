#include "platform/ui/Stage.h"

#include "platform/ui/PopUp.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

Stage* currentStage = nullptr;

bool isUpright(const QSize& size)
{
    return size.height() >= size.width();
}

} // namespace

Stage::Stage(const QSize& size) : _portrait(isUpright(size))
{
    currentStage = this;
    // A tap on the background takes the keyboard away from a text field.
    setFocusPolicy(Qt::ClickFocus);
    resize(size);
    setFocus();
}

Stage::~Stage()
{
    if (currentStage == this)
        currentStage = nullptr;
}

Stage* Stage::current()
{
    return currentStage;
}

bool Stage::isPortrait()
{
    return !currentStage || currentStage->_portrait;
}

QSize Stage::currentSize()
{
    return currentStage ? currentStage->size() : QSize(0, 0);
}

void Stage::setContent(QWidget* content)
{
    fill(this, content);
    content->lower();
}

Word Stage::orientation() const
{
    return _portrait ? StageOrientation::DEFAULT : StageOrientation::ROTATED_RIGHT;
}

std::vector<PopUp*> Stage::openPopUps() const
{
    std::vector<PopUp*> open;
    for (QObject* child : children()) {
        if (auto* popUp = dynamic_cast<PopUp*>(child); popUp && popUp->isOpen())
            open.push_back(popUp);
    }
    return open;
}

void Stage::resizeEvent(QResizeEvent*)
{
    if (std::exchange(_portrait, isUpright(size())) != isUpright(size()))
        orientationChanged(_portrait);
    resized();
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::BACKGROUND);
}
