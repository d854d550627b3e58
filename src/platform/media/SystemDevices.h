// The machine's own devices, through Qt Multimedia.
#pragma once

#include "platform/media/MediaDevices.h"

class SystemDevices : public MediaDevices {
public:
    std::shared_ptr<Camera> openCamera() override;
    std::shared_ptr<Microphone> openMicrophone() override;
    std::unique_ptr<Speaker> openSpeaker(Speaker::Source source) override;
};
