// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include <QCollator>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index's keywords in the order of a French dictionary: accents weigh only
// between words alike otherwise, so « Énergie » stands among the words in E and
// « Lâcher » before « Lieu ».
class FrenchOrder : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    // Keywords are compared by their display text through the French collator, not by code points,
    // so an accented initial no longer sends a word after Z.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        return collator_.compare(left.data().toString(), right.data().toString()) < 0;
    }

  private:
    // The collator is built once with each proxy and reused for every comparison the sort makes.
    QCollator collator_{QLocale(QLocale::French, QLocale::France)};
};

}  // namespace
#include "ui/KeepOnScreen.h"

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    // Links are followed inside this browser, through loadResource(); external addresses are not
    // handed to the desktop's browser.
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

// Addresses in the qthelp scheme are served from the registered book through the engine. Image
// requests get a decoded QImage, because the document expects a picture for that kind. Every other
// resource is a page's raw bytes, and any other scheme goes to the default loading.
QVariant HelpBrowser::loadResource(int type, const QUrl& url) {
    if (url.scheme() == QLatin1String("qthelp")) {
        const QByteArray data = engine_.fileData(url);
        if (type == QTextDocument::ImageResource) {
            QImage image;
            // Bytes that do not decode leave the image null, and nothing is drawn for it.
            image.loadFromData(data);
            return image;
        }
        return data;
    }
    return QTextBrowser::loadResource(type, url);
}

HelpWindow::HelpWindow(const QString& bookPath, const QString& homePage, QPrinter& printer,
                       ui::Platform& platform, QWidget* parent)
    : QDialog(parent), printer_(printer), platform_(platform) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The namespace is read from the .qch file itself; an empty one makes ready_ false below, and
    // every page address is built on it.
    namespace_ = QHelpEngineCore::namespaceName(bookPath);
    // The collection is named after the book inside the temporary folder, e.g. guide.qch gives
    // <temporary folder>/guide.qhc, so the installed book file is only read.
    const QString collection =
        collectionFolder_.filePath(QFileInfo(bookPath).completeBaseName() + ".qhc");
    engine_ = std::make_unique<QHelpEngine>(collection);
    // The private collection takes the book and its search index.
    engine_->setReadOnly(false);
    // The tests short-circuit in order: a missing temporary folder or namespace stops before the
    // collection is set up, and a failed setup stops before registration.
    ready_ = collectionFolder_.isValid() && !namespace_.isEmpty() && engine_->setupData() &&
             engine_->registerDocumentation(bookPath);
    // Registration changed the collection: the contents and index are read again.
    if (ready_)
        ready_ = engine_->setupData();
    home_ = pageUrl(homePage);
    // buildWindow() takes its contents, index and search widgets from engine_, so it must follow
    // the engine's creation. It runs even when the book failed, and the window then simply stays
    // unused by openBook().
    buildWindow();
    ui::keepOnScreen(*this);
    // A window that is not ready gets no style sheet, no search connections, no indexing and no
    // first page.
    if (!ready_)
        return;
    // Every page shares the book's style sheet.
    browser->document()->setDefaultStyleSheet(
        QString::fromUtf8(engine_->fileData(pageUrl(QStringLiteral("style.css")))));
    // The connections come before reindexDocumentation() so that an early indexingFinished is not
    // missed.
    connect(engine_->searchEngine(), &QHelpSearchEngine::indexingFinished, this,
            &HelpWindow::indexBuilt);
    // Signal-to-signal connection: the engine's result count is dropped, and callers read
    // foundPages() instead.
    connect(engine_->searchEngine(), &QHelpSearchEngine::searchingFinished, this,
            &HelpWindow::searchFinished);
    // Indexing runs in the background; searches asked for before it ends wait in pendingSearch_.
    engine_->searchEngine()->reindexDocumentation();
    showPage(home_);
}

HelpWindow::~HelpWindow() {
    // The indexer thread stops soon once cancelled; the search engine waits for
    // it when the help engine goes, before the collection's folder does.
    if (engine_ && !indexed_ && ready_)
        engine_->searchEngine()->cancelIndexing();
    // The contents, index and search widgets read the engine's models: they go first.
    delete splitter_;
}

