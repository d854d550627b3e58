/*
 * Lays content over a picture that is swapped with the orientation, and sizes a logo to the stage.
 */
#include "views/core/Backdrop.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "skins/SignInArt.h"

QWidget* onBackdrop(QWidget* content)
{
    auto* picture = new Picture(BACKDROP_PORTRAIT, Picture::Stretch);
    onOrientation(picture, [picture](bool portrait) {
        picture->setArt(portrait ? BACKDROP_PORTRAIT : BACKDROP_LANDSCAPE);
    });
    return stack({cell(picture).shrink().align(Align::Fill, Align::Fill), content});
}

QWidget* spanningLogo(const Art& logo, double share)
{
    const QSize stage = Stage::currentSize();
    // On a stage of 800 x 1200 with share 0.5, a logo 200 wide gets 800 * 0.5 / 200 = 2 and
    // becomes 400 wide.
    const double factor =
        std::min(stage.width(), stage.height()) * share / logo.designSize().width();
    auto* picture = new Picture(logo, Picture::Fit);
    picture->setObjectName("topLogoImage");
    picture->setFixedSize(logo.designSize() * factor);
    return picture;
}
