#pragma once
// The board's picture cache: one PNG per address, named by the MD5 of the whole address,
// in the user's cache folder. A cached copy is shown at once; when the freshness check is
// on (at most every 6 hours, decided by the loader) the server's date is asked for in the
// background and a newer picture replaces the copy when it arrives.
//
//   TCacheImagens &c = CacheImagens();
//   c.testa = EstadoQuadro().vTestaImg;
//   c.Obtem(url, item, [item](const QImage &img, const QString &erro) { ... });  // once or twice

#include "CarregaImagens.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

class TCacheImagens : public QObject {
public:
    explicit TCacheImagens(const QString &pasta = PastaPadrao());

    // "<user cache>/Imagens".
    static QString PastaPadrao();
    // 32 lowercase hexadecimal digits: the MD5 of the address as written (blanks around it
    // dropped), so two addresses never share a file.
    static QString Chave(const QString &url);
    QString Pasta() const { return m_pasta; }
    QString Arquivo(const QString &url) const;

    // Check cached copies against the server's date (vTestaImg).
    bool testa = false;

    // The copy of the address into img: false (img untouched, no request) when there is
    // none or it cannot be read. Synchronous and local: the freshness check is Obtem's.
    bool GetImg(QImage &img, const QString &url) const;
    // Saves img as the copy of the address (PNG, replacing an earlier one); false when
    // the folder or the file cannot be written.
    bool SalvaImg(const QImage &img, const QString &url) const;
    // A file's last-write time; invalid when there is no such file.
    static QDateTime ImgLocal(const QString &caminho);
    // The server's date of the address (invalid when it cannot be had), asynchronously.
    void ImgRemoto(const QString &url, QObject *ctx, Imagens::TData pronta);

    // The callers' pattern, without a wait: the copy (read and decoded off the interface
    // thread) or, without one, the download, saved in the background. With testa, after a
    // copy was shown, a newer picture on the server is fetched and shown again.
    void Obtem(const QString &url, QObject *ctx, Imagens::TPronta pronta);
    // Background saves not yet written (tests wait on it).
    int Gravando() const { return m_gravando; }

private:
    void baixa(const QString &url, QObject *ctx, Imagens::TPronta pronta);
    QString m_pasta;
    int m_gravando = 0;
};

// The program's cache, made on first use.
TCacheImagens &CacheImagens();
