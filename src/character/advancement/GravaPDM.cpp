/*
 * Turns a creature entry into a stored character in two stages. Cria gathers the answers of the
 * picture checks in a shared state and, on the last one, hands the finished entry to Grava. Grava
 * builds sheet, hit points and ledger in memory, sends them in a single server call and touches
 * the session once a positive id has come back. TextoFicha and ItensJson produce the text that
 * call carries.
 */
#include "GravaPDM.h"

#include "Consulta.h"
#include "FrmModulo.h"
#include "IniDocument.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Texto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>
#include <memory>

namespace GravaPDM {

QString TextoFicha(const QList<TChaveFicha> &chaves)
{
    IniDocument d;
    for (const TChaveFicha &c : chaves)
        d.setValue(c.secao, c.chave, c.valor);
    return d.text();
}

QString ItensJson(const QList<TLinhaLivro> &linhas)
{
    QJsonArray lista;
    for (const TLinhaLivro &l : linhas) {
        const QStringList campos = l.Campos().split(QLatin1Char(','));
        const QStringList valores = l.Valores(QString(), QString());
        QJsonObject o;
        // Names and values pair up by position. The first two columns are skipped, and an empty
        // value leaves its key out of the object.
        for (int i = 2; i < campos.size() && i < valores.size(); ++i)
            if (!valores.at(i).isEmpty())
                o.insert(campos.at(i), valores.at(i));
        lista.append(o);
    }
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

QString Grava(TEntradaPDM e, const TDado &dado, const TFontePDM &fonte,
              const std::function<QString(const QString &)> &imagem)
{
    TSessao &s = Sessao();
    // Has to come before Monta, which receives the entry with its final link.
    if (e.link.isEmpty() && imagem)
        e.link = imagem(e.monstro.value(QStringLiteral("ID")));
    const TPDM p = FichaPDM::Monta(e, fonte, dado);
    if (!p.erro.isEmpty())
        return p.erro;
    QString id;
    try {
        const QJsonValue r = Uteis::ServerCall(
            QStringLiteral("CriarPDM"),
            QJsonArray{s.vID_CMP.trimmed(), e.nome, TextoFicha(p.criacao.ficha), QString::number(p.criacao.pv),
                       ItensJson(p.criacao.livro), QString::number(p.criacao.xp)});
        // Going through QVariant accepts the id as a JSON number or as numeric text; anything else
        // becomes 0 and is refused.
        const qlonglong n = r.toVariant().toLongLong();
        if (n <= 0)
            return QStringLiteral("O servidor não criou o personagem.");
        id = QString::number(n);
    } catch (const std::exception &x) {
        const QString m = QString::fromUtf8(x.what());
        return m.isEmpty() ? QStringLiteral("Falha ao criar o personagem.") : m;
    }
    // Local benefits a deleted character of the same id may have left.
    if (auto *m = Uteis::Modulo())
        m->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = ") + Uteis::QuotedStr(QStringLiteral("PDJ_") + id));
    // Written after the refusals above, so a failed creation leaves the session on its previous
    // character.
    s.vID_PER = id;
    s.vNomePer = e.nome;
    s.vPendentes = p.criacao.pendentes;
    s.vPerNovo = true;
    s.vAbrirNiveis = true;
    s.vID_CMPConvite.clear();
    return {};
}

void Cria(TEntradaPDM e, const QString &link, const QString &token, const TVerificaImagem &verifica,
          const TDado &dado, std::function<void(const QString &)> pronto)
{
    struct Estado {
        TEntradaPDM e;
        int faltam = 1;
        TDado dado;
        std::function<void(const QString &)> pronto;
    };
    // Shared because the answers may arrive after this function has returned. The count starts at
    // 1 for the function itself, so a check that answers at once cannot finish the job early: with
    // two immediate answers it goes 1, 2, 1, 2, 1 and reaches 0 at the closing fim().
    auto st = std::make_shared<Estado>(Estado{std::move(e), 1, dado, std::move(pronto)});
    const auto fim = [st] {
        if (--st->faltam > 0)
            return;
        const QString erro = Grava(st->e, st->dado, FichaPDM::FonteRegras(), [](const QString &idMonstro) {
            return Uteis::LookupName(QStringLiteral("imagens"), QStringLiteral("monstro"), QStringLiteral("IMAGEM"),
                                     idMonstro);
        });
        if (st->pronto)
            st->pronto(erro);
    };
    // A link returns to the entry only when its check passes; a refused one stays empty, which
    // makes Grava look up the creature's own picture.
    st->e.link.clear();
    st->e.token.clear();
    // Capturing by reference works here because pede runs only inside this call; the answer it
    // hands to verifica holds copies.
    const auto pede = [&](const QString &url, QString TEntradaPDM::*campo) {
        if (url.trimmed().isEmpty() || !verifica)
            return;
        ++st->faltam;
        verifica(url.trimmed(), [st, url, campo, fim](bool ok) {
            if (ok)
                st->e.*campo = url.trimmed();
            fim();
        });
    };
    pede(link, &TEntradaPDM::link);
    pede(token, &TEntradaPDM::token);
    fim();
}

}
