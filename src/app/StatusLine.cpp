// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWidget>

// Stored with "\r\n". setText shows "\n" in the label but keeps this form in text_, so comparisons
// with the constants still match.
const QString StatusLine::kBackgroundText = QStringLiteral(
    "Vous pouvez modifier les paramètres,\r\nouvrir une configuration ou un exercice");
const QString StatusLine::kCopyMessage = QStringLiteral(
    "L'image est copiée: vous pouvez la retrouver depuis toute application Windows (coller)");

StatusLine::StatusLine(QLabel& line, QWidget& window)
    : QObject(&window), line_(line), window_(window) {
    // Mouse tracking lets the window see pointer moves over its background with no button held.
    window_.setMouseTracking(true);
    window_.installEventFilter(this);
}

void StatusLine::setText(const QString& text) {
    text_ = text;
    QString shown = text;
    line_.setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void StatusLine::showCopied(const QWidget* copyButton) {
    copyButton_ = copyButton;
    // The pointer position at the moment of the copy; keepsCopyMessage compares against it.
    copyPointer_ = QCursor::pos();
    setText(kCopyMessage);
}

void StatusLine::explain(QWidget* control, std::function<QString()> text) {
    explained_.emplace_back(control, std::move(text));
    // Filtering the control itself catches its Enter and MouseMove events.
    control->installEventFilter(this);
}

// The copy confirmation stays until the pointer moves: closing the copy menu
// sends an Enter to the control under the item chosen, which is no move of the
// user's.
bool StatusLine::keepsCopyMessage() const {
    // Exact equality: a move of a single pixel ends the hold on the confirmation.
    return text_ == kCopyMessage && QCursor::pos() == copyPointer_;
}

void StatusLine::showTip(const QString& tip) {
    // Leaving a control or a menu sends an empty tip: the text stays.
    if (tip.isEmpty() || tip == text_ || keepsCopyMessage())
        return;
    // Even after the pointer has moved, the copy button's own tip does not replace the
    // confirmation.
    if (text_ == kCopyMessage && copyButton_ != nullptr && tip == copyButton_->statusTip())
        return;
    setText(tip);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_) {
        if (type == QEvent::StatusTip) {
            showTip(static_cast<QStatusTipEvent*>(event)->tip());
            // Returning true stops any further handling of the tip, so only the status line shows
            // it.
            return true;
        }
        // A null childAt means the pointer is over the bare window, which shows the background
        // text.
        if (type == QEvent::MouseMove &&
            window_.childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr &&
            !keepsCopyMessage() && text_ != kBackgroundText)
            setText(kBackgroundText);
        return false;
    }
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        // The function is called on every Enter and move over a listed control, so a text that
        // depends on the lesson stays current. The label is set only when the text changes.
        for (const auto& [control, text] : explained_) {
            if (control == watched && !keepsCopyMessage()) {
                const QString shown = text();
                if (shown != text_)
                    setText(shown);
            }
        }
    }
    return false;
}
