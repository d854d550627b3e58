#pragma once

#include <QApplication>

/// Qt's application object, set up so that one unit is one device pixel and no exception leaves an
/// event handler.
class Application : public QApplication {
public:
    Application();

    bool notify(QObject* receiver, QEvent* event) override;
};
