// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "lesson/LessonFiles.h"
#include "lesson/TextFile.h"
#include "report/Report.h"
#include "ui/Platform.h"

struct ExerciseState;
class Lesson;
class QAction;
class QDialog;
class QMenu;
namespace printing {
class SharedPrinter;
}
class QTextEdit;
class QWidget;

namespace setup {
class UserFolders;
}

namespace exercises {

inline constexpr char16_t kLossTitle[] = u"Abandon des données?";
inline constexpr char16_t kLossText[] = u"Attention: perte des modifications du texte.";
inline constexpr char16_t kUnreadableTitle[] = u"Lecture impossible";
inline constexpr char16_t kUnreadableText[] =
    u"Vérifier:\r\n- le nom du fichier,\r\n- l'état du lecteur.";
inline constexpr char16_t kMissingTitle[] = u"Fichier absent";
inline constexpr char16_t kGettingStartedTitle[] = u"Erreur lors du chargement";
inline constexpr char16_t kGettingStartedText[] =
    u"Fichier introuvable. Revoir l'installation du logiciel.";
inline constexpr char16_t kTextFilter[] = u"Texte au format RTF (*.RTF *.rtf)";
inline constexpr char16_t kWriteErrorTitle[] = u"Erreur d'écriture.";
inline constexpr char16_t kTooLongTitle[] = u"Texte trop long";
inline constexpr char16_t kReservedTitle[] = u"Correction réservée";
inline constexpr char16_t kReservedText[] =
    u"La correction de cet exercice est réservée au professeur\u00A0: il l'ouvre dans "
    u"«\u00A0Tavorin — espace professeur\u00A0».";

}  // namespace exercises

// True when the text may be replaced: asked ("Abandon des données?") only when
// it holds changes that were not saved, and true then only on OK.
bool lossCheck(ui::Platform& platform, QWidget* parent, bool textModified);

// The exercise menu `menu` and what its items do to the main window's
// text area `supertext` and the open exercise: the getting-started
// exercise, the chooser, the correction, and saving, reopening, printing and
// closing the text.
class ExerciseCommands : public QObject {
    Q_OBJECT
  public:
    // The commands act on the lesson's text and open exercise, which
    // textArea shows; their messages and the chooser stand over window, and
    // printer is the program's printer.
    ExerciseCommands(Lesson& lesson, QWidget& window, QTextEdit& textArea, ui::Platform& platform,
                     setup::UserFolders& folders, printing::SharedPrinter& printer,
                     QString programFolder, QObject* parent = nullptr);

    // Sets the two enablings from the state, then pops the menu up just under
    // the button, at its left edge.
    void popUpUnder(QWidget& button);
    void updateEnablings();

    // What the menu's items do, in its order: "Prise en main", the chooser,
    // "Voir la correction", saving, reopening and printing the text, and
    // "Fermer l'exercice".
    void openGettingStarted();
    void chooseExercise();
    void showCorrection();
    void saveText();
    void reopenText();
    void printText();
    void closeExercise();
    // « Compte rendu… »: the pupils' names asked the first time, then the
    // report's preview.
    void showReport();
    // Where the report finds the laboratory's curves, which this side of the
    // program does not see.
    void setLaboratoryCurves(report::FigureSource curves) { laboratoryCurves_ = std::move(curves); }

    // Shows the pupil's text file at path in the text area, as « Retrouver un
    // texte » does; false, and nothing changed, when it cannot be read (said
    // over parent).
    bool openTextFile(const QString& path, QWidget* parent);

    // The chooser's "open": loads the statement of the exercise file at path
    // and applies its set-up. False when the exercise file or its statement
    // cannot be read (the message is shown over parent, nothing is loaded).
    bool openExercise(const QString& path, bool corrected, QWidget* parent);

    // Opens again the exercise a pupil's set-up file was saved in, without its
    // starting set-up: the file's pendulum and table are the pupil's work. Its
    // aids are those the file keeps. Over the pupil's text given back beside
    // the file (textShown), or else over the exercise's statement when the
    // text area may be replaced; an exercise found nowhere comes back by name,
    // with its aids, only over the pupil's text.
    void resumeExercise(const SavedSetup& saved, bool textShown, QWidget* parent);

    ui::Platform& platform() const { return platform_; }
    ExerciseState& state() const;
    const QString& programFolder() const { return programFolder_; }

  signals:
    // An exercise or its correction (source) names a set-up file: the window
    // applies it to the pendulum and the table, reporting a failure over parent.
    void setupFileChosen(const QString& path, QWidget* parent, lesson::SetupSource source);
    // The exercise was closed: the text area shows the presentation again.
    void exerciseClosed();

  private:
    // The menu (optionexo, a child of the window) and its items, each under its
    // designer name.
    QMenu* menu = nullptr;
    QAction* gettingStartedItem = nullptr;
    QAction* openExerciseItem = nullptr;
    QAction* correctionItem = nullptr;
    QAction* saveTextItem = nullptr;
    QAction* reopenTextItem = nullptr;
    QAction* printTextItem = nullptr;
    QAction* closeItem = nullptr;
    // « Compte rendu… » (Ctrl+R, from anywhere in the window).
    QAction* reportItem = nullptr;

    // Loads a rich-text file into the text area; on failure the text is
    // unchanged, and a text too long for the area is said over parent (the
    // caller says why another one could not be read).
    lesson::TextReadStatus loadText(const QString& path, QWidget* parent);
    void setPath(const QString& path);
    void showMissing(QWidget* parent, const QString& path);
    void error(QWidget* parent, const char16_t* title, const QString& text);
    // The pupil may replace the text: asked only when it holds unsaved changes.
    bool mayReplaceText();

    Lesson& lesson_;
    QWidget& window_;
    QTextEdit& textArea_;
    ui::Platform& platform_;
    setup::UserFolders& folders_;
    printing::SharedPrinter& printer_;
    const QString programFolder_;
    report::FigureSource laboratoryCurves_;
};
