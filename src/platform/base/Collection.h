// An observable list with an optional filter and sort, shared between models and list controls.
#pragma once

#include "platform/base/Observable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// Orders two items: negative, zero or positive.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

/// Compares by character code, without locale rules.
int compareTexts(const QString& first, const QString& second);

/// A comparison of items by one of their texts: `SortKey<StudyPtr>{&StudyInfo::patientName}`.
template <class T>
struct SortKey {
    std::function<QString(const T&)> key;
    bool descending = false;
    Comparison<QString> compareFunction = compareTexts;

    int operator()(const T& first, const T& second) const
    {
        const int order = compareFunction(key(first), key(second));
        return descending ? -order : order;
    }
};

/// What a collection does without knowing its items: which of them it shows, and in what order.
class CollectionBase {
public:
    CollectionBase() = default;
    CollectionBase(const CollectionBase&) = delete;
    CollectionBase& operator=(const CollectionBase&) = delete;
    virtual ~CollectionBase() = default;

    /// The number of items that pass the filter.
    int size() const;
    bool isEmpty() const { return size() == 0; }
    /// Filters and sorts again, after something that the filter or the sort reads has changed.
    void refresh();

    /// Counts the changes, so that a follower can tell which of them it has seen.
    std::uint64_t revision() const { return _revision; }
    /// Whether every change after `revision` has only added items at the end of those shown.
    bool onlyAppendedSince(std::uint64_t revision) const { return _rewritten <= revision; }

    Signal<> changed;

protected:
    virtual int sourceSize() const = 0;
    virtual bool isArranged() const = 0;
    virtual bool admits(int sourceIndex) const = 0;
    virtual int compare(int firstSourceIndex, int secondSourceIndex) const = 0;
    /// Subscribes to an item's fields, if the filter may depend on them.
    virtual Subscription watch(int sourceIndex, std::function<void()> handler) = 0;

    int sourceIndex(int index) const;
    /// Announces an item added at the end of the source.
    void appended();

private:
    std::vector<int> _shown;
    std::vector<Subscription> _watches;
    std::uint64_t _revision = 0;
    std::uint64_t _rewritten = 0;
};

/// Indices and iteration refer to the items shown. Equal items keep the order of the source. An
/// observable item is filtered again as soon as one of its fields changes.
template <class T>
class Collection final : public CollectionBase {
public:
    using Filter = std::function<bool(const T&)>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        const T& operator*() const { return collection->at(index); }
        Iterator& operator++()
        {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {collection, index++}; }
        bool operator==(const Iterator&) const = default;

        const Collection* collection = nullptr;
        int index = 0;
    };

    explicit Collection(std::vector<T> items = {}) : _source(std::move(items)) {}

    /// A view with a filter and sort of its own, which follows the items that `other` shows.
    static std::shared_ptr<Collection> viewOf(std::shared_ptr<Collection> other)
    {
        auto view = std::make_shared<Collection>(other->items());
        view->_following = other->changed.connect(
            [self = view.get()] { self->setSource(self->_viewed->items()); });
        view->_viewed = std::move(other);
        return view;
    }

    const T& at(int index) const { return source(sourceIndex(index)); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    std::vector<T> items() const
    {
        std::vector<T> shown;
        for (const T& item : *this)
            shown.push_back(item);
        return shown;
    }

    /// The index of the first item that matches, or -1.
    template <class Predicate>
    int indexWhere(Predicate matches) const
    {
        for (int index = 0, count = size(); index < count; ++index) {
            if (matches(at(index)))
                return index;
        }
        return -1;
    }

    int indexOf(const T& item) const
    {
        return indexWhere([&](const T& other) { return other == item; });
    }

    bool contains(const T& item) const { return indexOf(item) >= 0; }

    /// Every item, filtered out or not, in the order it was given.
    const std::vector<T>& source() const { return _source; }

    void setSource(std::vector<T> items)
    {
        _source = std::move(items);
        refresh();
    }

    void append(T item)
    {
        _source.push_back(std::move(item));
        appended();
    }

    void insert(int index, T item)
    {
        const int position = index < size() ? sourceIndex(index) : sourceSize();
        _source.insert(_source.begin() + position, std::move(item));
        refresh();
    }

    void removeAt(int index)
    {
        _source.erase(_source.begin() + sourceIndex(index));
        refresh();
    }

    /// Removes the item also when the filter hides it.
    void remove(T item)
    {
        if (std::erase(_source, item) > 0)
            refresh();
    }

    void clear() { setSource({}); }

    void setFilter(Filter filter)
    {
        _filter = std::move(filter);
        refresh();
    }

    void setSort(Comparison<T> sort)
    {
        _sort = std::move(sort);
        refresh();
    }

private:
    const T& source(int index) const { return _source.at(static_cast<std::size_t>(index)); }
    int sourceSize() const override { return static_cast<int>(_source.size()); }
    bool isArranged() const override { return _filter || _sort; }
    bool admits(int index) const override { return !_filter || _filter(source(index)); }

    int compare(int first, int second) const override
    {
        return _sort ? _sort(source(first), source(second)) : 0;
    }

    Subscription watch([[maybe_unused]] int index,
                       [[maybe_unused]] std::function<void()> handler) override
    {
        if constexpr (ObservablePointer<T>) {
            if (_filter && source(index))
                return source(index)->onChange(std::move(handler));
        }
        return {};
    }

    std::vector<T> _source;
    Filter _filter;
    Comparison<T> _sort;
    std::shared_ptr<Collection> _viewed;
    Subscription _following;
};

template <class T>
using CollectionPtr = std::shared_ptr<Collection<T>>;

template <class T>
CollectionPtr<T> makeCollection(std::vector<T> items = {})
{
    return std::make_shared<Collection<T>>(std::move(items));
}
