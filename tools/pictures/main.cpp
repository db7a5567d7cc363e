// SPDX-License-Identifier: GPL-3.0-or-later
// tavorin-pictures PHOTO_DIR SPRITE_DIR [ICON_THEME_DIR]
// Writes the place photographs (JPEG) into PHOTO_DIR and the sprites, button
// pictures and icon (PNG) into SPRITE_DIR; with ICON_THEME_DIR, also the
// program's icon at the desktop's usual sizes, as ICON_THEME_DIR/NxN/apps/tavorin.png.
#include "Icons.h"
#include "Landscape.h"
#include "Sprites.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Reports a failed write on stderr and returns false rather than stopping, so the caller can go on
// with the remaining files.
bool save(const QImage& image, const QString& dir, const QString& name, const char* format) {
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, format, 95)) {
        std::fprintf(stderr, "tavorin-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2, apart from the 1 used when a file fails.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tavorin-pictures PHOTO_DIR SPRITE_DIR [ICON_THEME_DIR]\n");
        return 2;
    }
    const QString photos = QString::fromLocal8Bit(argv[1]);
    const QString sprites = QString::fromLocal8Bit(argv[2]);
    // The mkpath result is ignored; a directory that cannot be made shows up as failed saves.
    QDir().mkpath(photos);
    QDir().mkpath(sprites);
    // save is called before && ok so that one failure does not short-circuit the remaining writes.
    bool ok = save(pictures::terre(), photos, "terre.jpg", "JPG");
    ok = save(pictures::lune(), photos, "lune.jpg", "JPG") && ok;
    ok = save(pictures::mars(), photos, "mars.jpg", "JPG") && ok;
    ok = save(pictures::planeteX(), photos, "planete-x.jpg", "JPG") && ok;
    for (int k = 1; k <= 5; ++k) {
        ok = save(pictures::sphere(k), sprites, QString("sphere%1.png").arg(k), "PNG") && ok;
        ok = save(pictures::shadow(k), sprites, QString("shadow%1.png").arg(k), "PNG") && ok;
    }
    // Both generators return name and picture pairs; each name is used as the file name.
    for (const auto& family : {pictures::buttonPictures(), pictures::tabsAndIcon()})
        for (const auto& [name, image] : family)
            ok = save(image, sprites, name, "PNG") && ok;
    if (argc == 4) {
        // Each size gets its own NxN/apps directory, created on demand.
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString dir =
                QDir(QString::fromLocal8Bit(argv[3])).filePath(QString("%1x%1/apps").arg(size));
            QDir().mkpath(dir);
            ok = save(pictures::windowIcon(size), dir, "tavorin.png", "PNG") && ok;
        }
    }
    return ok ? 0 : 1;
}
