#pragma once

#include "platform/media/MediaStream.h"

/// One participant's sound or video, relayed by the media server.
class Stream : public MediaStream {
public:
    using MediaStream::MediaStream;

    /// The participant's id; for the user's own streams, their full name.
    QString id;
    /// The full name of a played video stream.
    QString name;
};
