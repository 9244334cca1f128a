/*
 * Keeps downloaded pictures on disk and serves them from there, falling back to the loader. Obtem
 * is the entry: it reads and decodes a copy on a pool thread, returns to the context object's
 * thread to deliver it, and may then compare dates and download again through baixa. baixa
 * delivers first and saves afterwards on the pool. Guarded pointers to the cache and the context
 * are tested again after each hop, as either may be gone by then.
 */
#include "CacheImagens.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

TCacheImagens::TCacheImagens(const QString &pasta) : m_pasta(pasta) {}

QString TCacheImagens::PastaPadrao()
{
    // The program folder may be read-only; the user's cache is his.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/Imagens");
}

QString TCacheImagens::Chave(const QString &url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

QString TCacheImagens::Arquivo(const QString &url) const
{
    return m_pasta + QLatin1Char('/') + Chave(url) + QStringLiteral(".png");
}

bool TCacheImagens::GetImg(QImage &img, const QString &url) const
{
    const QString caminho = Arquivo(url);
    if (!QFileInfo::exists(caminho))
        return false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Decoded into a local first, so a damaged file leaves the caller's picture as it was.
    QImage lida = Imagens::DecodificaAgora(f.readAll(), nullptr);
    if (lida.isNull())
        return false;
    img = std::move(lida);
    return true;
}

bool TCacheImagens::SalvaImg(const QImage &img, const QString &url) const
{
    if (img.isNull() || !QDir().mkpath(m_pasta))
        return false;
    // QSaveFile writes to a temporary file and replaces the copy at commit, so a failed encoding
    // leaves the earlier copy whole and no reader meets half a PNG.
    QSaveFile f(Arquivo(url));
    return f.open(QIODevice::WriteOnly) && img.save(&f, "PNG") && f.commit();
}

QDateTime TCacheImagens::ImgLocal(const QString &caminho)
{
    const QFileInfo i(caminho);
    return i.exists() ? i.lastModified() : QDateTime();
}

void TCacheImagens::ImgRemoto(const QString &url, QObject *ctx, Imagens::TData pronta)
{
    Imagens::Carregador().DataRemota(url, ctx, std::move(pronta));
}

void TCacheImagens::baixa(const QString &url, QObject *ctx, Imagens::TPronta pronta)
{
    QPointer<TCacheImagens> eu(this);
    Imagens::Carregador().Carrega(url, ctx, [eu, url, pronta](const QImage &img, const QString &erro) {
        pronta(img, erro);
        if (img.isNull() || !eu)
            return;
        // Encoding a large map takes seconds: never on the interface thread.
        ++eu->m_gravando;
        // The worker builds its own cache object from a copied folder name, so it does not use the
        // shared one's fields. The counter goes down through a queued call, on the cache's own
        // thread.
        QThreadPool::globalInstance()->start([eu, img, url, pasta = eu->m_pasta] {
            TCacheImagens(pasta).SalvaImg(img, url);
            QMetaObject::invokeMethod(
                eu.data(), [eu] { if (eu) --eu->m_gravando; }, Qt::QueuedConnection);
        });
    });
}

void TCacheImagens::Obtem(const QString &url, QObject *ctx, Imagens::TPronta pronta)
{
    const QString caminho = Arquivo(url);
    // An address that is not accepted skips the disk too, and the loader gives the answer.
    if (!Imagens::EnderecoAceito(url) || !QFileInfo::exists(caminho)) {
        baixa(url, ctx, std::move(pronta));
        return;
    }
    QPointer<TCacheImagens> eu(this);
    QPointer<QObject> alvo(ctx);
    const bool verifica = testa;
    // The setting and the file's date are taken before the worker starts, so a later change of
    // either does not affect this request.
    const QDateTime local = ImgLocal(caminho);
    QThreadPool::globalInstance()->start([eu, alvo, url, caminho, pronta, verifica, local] {
        QFile f(caminho);
        QString erro;
        QImage img = f.open(QIODevice::ReadOnly) ? Imagens::DecodificaAgora(f.readAll(), &erro) : QImage();
        if (!alvo)
            return;
        QMetaObject::invokeMethod(
            alvo.data(),
            [eu, alvo, url, pronta, verifica, local, img = std::move(img)] {
                // Tested again here: the context or the cache may have been destroyed while the
                // call waited in the queue.
                if (!alvo || !eu)
                    return;
                if (img.isNull()) {
                    // An unreadable copy is fetched again.
                    eu->baixa(url, alvo.data(), pronta);
                    return;
                }
                pronta(img, {});
                if (!verifica)
                    return;
                eu->ImgRemoto(url, alvo.data(), [eu, alvo, url, pronta, local](const QDateTime &remoto) {
                    // A newer picture that cannot be had leaves the copy on show, unannounced.
                    if (eu && alvo && remoto.isValid() && local < remoto)
                        eu->baixa(url, alvo.data(), [pronta](const QImage &nova, const QString &) {
                            if (!nova.isNull())
                                pronta(nova, {});
                        });
                });
            },
            Qt::QueuedConnection);
    });
}

TCacheImagens &CacheImagens()
{
    // Never deleted, so no destructor runs at program exit while pool threads may still be saving.
    static TCacheImagens *c = new TCacheImagens;
    return *c;
}
