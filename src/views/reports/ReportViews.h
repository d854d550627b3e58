// The two layouts of the report screen.
#pragma once

#include "platform/ui/Toggles.h"
#include "views/reports/ReportView.h"

class CalloutButton;
class Label;
class ProgressBar;
template <class T>
class List;

/// Both panels at once, beside the study's key images or series.
class ReportViewMaxi : public ReportView {
public:
    static constexpr Word TYPE{"ReportViewMaxi"};

    ReportViewMaxi();

private:
    struct Seat {
        ReportPanel* panel;
        Label* heading;
        Box* frame;
    };

    Seat makeSeat(ReportPanel* panel);
    QWidget* makeImageAreas();
    void refresh() override;
    void showSeat(const Seat& seat, const QString& role);
    void showImageAreas();

    Seat _main;
    Seat _prior;
    Box* _studyCMoveIndicationGroup = nullptr;
    Box* _imageAreas = nullptr;
    Box* _seriesArea = nullptr;
    Box* _keyImageArea = nullptr;
    Label* _seriesTitle = nullptr;
    Label* _keyImageTitle = nullptr;
    List<SeriesPtr>* _siList = nullptr;
    List<ImagePtr>* _kiList = nullptr;
    ProgressBar* _kiProgressBar = nullptr;
    Label* _kiStatusLabel = nullptr;
};

/// One panel at a time, with the commands in a drop-down menu.
class ReportViewMini : public ReportView {
public:
    static constexpr Word TYPE{"ReportViewMini"};

    ReportViewMini();

    bool menuOpened() const;

private:
    QWidget* makeMenuGroup();
    void refresh() override;

    RadioGroup _panelChoice;
    CalloutButton* _dropDown;
    Button* _keyImages;
    Button* _series;
    Box* _switches;
    Box* _panelStack;
};
