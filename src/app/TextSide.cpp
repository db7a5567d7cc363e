// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextSide.h"

#include <QAbstractTextDocumentLayout>
#include <QIcon>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include "app/Presentation.h"
#include "exercises/ExerciseCommands.h"
#include "lesson/Lesson.h"

// The three controls are the window's children, named and set up here without geometry. The window
// places them and then calls layTabOverField().
TextSide::TextSide(Lesson& lesson, QWidget& window) : QObject(&window), lesson_(lesson) {
    field_ = new QLineEdit(&window);
    field_->setObjectName(QStringLiteral("fich"));
    field_->setReadOnly(true);
    field_->setAccessibleName(QStringLiteral("Fichier ouvert"));
    tab_ = new QToolButton(&window);
    tab_->setObjectName(QStringLiteral("BTEXO"));
    tab_->setIcon(QIcon(QStringLiteral(":/pictures/exercices.png")));
    tab_->setIconSize(QSize(97, 19));
    tab_->setToolTip(QStringLiteral("Exercices"));
    tab_->setAccessibleName(tab_->toolTip());
    tab_->setStatusTip(
        QStringLiteral("Ouvrir un énoncé d'exercice, enregistrer le texte, obtenir la "
                       "correction, imprimer ou fermer."));
    tab_->setAutoRaise(true);
    tab_->setCursor(Qt::PointingHandCursor);
    tab_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    area_ = new QTextEdit(&window);
    area_->setObjectName(QStringLiteral("supertext"));
    area_->setAcceptRichText(true);
    area_->setAccessibleName(QStringLiteral("Texte"));
    // The area shows and edits the lesson's text, laid out as its own would be.
    QTextDocument& text = lesson_.text();
    area_->setDocument(&text);
    text.setDefaultFont(area_->font());
    text.documentLayout()->setPaintDevice(area_->viewport());
    // Every change of the text, typed or set by code, reaches the lesson unless signals are
    // blocked, as writePresentation() does.
    connect(area_, &QTextEdit::textChanged, &lesson_, &Lesson::noteTextEdited);
    // The cursor goes to the end so that a long path shows its last part, the file's name. The
    // whole path goes in the tooltip.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& shown) {
        field_->setCursorPosition(static_cast<int>(shown.size()));
        field_->setToolTip(shown);
    });
    // Setting the field's text sets off the handler above, which shows the path's end.
    connect(&lesson_, &Lesson::exerciseChanged, this,
            [this] { field_->setText(lesson_.exercisePath()); });
}

void TextSide::useExerciseCommands(ExerciseCommands& exercises) {
    // Closing an exercise brings the read-only presentation back into the area.
    connect(&exercises, &ExerciseCommands::exerciseClosed, this, &TextSide::writePresentation);
    connect(tab_, &QToolButton::clicked, &exercises,
            [this, &exercises] { exercises.popUpUnder(*tab_); });
}

TextSide::~TextSide() {
    // The lesson's text outlives the area.
    area_->setDocument(nullptr);
}

// The margin is two pixels more than the tab's width, so the text begins just right of it. The
// tab's width must be final by then, hence this runs only once the controls are placed.
void TextSide::layTabOverField() {
    tab_->raise();
    field_->setTextMargins(tab_->width() + 2, 0, 0, 0);
}

void TextSide::writePresentation() {
    // Read-only so the presentation is not typed over. It is hidden while it is filled and put
    // back at its start, so it appears complete and scrolled to the top.
    area_->setReadOnly(true);
    area_->hide();
    {
        // Filling the area is not a change made by the user.
        QSignalBlocker block(area_);
        fillPresentation(*area_->document());
    }
    QTextCursor cursor(area_->document());
    cursor.setPosition(0);
    area_->setTextCursor(cursor);
    area_->show();
}

// With no exercise open (an empty path), the area stays read-only.
void TextSide::showRecoveredWork() {
    if (!lesson_.exercisePath().isEmpty())
        area_->setReadOnly(false);
}
