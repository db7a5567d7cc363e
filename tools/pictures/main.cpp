// tavorin-pictures PHOTO_DIR SPRITE_DIR
// Writes the place photographs (JPEG) into PHOTO_DIR and the sprites, button
// pictures and icon (PNG) into SPRITE_DIR.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& dir, const QString& name, const char* format) {
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, format, 90)) {
        std::fprintf(stderr, "tavorin-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage photo(QColor sky, QColor ground) {
    QImage image(404, 456, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 404, 420, sky);
    p.fillRect(0, 420, 404, 36, ground);
    return image;
}

QImage sprite(QColor fill, int radius) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(16, 16), radius, radius);
    return image;
}

QImage buttonPicture(QColor colour) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(colour);
    p.drawRoundedRect(3, 3, 18, 18, 4, 4);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavorin-pictures PHOTO_DIR SPRITE_DIR\n");
        return 2;
    }
    const QString photos = QString::fromLocal8Bit(argv[1]);
    const QString sprites = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(photos);
    QDir().mkpath(sprites);
    bool ok = save(photo(QColor(140, 190, 240), QColor(60, 140, 50)), photos, "terre.jpg", "JPG") &&
              save(photo(QColor(0, 0, 0), QColor(130, 130, 130)), photos, "lune.jpg", "JPG") &&
              save(photo(QColor(230, 180, 140), QColor(170, 70, 40)), photos, "mars.jpg", "JPG");
    for (int k = 1; k <= 5; ++k) {
        ok = ok && save(sprite(QColor(90, 90, 160), 6 + 2 * k), sprites,
                        QString("sphere%1.png").arg(k), "PNG");
        ok = ok && save(sprite(QColor(60, 60, 60), 4 + 2 * k), sprites,
                        QString("shadow%1.png").arg(k), "PNG");
    }
    const char* buttons[] = {"open", "save", "copy", "print", "calculator",
                             "course", "help", "close", "info", "tablemenu"};
    for (const char* name : buttons)
        ok = ok && save(buttonPicture(QColor(70, 110, 170)), sprites, QString("%1.png").arg(name), "PNG");
    ok = ok && save(buttonPicture(QColor(0, 0, 200)).scaled(64, 64), sprites, "tavorin.png", "PNG");
    return ok ? 0 : 1;
}
