// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QTimer>
#include <cstdio>

// For the pupils' programs that the recovery tests kill: says « ready » on the
// standard output once the recovery copy at path is written, which comes a
// few seconds after the last change, as in a lesson.
class CopyWatch {
  public:
    explicit CopyWatch(QString path) : path_(std::move(path)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QFileInfo::exists(path_)) {
                std::puts("ready");
                std::fflush(stdout);
                poll_.stop();
            }
        });
        poll_.start(50);
    }

  private:
    QString path_;
    QTimer poll_;
};
