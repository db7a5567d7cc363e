// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real, tiny file system (tmpfs) mounted on a scratch folder, to see what a
// save does when the disk is full. Mounting needs root; where it cannot be done,
// `reason()` says why and the test is skipped.
class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes) {
        if (geteuid() != 0) {
            reason_ = QStringLiteral("mounting a small disk needs root");
            return;
        }
        if (!folder_.isValid() ||
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                               folder_.path()}) != 0) {
            reason_ = QStringLiteral("this machine cannot mount a tmpfs");
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& reason() const { return reason_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Fills whatever room is left with one file, so that the next write fails.
    void fill() const {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }

  private:
    QTemporaryDir folder_;
    QString reason_;
    bool mounted_ = false;
};
