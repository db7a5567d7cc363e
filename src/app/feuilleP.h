#pragma once

#include <QWidget>

#include "ui/Platform.h"

// The main window: owns the program-wide state and opens every other window.
class feuilleP : public QWidget {
    Q_OBJECT
public:
    explicit feuilleP(ui::Platform& platform, QWidget* parent = nullptr);

private:
    ui::Platform& platform_;
};