QUrl HelpWindow::pageUrl(const QString& page) const {
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(namespace_, page));
}

void HelpWindow::buildWindow() {
    // Wide enough for the pictures of the program's windows beside the contents.
    resize(1180, 780);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* bar = new QHBoxLayout;
    // Every toolbar button gets its text as its accessible name and is placed in the bar in the
    // order of the calls.
    auto tool = [this, bar](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAccessibleName(text);
        bar->addWidget(button);
        return button;
    };
    backButton = tool("backButton", QStringLiteral("Précédent"), QStyle::SP_ArrowBack);
    forwardButton = tool("forwardButton", QStringLiteral("Suivant"), QStyle::SP_ArrowForward);
    homeButton = tool("homeButton", QStringLiteral("Sommaire"), QStyle::SP_DirHomeIcon);
    printButton =
        tool("printButton", QStringLiteral("Imprimer la page"), QStyle::SP_FileDialogDetailedView);
    bar->addStretch();
    layout->addLayout(bar);

    // The splitter is kept in splitter_ so that the destructor can delete the whole widget tree
    // before the engine.
    auto* splitter = splitter_ = new QSplitter(this);
    tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("tabs"));
    browser = new HelpBrowser(*engine_, splitter);
    browser->setObjectName(QStringLiteral("page"));
    browser->setAccessibleName(QStringLiteral("Page d'aide"));
    splitter->addWidget(tabs);
    splitter->addWidget(browser);
    // Only the page stretches, so extra width goes to it; the starting sizes, 250 + 930, add up to
    // the window's 1180.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 930});
    layout->addWidget(splitter, 1);

    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setAccessibleName(QStringLiteral("Sommaire"));
    contents->setObjectName(QStringLiteral("contents"));
    tabs->addTab(contents, QStringLiteral("Sommaire"));

    tabs->addTab(buildIndexTab(), QStringLiteral("Index"));
    tabs->addTab(buildSearchTab(), QStringLiteral("Recherche"));

    // A page opens on a single click of its title, as links do.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // linkActivated covers activation by keyboard or double click; this covers the single click.
    // Both lead to showPage().
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            showPage(item->url());
    });
    // The contents tree is filled after the book is read, so it can arrive after the first page.
    // It is then expanded, and that page is marked in it.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents, [this] {
        engine_->contentWidget()->expandAll();
        markInContents(browser->source());
    });
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(homeButton, &QToolButton::clicked, this, [this] { showPage(home_); });
    connect(printButton, &QToolButton::clicked, this, &HelpWindow::printPage);
    // The back and forward buttons follow the browser's history. They start disabled because no
    // history exists before the first page.
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    // Each page change retitles the window with the page's title and selects its entry in the
    // contents.
    connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        setWindowTitle(currentTitle());
        markInContents(url);
    });
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
}

// The keyword index, in French dictionary order; typing filters it and picks
// the best match, Enter or a double click opens its first page.
QWidget* HelpWindow::buildIndexTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* filter = new QLineEdit(tab);
    filter->setObjectName(QStringLiteral("indexFilter"));
    filter->setPlaceholderText(QStringLiteral("Mot à chercher dans l'index"));
    filter->setAccessibleName(QStringLiteral("Mot à chercher dans l'index"));
    QHelpIndexModel* keywords = engine_->indexModel();
    // The proxy is parented to the tab so it lives as long as the list that shows it. sort(0) also
    // keeps column 0 sorted as the source model changes.
    auto* ordered = new FrenchOrder(tab);
    ordered->setSourceModel(keywords);
    ordered->sort(0);
    indexList = new QListView(tab);
    indexList->setObjectName(QStringLiteral("indexList"));
    indexList->setModel(ordered);
    indexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indexList->setUniformItemSizes(true);
    indexList->setAccessibleName(QStringLiteral("Index"));
    layout->addWidget(filter);
    layout->addWidget(indexList, 1);

    connect(indexList, &QAbstractItemView::activated, this, &HelpWindow::showKeyword);
    connect(filter, &QLineEdit::textChanged, this, [this, keywords, ordered](const QString& text) {
        // The index model's filter() narrows the keywords to the text and returns the best match
        // as an index of the source model. It has to be mapped through the proxy before the list
        // can select it.
        const QModelIndex best = keywords->filter(text);
        // When nothing matches, the current selection is left as it was.
        if (best.isValid())
            indexList->setCurrentIndex(ordered->mapFromSource(best));
    });
    // Enter opens whichever keyword the filter last made current.
    connect(filter, &QLineEdit::returnPressed, this,
            [this] { showKeyword(indexList->currentIndex()); });
    return tab;
}

