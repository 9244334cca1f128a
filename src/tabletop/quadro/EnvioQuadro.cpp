/*
 * Turns one board command into a send per recipient. EnviaCallBack first discards queued commands
 * that the new one supersedes, then reduces the token table to name, side and player id, has
 * Destinos resolve the address against it, and sends to each result. The canal's functions are
 * used when set, otherwise the server calls, so the same path runs without a server.
 */
#include "EnvioQuadro.h"

#include "ComandosQuadro.h"
#include "Consulta.h"
#include "Listas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <exception>

QList<TDestinoQuadro> Destinos(const QString &para, const QList<TTokenDestino> &tokens)
{
    QList<TDestinoQuadro> d;
    // Drops an empty or "0" id and keeps one entry per player, so someone owning three tokens gets
    // the command once.
    const auto jogador = [&d](const QString &id) {
        const TDestinoQuadro x{QStringLiteral("PDJ"), id};
        if (!id.isEmpty() && id != QLatin1String("0") && !d.contains(x))
            d << x;
    };
    const bool todos = para == QLatin1String("PDJ") || para == QLatin1String("ALL");
    // A '-' means everyone but one: "PDJ-12" reaches the players with tokens except 12, and the
    // master too.
    const bool menos = !todos && para.contains(QLatin1Char('-'));
    if (todos || menos) {
        const QString excluido = Uteis::DigitsOnly(para);
        for (const TTokenDestino &t : tokens) {
            if (t.nome == TokenLinha::Lapide || t.ali != QLatin1String("PDJ"))
                continue;
            const QString id = Uteis::DigitsOnly(t.tpini);
            if (todos || id != excluido)
                jogador(id);
        }
    } else {
        // A plain number needs no token on the board; "MST" or empty text fails the conversion and
        // adds no player.
        bool ok = false;
        const qint64 n = para.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            jogador(QString::number(n));
    }
    if (para == QLatin1String("MST") || para == QLatin1String("ALL") || menos)
        d << TDestinoQuadro{QStringLiteral("MST"), QStringLiteral("0")};
    return d;
}


QList<TTokenDestino> TokensDestino(const TTokensVTT &tokens)
{
    QList<TTokenDestino> l;
    for (int t = 0; t < tokens.Tamanho(); ++t) {
        const QStringList linha = tokens.Linha(t);
        // value() gives empty text for a missing column, so a short row is harmless here.
        l << TTokenDestino{linha.value(ColToken::NOME), linha.value(ColToken::ALI), linha.value(ColToken::TPINI)};
    }
    return l;
}

void EnviaCallBack(const QString &para, const QString &comando, const TTokensVTT &tokens, const TCanalQuadro &canal)
{
    const QString cmp = Sessao().vID_CMP.trimmed();
    // Heads that supersede nothing cost no call; the presence requests are purged only by
    // the master's board opened from the tracker.
    const ComandosQuadro::TLido lido = ComandosQuadro::Le(comando);
    const auto purga = lido.Valido() ? lido.entrada->purga : ComandosQuadro::TPurga::Nenhuma;
    const bool descarta = purga != ComandosQuadro::TPurga::Nenhuma &&
                          (purga != ComandosQuadro::TPurga::Presenca ||
                           Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true));
    // The catch covers the discard alone; an exception while sending reaches the caller and leaves
    // later recipients unsent.
    try {
        if (descarta && canal.Descarta)
            canal.Descarta(cmp, comando);
        else if (descarta)
            Uteis::ServerCall(QStringLiteral("DescartarComandos"), QJsonArray{cmp, comando});
    } catch (const std::exception &e) {
        // Older commands then stay queued; the new one still goes.
        Uteis::AppendError(QStringLiteral("TFrmVTT.EnviaCallBack - ") + QString::fromUtf8(e.what()));
    }
    for (const TDestinoQuadro &d : Destinos(para, TokensDestino(tokens))) {
        if (canal.Envia)
            canal.Envia(d.tipo, cmp, d.id, comando);
        else
            Uteis::SendCallBack(QStringLiteral("E"), d.tipo, cmp, d.id, comando);
    }
}
