/*
 * Calls the subclass hooks from signals, since a virtual call made directly in this constructor
 * would not reach an override.
 */
#include "views/core/AutoOrientedView.h"

#include "platform/ui/Stage.h"
#include "records/ViewEvent.h"

AutoOrientedView::AutoOrientedView()
{
    creationComplete.connect(this, [this] {
        init();
        Stage* stage = Stage::current();
        if (!stage)
            return;
        reorientView();
        stage->resized.connect(this, [this] {
            // A resize is ignored while the view has no navigator.
            if (navigator())
                reorientView();
        });
    });
    activated.connect(this, [this] { bubbleEvent(this, ViewEvent::VIEW_ACTIVE); });
    removing.connect(this, [this] { bubbleEvent(this, ViewEvent::VIEW_REMOVED); });
}
