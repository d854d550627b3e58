#pragma once

#include "records/Fwd.h"
#include "records/display/IOEvent.h"

/// The three slices whose reference lines the other panels draw: the first and the last loaded
/// image of the active panel's series, and the one it shows.
struct RLData : IOEventSource {
    explicit RLData(ImagePtr first = {}, ImagePtr middle = {}, ImagePtr last = {})
        : _first(std::move(first)), _middle(std::move(middle)), _last(std::move(last))
    {
    }

    const ImagePtr& firstSlice() const { return _first; }
    const ImagePtr& middleSlice() const { return _middle; }
    const ImagePtr& lastSlice() const { return _last; }

    void setFirstSlice(const ImagePtr& to) { change(_first, to, IOEvent::FIRST_SLICE_CHANGED); }
    void setMiddleSlice(const ImagePtr& to) { change(_middle, to, IOEvent::MIDDLE_SLICE_CHANGED); }
    void setLastSlice(const ImagePtr& to) { change(_last, to, IOEvent::LAST_SLICE_CHANGED); }

    bool operator==(const RLData& other) const
    {
        return _first == other._first && _middle == other._middle && _last == other._last;
    }

private:
    ImagePtr _first;
    ImagePtr _middle;
    ImagePtr _last;
};
