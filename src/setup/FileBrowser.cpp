// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/FileBrowser.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTreeView>

#include "setup/SaveName.h"

// Builds a file-system model that lists only folders and drives, a tree that shows only their
// names beside a list of the matching files, and the links between them. The file pattern starts
// as "*" followed by kExtension, for instance "*.P07". The last step shows the process's current
// directory, so directoryChanged is already emitted once inside the constructor, before any caller
// can connect to it.
FileBrowser::FileBrowser(const QString& directoryCaption, const QString& filesCaption,
                         QWidget* parent)
    : QWidget(parent), pattern_(u'*' + QString::fromUtf16(setup::kExtension)) {
    model_ = new QFileSystemModel(this);
    // Files are left out of the tree; the list beside it shows them, filtered by pattern_.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());

    folderTree = new QTreeView(this);
    folderTree->setObjectName(QStringLiteral("Dir1"));
    folderTree->setAccessibleName(directoryCaption);
    folderTree->setModel(model_);
    folderTree->setHeaderHidden(true);
    // Every column after the first is hidden, so the tree shows names only.
    for (int column = 1; column < model_->columnCount(); ++column)
        folderTree->hideColumn(column);

    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("File1"));
    fileList->setAccessibleName(filesCaption);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(directoryCaption, this), 0, 0);
    layout->addWidget(new QLabel(filesCaption, this), 0, 1);
    layout->addWidget(folderTree, 1, 0);
    layout->addWidget(fileList, 1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);

    // Moving the current folder with the mouse or the keys changes the directory. When
    // setDirectory itself moves the tree, this fires again with the same path, and the equality
    // test there ends it.
    connect(folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { setDirectory(model_->filePath(current)); });
    connect(folderTree, &QTreeView::activated, this, [this](const QModelIndex& index) {
        folderTree->expand(index);
        setDirectory(model_->filePath(index));
    });
    // The model reads directories in the background: bring the chosen one back
    // into view as the rows above it arrive.
    connect(model_, &QFileSystemModel::directoryLoaded, this, &FileBrowser::scrollToDirectory);
    connect(model_, &QFileSystemModel::layoutChanged, this, &FileBrowser::scrollToDirectory);
    // The viewport receives the mouse and wheel events and the tree receives the keys. Both are
    // watched so that any move by the user ends pendingScroll_.
    folderTree->viewport()->installEventFilter(this);
    folderTree->installEventFilter(this);
    connect(fileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
    connect(fileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileDoubleClicked(item->text()); });
    // The list sends a null item when fillFileList clears it, and no signal is emitted for it.
    connect(fileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr)
            emit currentFileChanged(item->text());
    });
    fileList->installEventFilter(this);

    setDirectory(QDir::currentPath());
}

// The path is made absolute and cleaned, so "/home/u/../v/" becomes "/home/v". An empty path or
// the current directory changes nothing and emits nothing.
void FileBrowser::setDirectory(const QString& wanted) {
    if (wanted.isEmpty())
        return;
    const QString path = QDir::cleanPath(QDir(wanted).absolutePath());
    if (path == directory_)
        return;
    directory_ = path;
    // Each new directory turns automatic scrolling back on until the user moves about the tree.
    pendingScroll_ = true;
    const QModelIndex index = model_->index(path);
    // When the path has no index in the model, the tree stays where it is, but the list and the
    // signal still follow the path. The second test skips the move when the tree already stands on
    // that folder.
    if (index.isValid() && folderTree->currentIndex() != index) {
        // Every ancestor is expanded so that the row can be reached and scrolled to.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            folderTree->expand(up);
        folderTree->setCurrentIndex(index);
        folderTree->scrollTo(index);
    }
    fillFileList();
    emit directoryChanged(directory_);
}

void FileBrowser::setFilePattern(const QString& pattern) {
    pattern_ = pattern;
    fillFileList();
}

void FileBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a view with its final size can centre the directory.
    pendingScroll_ = true;
    // The zero timer runs after the layout has given the view its final size.
    QTimer::singleShot(0, this, &FileBrowser::scrollToDirectory);
}

// Runs on every directoryLoaded and layoutChanged signal and after each show, for as long as
// pendingScroll_ holds.
void FileBrowser::scrollToDirectory() {
    if (!pendingScroll_)
        return;
    // Expanding a folder whose rows have not arrived yet does not open it for
    // good, and the model sorts its rows later: open the whole chain again and
    // scroll once the rows are laid out, until the directory is in view.
    const QModelIndex index = folderTree->currentIndex();
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        folderTree->expand(up);
    // The persistent index follows the row when the model sorts it, and it becomes invalid if the
    // row is removed. With folderTree as the context, the call is dropped if the tree is deleted
    // first.
    QTimer::singleShot(0, folderTree, [this, index = QPersistentModelIndex(index)] {
        if (!index.isValid())
            return;
        folderTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    });
}

void FileBrowser::focusFirstFile() {
    if (fileList->count() > 0) {
        fileList->setCurrentRow(0);
        fileList->setFocus();
    }
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fileList) {
        // When enterChoosesFile_ is off, Return and Enter pass on to the list and the dialog.
        if (enterChoosesFile_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit fileEntered();
                // Returning true consumes the key, so it never reaches the default button.
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    // A press, wheel turn or key in the tree stops the automatic scrolling until the next
    // setDirectory or show.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            pendingScroll_ = false;
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// The list is cleared and refilled from the disk each time, sorted by name without regard to case.
void FileBrowser::fillFileList() {
    fileList->clear();
    // No case-sensitivity flag: "*.p07" files from other systems are listed too.
    fileList->addItems(
        QDir(directory_).entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}
