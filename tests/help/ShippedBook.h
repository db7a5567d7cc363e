// SPDX-License-Identifier: GPL-3.0-or-later
// A help book of the program's folder, read as the help window reads it.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "help/HelpFiles.h"

// One book registered in a collection of its own, as the help window does it.
class ShippedBook {
  public:
    explicit ShippedBook(help::Book book) : ShippedBook(help::fileName(book)) {}
    // A book of the program's folder by its file name, e.g. the English "RZV-en.qch".
    explicit ShippedBook(const QString& fileName)
        : path_(QDir::toNativeSeparators(
              QDir(QCoreApplication::applicationDirPath()).filePath(fileName))),
          engine_(folder_.filePath(QStringLiteral("test.qhc"))) {
        namespace_ = QHelpEngineCore::namespaceName(path_);
        engine_.setReadOnly(false);
        ok_ = !namespace_.isEmpty() && engine_.setupData() &&
              engine_.registerDocumentation(path_) && engine_.setupData();
    }
    bool ok() const { return ok_; }
    std::string error() const { return engine_.error().toStdString(); }
    QHelpEngine& engine() { return engine_; }
    QString path() const { return path_; }
    QList<QUrl> pages() {
        QList<QUrl> pages;
        for (const QUrl& url : engine_.files(namespace_, QStringList()))
            if (url.path().endsWith(QLatin1String(".html")))
                pages.append(url);
        return pages;
    }
    QString text(const QUrl& url) const { return QString::fromUtf8(engine_.fileData(url)); }
    QUrl page(const QString& name) const {
        return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(namespace_, name));
    }
    // The contents tree, every entry's address.
    QList<QUrl> contents() {
        QHelpContentModel* model = engine_.contentModel();
        QSignalSpy created(model, &QHelpContentModel::contentsCreated);
        model->createContents(QString());
        if (created.isEmpty() && !created.wait(10000))
            return {};
        QList<QUrl> urls;
        collect(*model, QModelIndex(), urls);
        return urls;
    }

  private:
    void collect(QHelpContentModel& model, const QModelIndex& parent, QList<QUrl>& urls) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            urls.append(model.contentItemAt(index)->url());
            collect(model, index, urls);
        }
    }

    QTemporaryDir folder_;
    QString path_;
    QHelpEngine engine_;
    QString namespace_;
    bool ok_ = false;
};
