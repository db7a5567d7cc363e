#include "help/HelpWindow.h"

#include <QDir>
#include <QEventLoop>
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
#include <QPrinter>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/FitOnScreen.h"

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url) {
    if (url.scheme() == QLatin1String("qthelp")) {
        const QByteArray data = engine_.fileData(url);
        if (type == QTextDocument::ImageResource) {
            QImage image;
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
    namespace_ = QHelpEngineCore::namespaceName(bookPath);
    const QString collection =
        collectionFolder_.filePath(QFileInfo(bookPath).completeBaseName() + ".qhc");
    engine_ = std::make_unique<QHelpEngine>(collection);
    // The private collection takes the book and its search index.
    engine_->setReadOnly(false);
    ready_ = collectionFolder_.isValid() && !namespace_.isEmpty() && engine_->setupData() &&
             engine_->registerDocumentation(bookPath);
    // Registration changed the collection: the contents and index are read again.
    if (ready_)
        ready_ = engine_->setupData();
    home_ = pageUrl(homePage);
    buildWindow();
    ui::fitOnScreen(*this);
    if (!ready_)
        return;
    // Every page shares the book's style sheet.
    browser->document()->setDefaultStyleSheet(
        QString::fromUtf8(engine_->fileData(pageUrl(QStringLiteral("style.css")))));
    connect(engine_->searchEngine(), &QHelpSearchEngine::indexingFinished, this,
            [this] { indexed_ = true; });
    engine_->searchEngine()->reindexDocumentation();
    showPage(home_);
}

HelpWindow::~HelpWindow() {
    // The search engine's indexer thread must stop before the collection goes.
    if (engine_ && !indexed_ && ready_)
        waitForIndexing();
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
    auto tool = [this, bar](const QString& text, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAccessibleName(text);
        bar->addWidget(button);
        return button;
    };
    backButton = tool(QStringLiteral("Précédent"), QStyle::SP_ArrowBack);
    forwardButton = tool(QStringLiteral("Suivant"), QStyle::SP_ArrowForward);
    homeButton = tool(QStringLiteral("Sommaire"), QStyle::SP_DirHomeIcon);
    printButton = tool(QStringLiteral("Imprimer la page"), QStyle::SP_FileDialogDetailedView);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = splitter_ = new QSplitter(this);
    tabs = new QTabWidget(splitter);
    browser = new HelpBrowser(*engine_, splitter);
    browser->setAccessibleName(QStringLiteral("Page d'aide"));
    splitter->addWidget(tabs);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 930});
    layout->addWidget(splitter, 1);

    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setAccessibleName(QStringLiteral("Sommaire"));
    tabs->addTab(contents, QStringLiteral("Sommaire"));

    auto* indexTab = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexTab);
    auto* indexFilter = new QLineEdit(indexTab);
    indexFilter->setPlaceholderText(QStringLiteral("Mot à chercher dans l'index"));
    indexFilter->setAccessibleName(QStringLiteral("Mot à chercher dans l'index"));
    QHelpIndexWidget* index = engine_->indexWidget();
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index, 1);
    tabs->addTab(indexTab, QStringLiteral("Index"));
    tabs->addTab(buildSearchTab(), QStringLiteral("Recherche"));

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents, [this] {
        engine_->contentWidget()->expandAll();
        markInContents(browser->source());
    });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showPage(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    showPage(links.first().url);
            });
    connect(indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);

    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(homeButton, &QToolButton::clicked, this, [this] { showPage(home_); });
    connect(printButton, &QToolButton::clicked, this, &HelpWindow::printPage);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        setWindowTitle(currentTitle());
        markInContents(url);
    });
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
}

QWidget* HelpWindow::buildSearchTab() {
    QHelpSearchEngine* search = engine_->searchEngine();
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QHelpSearchQueryWidget* query = search->queryWidget();
    QHelpSearchResultWidget* results = search->resultWidget();
    layout->addWidget(query);
    layout->addWidget(results, 1);
    connect(query, &QHelpSearchQueryWidget::search, this, [this, search, query] {
        // A search before the index is built would find nothing.
        if (!indexed_)
            waitForIndexing();
        search->search(query->searchInput());
    });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    return tab;
}

void HelpWindow::waitForIndexing() {
    if (indexed_)
        return;
    QEventLoop loop;
    connect(engine_->searchEngine(), &QHelpSearchEngine::indexingFinished, &loop,
            &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The indexer may have finished between the check and the connection.
    QTimer::singleShot(0, &loop, [this, &loop] {
        if (indexed_)
            loop.quit();
    });
    loop.exec();
    indexed_ = true;
}

QList<QUrl> HelpWindow::search(const QString& words) {
    waitForIndexing();
    QHelpSearchEngine* engine = engine_->searchEngine();
    QEventLoop loop;
    connect(engine, &QHelpSearchEngine::searchingFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    engine->queryWidget()->setSearchInput(words);
    engine->search(words);
    loop.exec();
    QList<QUrl> pages;
    for (const QHelpSearchResult& result : engine->searchResults(0, engine->searchResultCount()))
        pages.append(result.url());
    return pages;
}

void HelpWindow::showPage(const QUrl& url) {
    if (url.isValid())
        browser->setSource(url);
}

void HelpWindow::markInContents(const QUrl& url) {
    QHelpContentWidget* contents = engine_->contentWidget();
    QUrl page = url;
    page.setFragment(QString());
    const QModelIndex index = contents->indexOf(page);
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
    if (!platform_.printerSetup(this, printer_))
        return;
    browser->document()->print(&printer_);
}
