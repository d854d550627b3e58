// The changes that the orientation letters and the reference lines follow.
#pragma once

#include "platform/ui/Events.h"

namespace IOEvent {
inline constexpr Event<> PATIENT_ORIENTATION_CHANGED{"ioEvent_patientOrientationChanged"};
inline constexpr Event<> TRANSFORM_ROTATION_CHANGED{"ioEvent_transformRotationChanged"};
inline constexpr Event<> TRANSFORM_FLIP_CHANGED{"ioEvent_transformFlipChanged"};
inline constexpr Event<> REFERENCE_LINES_CHANGED{"ioEvent_referenceLinesChanged"};
inline constexpr Event<> FIRST_SLICE_CHANGED{"ioEvent_firstSliceChanged"};
inline constexpr Event<> MIDDLE_SLICE_CHANGED{"ioEvent_middleSliceChanged"};
inline constexpr Event<> LAST_SLICE_CHANGED{"ioEvent_lastSliceChanged"};
} // namespace IOEvent

/// The base of what raises an IOEvent.
class IOEventSource {
public:
    Subscription listen(Event<> event, std::function<void()> handler)
    {
        return _dispatcher.listen(event.type, Dispatcher::erase<NoBody>(std::move(handler)));
    }

protected:
    void raise(Event<> event) const
    {
        const NoBody nothing;
        _dispatcher.dispatch(event.type, &nothing, {});
    }

    /// Stores a value that differs and raises the event.
    template <class T>
    void change(T& field, const T& value, Event<> event)
    {
        if (field == value)
            return;
        field = value;
        raise(event);
    }

private:
    Dispatcher _dispatcher;
};
