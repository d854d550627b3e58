// The receiving side of a conference. Nothing is queued: what a viewer cannot show yet, it asks for
// again once it has been loaded.
#pragma once

#include "platform/bus/Command.h"
#include "records/Fwd.h"
#include "records/library/DICOMDataCommandInfo.h"

class AmfValue;

/// Applies one message. A value of the wrong type, or an impossible one, skips only its own key.
class NewMessagePostedCommand : public Command {
public:
    void execute(const SyncMessage& message);

protected:
    // What the presenter shows, applied to panel "0".
    static void processStudyData(const AmfValue& record);
    static void processSeriesData(const AmfValue& record);
    static void processImageData(const AmfValue& record);
    static void processActiveToolsData(const QString& text);
    static void processXYShiftData(const QString& text);
    static void processZoomData(double zoom);
    static void processWLData(const QString& text);
    static void processRotationData(double degrees);
    static void processFlipValue(const QString& text);
    static void processRulerData(const QString& text);

    // What any participant says about itself.
    static void processCursorEnabledData(const AmfValue& value, UserNetInfo& sender);
    static void processCursorAllowedData(const AmfValue& value, UserNetInfo& sender);
    static void processCursorPositionData(const AmfValue& value, UserNetInfo& sender);
    static void processScreenOrientationData(const AmfValue& value, UserNetInfo& sender);

private:
    static void follow(const SyncMessage& message);
    static void followPlay(const SyncMessage& message);
};

/// Reloads a study list that is missing, and warns about a study that a complete one lacks.
class FindAndSelectStudyCommand : public Command {
public:
    void execute(const FindDICOMDataCommandInfo& info);
};

class FindAndSelectSeriesCommand : public Command {
public:
    void execute(const FindDICOMDataCommandInfo& info);
};

/// Starts loading the image's series if need be.
class FindAndSelectImagesCommand : public Command {
public:
    void execute(const FindDICOMDataCommandInfo& info);
};
