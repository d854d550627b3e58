#pragma once

/// A model that holds something of the signed-in user which `IClearable::clear` does not drop, or
/// that has no `clear`. Sign-out finds every such model, and calls this in place of `clear`.
class ISessionModel {
public:
    virtual ~ISessionModel() = default;
    /// Ends the model's requests and timers, and forgets the user's patients.
    virtual void endSession() = 0;
};
