// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

// The main window's status line (`info`): explains what the pointer is over.
// Controls with a fixed text carry it as their status tip, which Qt sends up to
// the window; controls whose text depends on the lesson are explained by a
// function; the window's own background has its text. After a copy to the
// clipboard the confirmation stays until the pointer moves on, also over the
// copy button.
class StatusLine : public QObject {
    Q_OBJECT
  public:
    // The status line's text over the window's background, also shown at start.
    static const QString kBackgroundText;
    // The confirmation after a copy to the clipboard.
    static const QString kCopyMessage;

    // Shows its texts in line and watches window.
    StatusLine(QLabel& line, QWidget& window);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // A copy was made: its confirmation, kept over copyButton.
    void showCopied(const QWidget* copyButton);
    // The text of control when the pointer enters it, asked each time.
    void explain(QWidget* control, std::function<QString()> text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // True while the copy confirmation is shown and the pointer has not moved.
    bool keepsCopyMessage() const;
    void showTip(const QString& tip);

    QLabel& line_;
    QWidget& window_;
    QString text_;
    const QWidget* copyButton_ = nullptr;
    QPoint copyPointer_;
    std::vector<std::pair<const QWidget*, std::function<QString()>>> explained_;
};
