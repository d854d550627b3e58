#pragma once

#include "platform/base/Timer.h"
#include "platform/bus/Proxy.h"

/// Cine play: steps every panel through the loaded images of its series.
class PlayingProxy : public Proxy {
public:
    static constexpr Word NAME{"PlayingProxy"};
    /// The delay between two images at factor 1, in milliseconds.
    static constexpr int MIN_PLAY_SPEED = 2000;

    PlayingProxy() : Proxy(NAME) {}

    bool isPlaying() const { return _timer.isRunning(); }
    void play();
    void stop();

    /// Larger is faster; at least 1.
    int factor() const { return _factor; }
    void setFactor(double factor);

private:
    void startTimer();
    void tellPanels() const;
    static void tick();

    Timer _timer;
    int _factor = 20;
};
