// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class ExerciseCommands;
class FileBrowser;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

// The exercise chooser: it covers the main window, lists the exercise files of
// a folder, previews the one selected (title, topics, difficulty, corrected or
// not) and opens it.
class ExerciseChooserWindow : public QDialog {
    Q_OBJECT
  public:
    ExerciseChooserWindow(ExerciseCommands& commands, QWidget& mainWindow);

    // A file of the list was selected: it becomes the chosen exercise, its
    // folder the exercise folder and the current directory; then the preview.
    void previewFile(const QString& name);
    // Shows what the chosen exercise file holds.
    void showPreview();
    // Opens the chosen exercise and closes the window, unless it fails.
    void openChosenExercise();

    static const QString kCorrected;
    static const QString kNotCorrected;

    // Which marks are lit (for tests and the accessible names).
    bool markLit(int k) const { return lit_[size_t(k)]; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Controls, each under its object name.
    QWidget* titleBand = nullptr;
    FileBrowser* browser = nullptr;
    QLineEdit* fileNameField = nullptr;
    QLabel* exerciseTitle = nullptr;
    QLabel* selectPrompt = nullptr;
    QLabel* topicsCaption = nullptr;
    QTextEdit* topics = nullptr;
    QLabel* difficultyCaption = nullptr;
    std::array<QLabel*, 3> marks{};
    QLabel* correctedCaption = nullptr;  // the caption, drawn with its shadow
    QToolButton* openButton = nullptr;
    QToolButton* closeButton = nullptr;
    QLabel* waitingNotice = nullptr;

    void setMark(int k, bool lit);
    void setCorrectedCaption(const QString& text);

    ExerciseCommands& commands_;
    QWidget& mainWindow_;
    std::array<bool, 3> lit_{};
};
