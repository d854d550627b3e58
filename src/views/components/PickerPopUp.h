#pragma once

#include "objects/alerts/Alerts.h"

/// A phone picker over the whole stage. It closes with commit when its panel raises
/// `ViewEvent::CLOSE`, and offers no other way out.
class PickerPopUp : public ACPopUp {
protected:
    void hold(const QString& heading, QWidget* panel);
};
