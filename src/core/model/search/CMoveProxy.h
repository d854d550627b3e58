// The queue of the moves that are under way apart from any search screen. Each is announced twice:
// as "loading", then as "complete" or "error". Moves outlive sign-out.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/search/CMoveData.h"
#include "services/net/SimpleDataLoader.h"

#include <list>

class ICMoveProxy {
public:
    virtual ~ICMoveProxy() = default;

    // The status of the first queued move that holds such a study. A move that has ended is gone.
    virtual std::optional<Status> getStatus(const QString& studyInstanceUid) const = 0;
    virtual std::optional<Status> getStatusByAccNum(const QString& accessionNumber) const = 0;

    // These throw std::invalid_argument for an empty argument.
    virtual void moveStudiesByUID(const StudyList& studies, const QString& cFindCache) = 0;
    virtual void moveStudiesByAccPID(const StudyList& studies) = 0;
};

struct CMoveInitOptions {
    QString cMoveURL;
};

struct CMoveQueueItem : CMoveData {
    explicit CMoveQueueItem(CMoveInstruction move) : CMoveData{std::move(move), {}} {}

    SimpleDataLoader loader;
};

class CMoveProxy : public Proxy, public ICMoveProxy {
public:
    static constexpr Word NAME{"CMoveProxy"};

    explicit CMoveProxy(CMoveInitOptions options) : Proxy(NAME), _options(std::move(options)) {}

    std::optional<Status> getStatus(const QString& studyInstanceUid) const override;
    std::optional<Status> getStatusByAccNum(const QString& accessionNumber) const override;
    void moveStudiesByUID(const StudyList& studies, const QString& cFindCache) override;
    void moveStudiesByAccPID(const StudyList& studies) override;

protected:
    void onRemove() override;

private:
    using ItemPtr = std::shared_ptr<CMoveQueueItem>;

    std::optional<Status> findStatus(const std::function<bool(const StudyInfo&)>& matches) const;
    void start(const CMoveInstruction& move, const QString& variable, const QString& value);
    void setStatus(CMoveQueueItem& item, const Status& status);
    void finish(CMoveQueueItem& item, const Status& status);

    CMoveInitOptions _options;
    std::list<ItemPtr> _queue;
};