// An invalid index, as from Enter on an empty list, opens nothing.
void HelpWindow::showKeyword(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The keyword text is read through the proxy. When it has several pages, only the first one is
    // opened.
    const QList<QHelpLink> links = engine_->documentsForKeyword(index.data().toString());
    if (!links.isEmpty())
        showPage(links.first().url);
}

QWidget* HelpWindow::buildSearchTab() {
    QHelpSearchEngine* search = engine_->searchEngine();
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QHelpSearchQueryWidget* query = search->queryWidget();
    QHelpSearchResultWidget* results = search->resultWidget();
    layout->addWidget(query);
    layout->addWidget(results, 1);
    // Searches typed in the query widget go through search(), so they wait for the index like
    // those asked for in code.
    connect(query, &QHelpSearchQueryWidget::search, this,
            [this, query] { this->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    return tab;
}

// Reached from indexingFinished or from the ten-second timer, possibly both. The second call finds
// no pending search and does nothing.
void HelpWindow::indexBuilt() {
    indexed_ = true;
    runPendingSearch();
}

void HelpWindow::search(const QString& words) {
    // The words are shown in the query widget, so a search asked for in code looks as if it had
    // been typed.
    engine_->searchEngine()->queryWidget()->setSearchInput(words);
    // A search before the index is built would find nothing: it waits for the
    // index, or ten seconds at most should the indexer never report.
    pendingSearch_ = words;
    if (indexed_) {
        runPendingSearch();
        return;
    }
    // Each search made before indexing ends arms its own timer. When the timer fires, indexed_ is
    // set to true even if the indexer never reported.
    QTimer::singleShot(10000, this, &HelpWindow::indexBuilt);
}

void HelpWindow::runPendingSearch() {
    if (pendingSearch_)
        engine_->searchEngine()->search(*std::exchange(pendingSearch_, std::nullopt));
}

QList<QUrl> HelpWindow::foundPages() const {
    QHelpSearchEngine* engine = engine_->searchEngine();
    QList<QUrl> pages;
    // Every result, from the first to the engine's count, is read; this is meaningful once
    // searchFinished() has been emitted.
    for (const QHelpSearchResult& result : engine->searchResults(0, engine->searchResultCount()))
        pages.append(result.url());
    return pages;
}

void HelpWindow::showPage(const QUrl& url) {
    // An invalid address is ignored, as from a contents entry without a page.
    if (url.isValid())
        browser->setSource(url);
}

void HelpWindow::markInContents(const QUrl& url) {
    QHelpContentWidget* contents = engine_->contentWidget();
    QUrl page = url;
    // The anchor is dropped before the lookup, e.g. page.html#part is looked up as page.html.
    page.setFragment(QString());
    const QModelIndex index = contents->indexOf(page);
    // A page absent from the contents leaves the selection where it was.
    if (index.isValid())
        contents->setCurrentIndex(index);
}

QUrl HelpWindow::currentPage() const {
    return browser->source();
}

QString HelpWindow::currentTitle() const {
    return browser->documentTitle();
}

void HelpWindow::printPage() {
    // A cancelled printer setup prints nothing. Otherwise the whole document of the page is
    // printed, not only its visible part.
    if (!platform_.printerSetup(this, printer_))
        return;
    browser->document()->print(&printer_);
}
