#pragma once

/// A model that can drop what belongs to the signed-in user or to one visit of a screen.
class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void clear() = 0;
};
