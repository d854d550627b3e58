// The screen on which the reader picks another study of the patient, whose report is then shown
// with the current one. Its data is the current report's `ReportViewPtr`.
#pragma once

#include "platform/base/Collection.h"
#include "records/library/StudyInfo.h"
#include "views/core/TypedView.h"
#include "views/renderers/LIRenderer.h"

template <class T>
class List;

class IPriorListView {
public:
    virtual ~IPriorListView() = default;

    virtual CollectionPtr<StudyPtr> priorList() const = 0;
    virtual void setPriorList(CollectionPtr<StudyPtr> priors) = 0;
    /// A `QRProxyState`.
    virtual QString priorListStatus() const = 0;
    /// Set the list first. The status that is current already changes nothing, not even the text.
    virtual void setPriorListStatus(const QString& status, const QString& text) = 0;
};

class PriorReportListRenderer : public ItemRenderer<StudyPtr, FadedLIRenderer> {
public:
    PriorReportListRenderer();

    void showItem() override;

protected:
    virtual QString accessionNumber() const { return item()->accessionNumber; }

private:
    std::optional<QColor> defineBackgroundColor() const override;
    int bottomGap() const override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;

    Label* _label;
};

class PriorReportListRendererDemo : public PriorReportListRenderer {
    QString accessionNumber() const override;
};

class SelectPriorReportViewMaxi : public TypedView, public IPriorListView, public IDemoView {
public:
    static constexpr Word TYPE{"SelectPriorReportViewMaxi"};

    explicit SelectPriorReportViewMaxi(Word type = TYPE);

    CollectionPtr<StudyPtr> priorList() const override;
    void setPriorList(CollectionPtr<StudyPtr> priors) override;
    QString priorListStatus() const override { return _status; }
    void setPriorListStatus(const QString& status, const QString& text) override;
    bool isDemo() const override { return _isDemo; }
    void setDemo(bool demo) override;

private:
    void updatePriorListStatus(const QString& text);

    QString _status;
    bool _isDemo = false;
    List<StudyPtr>* _priorListCmp;
    Label* _priorListInformationLabel;
    Box* _listGroup;
    Box* _priorListLoadingGroup;
    Box* _priorListInfoGroup;
    Box* _panels;
};

class SelectPriorReportViewMini : public SelectPriorReportViewMaxi {
public:
    static constexpr Word TYPE{"SelectPriorReportViewMini"};

    SelectPriorReportViewMini() : SelectPriorReportViewMaxi(TYPE) {}
};
