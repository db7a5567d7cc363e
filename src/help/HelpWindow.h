// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <optional>

#include "ui/Platform.h"

class QHelpEngine;
class QListView;
class QModelIndex;
class QPrinter;
class QSplitter;
class QTabWidget;
class QToolButton;

// The page area of the help window: reads the pages and pictures out of the
// help book rather than from files.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& url) override;

  private:
    QHelpEngine& engine_;
};

// The help window: one compiled help book with its contents tree, keyword index
// and full-text search beside the page, back and forward, and printing of the
// page shown. The book is registered in a private collection in a temporary
// folder, so the installed file is only ever read.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    // `bookPath` is the .qch file; `homePage` the page shown first and on "Sommaire".
    HelpWindow(const QString& bookPath, const QString& homePage, QPrinter& printer,
               ui::Platform& platform, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // False when the book could not be registered (not a help book, damaged).
    bool isReady() const { return ready_; }
    // The book's address of a page, e.g. qthelp://tavorin.rzv/doc/index.html.
    QUrl pageUrl(const QString& page) const;
    void showPage(const QUrl& url);
    QUrl currentPage() const;
    QString currentTitle() const;
    // Runs a full-text search and shows its results: at once when the book's
    // search index is built, else as soon as it is. searchFinished() tells when
    // foundPages() holds the pages found.
    void search(const QString& words);
    QList<QUrl> foundPages() const;

    void printPage();

  signals:
    void searchFinished();

  private:
    // Controls, each under its object name.
    HelpBrowser* browser = nullptr;
    QTabWidget* tabs = nullptr;
    QListView* indexList = nullptr;  // the keywords, in French dictionary order
    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QToolButton* homeButton = nullptr;
    QToolButton* printButton = nullptr;

    void buildWindow();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    void showKeyword(const QModelIndex& index);
    void indexBuilt();
    void runPendingSearch();
    void markInContents(const QUrl& url);

    QPrinter& printer_;
    QSplitter* splitter_ = nullptr;
    ui::Platform& platform_;
    QTemporaryDir collectionFolder_;
    std::unique_ptr<QHelpEngine> engine_;
    QString namespace_;
    QUrl home_;
    bool ready_ = false;
    bool indexed_ = false;
    std::optional<QString> pendingSearch_;  // asked for before the index was built
};
