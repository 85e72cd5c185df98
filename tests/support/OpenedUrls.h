#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Collects what would have been handed to the desktop instead of starting a browser.
// QDesktopServices::setUrlHandler calls it by its slot's name, so this needs moc: list
// the header among the test's sources.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    const QList<QUrl>& urls() const { return m_urls; }
    void clear() { m_urls.clear(); }
public slots:
    void open(const QUrl& url) { m_urls << url; }

private:
    QList<QUrl> m_urls;
};
