// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTreeView;

// The directory tree and the list of the set-up files ("*.P07") of the chosen
// directory, side by side under their captions. It starts at the process's
// current directory.
class FileBrowser : public QWidget {
    Q_OBJECT
  public:
    FileBrowser(const QString& directoryCaption, const QString& filesCaption,
                QWidget* parent = nullptr);

    // The directory whose files the list shows.
    QString directory() const { return directory_; }
    void setDirectory(const QString& wanted);
    // The files the list shows, "*.P07" unless told otherwise; the case of the
    // letters does not count.
    void setFilePattern(const QString& pattern);
    // Makes the first file the current one and gives the list the focus;
    // nothing when the list is empty.
    void focusFirstFile();
    // Return or Enter in the file list says fileEntered() instead of reaching
    // the window's default button.
    void setEnterChoosesFile(bool on) { enterChoosesFile_ = on; }

  signals:
    void directoryChanged(const QString& path);
    void fileClicked(const QString& name);
    void fileDoubleClicked(const QString& name);
    // The current file changed, with the mouse or the keyboard.
    void currentFileChanged(const QString& name);
    void fileEntered();

  protected:
    void showEvent(QShowEvent* event) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Controls, each under its object name.
    QTreeView* folderTree = nullptr;
    QListWidget* fileList = nullptr;

    void fillFileList();
    void scrollToDirectory();
    // Set until the user moves about the tree: until then the tree keeps the
    // chosen directory in view while the model reads folders in the background.
    bool pendingScroll_ = true;
    bool enterChoosesFile_ = false;

    QFileSystemModel* model_ = nullptr;
    QString directory_;
    QString pattern_;
};
