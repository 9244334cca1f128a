#pragma once
// Catches what the program hands to the desktop to open, instead of a real browser.

#include <QList>
#include <QObject>
#include <QUrl>

namespace test {

class Abertos : public QObject {
    Q_OBJECT
public:
    // Takes over the web, file and javascript schemes.
    Abertos();

    QList<QUrl> urls;
public slots:
    void abrir(const QUrl &u) { urls << u; }
};

}
