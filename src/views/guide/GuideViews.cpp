/*
 * Builds the two help pages through guidePage, which puts a sketch together with a scrolling
 * legend made from the same marks.
 */
#include "views/guide/GuideViews.h"

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "views/guide/GuideSketches.h"

#include <QPainter>

namespace {

class MarkNumber : public QWidget {
public:
    explicit MarkNumber(int number) : _number(number)
    {
        setFixedSize(dp(Theme::ICON), dp(Theme::ICON));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintMarkNumber(painter, rect(), _number);
    }

private:
    int _number;
};

QWidget* guidePage(const GuideSketch& sketch)
{
    Box* legend = grid(1)->gap(dp(Theme::SPACE_M));
    // Counts from 1 in span order, as drawSketch does, so that a legend entry carries the number
    // seen in the picture.
    int number = 0;
    for (const GuideMark& mark : sketch.marks) {
        Box* texts = column({new Label(mark.title, Label::Strong),
                             new Label(mark.text, Label::Muted, Overflow::Wrap)});
        // Aligned to the start, so the number stays beside the title when the text wraps.
        legend->add(row({cell(new MarkNumber(++number)).alignY(Align::Start), grow(texts)})
                        ->gap(dp(Theme::SPACE_S)));
    }
    auto* scroller = new Scroller(column({legend})->justify(Align::Center));
    // In portrait the legend has two columns and its scroller grows by 4 against the picture's 5;
    // in landscape it has one column and grows by 3.
    onOrientation(legend, [=](bool portrait) {
        legend->columns(portrait ? 2 : 1);
        cell(scroller).grow(portrait ? 4 : 3).shrink();
    });
    return adaptive({grow(new Picture(sketch.picture, Picture::Fit), 5).shrink(), scroller})
        ->padding(dp(Theme::SPACE_L))
        ->gap(dp(Theme::SPACE_L));
}

} // namespace

GUIGuideViewMaxi::GUIGuideViewMaxi() : TypedView(TYPE)
{
    setTitle("User Interface Guide");
    setContent(guidePage(USER_INTERFACE_SKETCH));
}

ViewportGuideViewMaxi::ViewportGuideViewMaxi() : TypedView(TYPE)
{
    setTitle("Viewport Guide");
    setContent(guidePage(VIEWPORT_SKETCH));
}
