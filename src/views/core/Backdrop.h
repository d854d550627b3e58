// The decoration of the screens that carry the brand.
#pragma once

class Art;
class QWidget;

/// `content` over the accent's glow, in the form that suits how the device is held.
QWidget* onBackdrop(QWidget* content);
/// A logo whose width is `share` of the stage's shorter side.
QWidget* spanningLogo(const Art& logo, double share);
