#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

// A reading that changes at every tick, such as the stopwatch or the angle: a
// white box with a grey one-pixel border and its text centred, looking exactly
// as a label with that style sheet. A new text is shaped once, into a static
// text, and repaints the box alone; nothing is laid out again and no style
// sheet is consulted, which a QLabel would do at every change.
class ReadoutLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void prepare();

    QString text_;
    QStaticText shaped_;
};
