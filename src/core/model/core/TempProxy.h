#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"

#include <map>
#include <memory>

/// The name of an entry of the TempProxy, together with the record kept under it. Whoever owns the
/// record declares the key beside it, usually with the TYPE of a screen as its name.
template <class State>
struct TempKey {
    Word name;
};

struct EditGroupViewData;
struct MyGroupViewData;
struct MyPatientsViewData;
struct SimpleSearchViewData;

/// The keys that several screens share.
namespace TempDataField {
inline constexpr TempKey<MyPatientsViewData> MY_PATIENTS_VIEW_DATA{Word{"myPatientsViewData"}};
inline constexpr TempKey<MyGroupViewData> MY_GROUP_VIEW_DATA{Word{"myGroupViewData"}};
inline constexpr TempKey<EditGroupViewData> EDIT_GROUP_VIEW_DATA{Word{"editGroupViewData"}};
inline constexpr TempKey<SimpleSearchViewData> SIMPLE_SEARCH_VIEW_DATA{
    Word{"simpleSearchViewData"}};
} // namespace TempDataField

/// Keeps the state of screens between visits, and what an opener hands over, until sign-out.
class TempProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"TempProxy"};

    TempProxy() : Proxy(NAME) {}

    /// The record under the key, a new one if there was none. Sign-out destroys it, so do not keep
    /// the reference.
    template <class State>
    State& getProperty(TempKey<State> key)
    {
        Entry& entry = _entries[key.name];
        if (!entry.state)
            entry = {std::make_shared<State>(), &typeid(State)};
        if (*entry.type != typeid(State))
            throw std::logic_error("Two kinds of record share a key");
        return *static_cast<State*>(entry.state.get());
    }

    template <class State>
    void setProperty(TempKey<State> key, std::type_identity_t<State> state = {})
    {
        getProperty(key) = std::move(state);
    }

    void removeProperty(Word name) { _entries.erase(name); }
    void clear() override { _entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<void> state;
        const std::type_info* type = nullptr;
    };

    std::map<QString, Entry> _entries;
};
