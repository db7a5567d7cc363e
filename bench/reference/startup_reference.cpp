// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up reference of scripts/measure-startup.sh: a plain Qt window of
// the program's size showing what its first screen shows at least, a table
// view and a picture, none of the program's code. It quits once its first
// frame is painted, as the program does when asked, so that both are timed
// from exec to their first frame.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include "ui/FirstFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    auto* layout = new QHBoxLayout(&window);
    QPixmap picture(404, 456);
    picture.fill(Qt::darkCyan);
    auto* label = new QLabel;
    label->setPixmap(picture);
    layout->addWidget(label);
    QStandardItemModel model(100, 5);
    auto* table = new QTableView;
    table->setModel(&model);
    layout->addWidget(table);
    new ui::QuitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
