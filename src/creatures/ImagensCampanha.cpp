/*
 * Finds, stores and removes the pictures and board tokens a campaign gives its creatures, and
 * picks the picture a creature's page shows. GravaImagem tries the conditions of CondicoesImagem
 * in order, then writes over the row found, inserts one or deletes it through TAcessoImagens.
 * ImagemDaPagina does its own search through the reader it is given, a role ImagemServidor can
 * fill. Both judge addresses with EnderecoRecusado, one before storing and the other before
 * showing. Catalogue pictures are cached for the whole program until LimpaCacheImagens is called.
 */
#include "ImagensCampanha.h"

#include <QHash>

#include "Consulta.h"
#include "Tags.h"
#include "Texto.h"

#include <QUrl>

namespace Bestiario {

// Campaign, TIPO and creature are in all five conditions. The order is sex and class, class alone,
// sex alone, template alone, then neither template, class nor sex. A row for the right class but
// the other sex therefore wins over one for the right sex but another class.
QStringList CondicoesImagem(const TLigacaoImagem &l)
{
    const QString base = QStringLiteral("ID_CMP = ") + QString::number(l.campanha) +
                         (l.token ? QStringLiteral(" and TIPO = 'T'") : QStringLiteral(" and TIPO = 'I'")) +
                         QStringLiteral(" and ID_MON = ") + QString::number(l.criatura);
    const QString modelo = QStringLiteral(" and ID_MOD = ") + QString::number(l.modelo);
    const QString sexo = l.feminino ? QStringLiteral(" and SEXO = 'F'") : QStringLiteral(" and SEXO = 'M'");
    const QString classe = QStringLiteral(" and ID_CLA = ") + QString::number(l.classe);
    return {base + modelo + sexo + classe, base + modelo + classe, base + modelo + sexo, base + modelo, base};
}

// Returns the refusal text, so an empty result means the address is accepted. An address typed
// without its scheme is refused, and so is an empty one; GravaImagem therefore tests for empty
// first, as there it asks for removal.
QString EnderecoRecusado(const QString &endereco)
{
    const QUrl u(endereco.trimmed(), QUrl::TolerantMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || u.host().isEmpty())
        return QStringLiteral("O link da imagem deve ser um endereço http:// ou https:// com o nome do servidor. "
                              "Nada foi gravado.");
    return {};
}

TAcessoImagens AcessoImagensServidor()
{
    TAcessoImagens a;
    a.id = [](const QString &tabela, const QString &condicao) {
        return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("imagens"), tabela, QStringLiteral("ID"), condicao, QString()),
                             QStringLiteral("ID"));
    };
    a.grava = [](const QString &tabela, const QString &id, const QString &campos, const QStringList &valores) {
        return Uteis::ServerSave(QStringLiteral("imagens"), tabela, id, campos, valores);
    };
    // The statement goes out as given, with no schema added, which is why GravaImagem writes
    // "imagens." into its delete.
    a.exec = [](const QString &sql) { return Uteis::ServerExec(sql); };
    return a;
}

// The first non-empty address ends the search. Without a template the two mon_mod look-ups are
// skipped, and without a campaign so are those tied to one; creature 0 or an unset reader gives an
// empty result.
TImagemPagina ImagemDaPagina(qint64 criatura, qint64 modelo, qint64 campanha,
                             const std::function<QString(const QString &tabela, const QString &condicao)> &imagem)
{
    TImagemPagina r;
    if (criatura <= 0 || !imagem)
        return r;
    // The 0 in front does not change the number: creature 12 is asked for as 012.
    const QString mon = QStringLiteral("ID_MON = 0") + QString::number(criatura);
    QString achada;
    if (modelo >= 1) {
        const QString mod = mon + QStringLiteral(" and ID_MOD = 0") + QString::number(modelo);
        if (campanha >= 1)
            achada = imagem(QStringLiteral("mon_mod"), mod + QStringLiteral(" and ID_CMP = 0") + QString::number(campanha)).trimmed();
        if (achada.isEmpty())
            achada = imagem(QStringLiteral("mon_mod"), mod + QStringLiteral(" and ID_CMP = 0")).trimmed();
    }
    if (achada.isEmpty() && campanha >= 1)
        achada = imagem(QStringLiteral("mon_cmp"),
                        mon + QStringLiteral(" and ID_CMP = 0") + QString::number(campanha) + QStringLiteral(" and TIPO = 'I'"))
                     .trimmed();
    if (!achada.isEmpty()) {
        r.daCampanha = true;
    } else {
        achada = imagem(QStringLiteral("monstro"), QStringLiteral("ID = 0") + QString::number(criatura)).trimmed();
    }
    // The check comes after the search, so a refused campaign address shows no picture and does
    // not fall back to the catalogue's. daCampanha is cleared with it, so the flag is never true
    // beside an empty address.
    if (!achada.isEmpty() && EnderecoRecusado(achada).isEmpty())
        r.endereco = achada;
    else
        r.daCampanha = false;
    return r;
}

namespace {
QHash<QString, QString> &CacheImagensCatalogo()
{
    static QHash<QString, QString> c;
    return c;
}
}

void LimpaCacheImagens()
{
    CacheImagensCatalogo().clear();
}

QString ImagemServidor(const QString &tabela, const QString &condicao)
{
    if (tabela == QLatin1String("monstro")) {
        // The catalogue's pictures change only with the rules data: read once.
        QHash<QString, QString> &cache = CacheImagensCatalogo();
        // An empty answer is cached too, so a creature without a picture is asked for once. The
        // other tables are read afresh each time because GravaImagem can change a campaign's rows
        // while the program runs.
        if (const auto it = cache.constFind(condicao); it != cache.constEnd())
            return it.value();
        const QString v = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("imagens"), tabela, QStringLiteral("IMAGEM"), condicao,
                                                          QString()),
                                        QStringLiteral("IMAGEM"));
        cache.insert(condicao, v);
        return v;
    }
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("imagens"), tabela, QStringLiteral("IMAGEM"), condicao, QString()),
                         QStringLiteral("IMAGEM"));
}

// The result starts as Falhou, so the returns that set just a message report a failure.
TResultadoImagem GravaImagem(const TLigacaoImagem &l, const TAcessoImagens &acesso)
{
    TResultadoImagem r;
    const QString tabela = l.token ? QStringLiteral("token") : QStringLiteral("mon_cmp");
    const QString endereco = l.endereco.trimmed();
    if (!endereco.isEmpty()) {
        r.mensagem = EnderecoRecusado(endereco);
        if (!r.mensagem.isEmpty()) {
            r.tipo = TResultadoImagem::Recusada;
            return r;
        }
    }
    // Stays 0 when no condition finds a row, and grava then inserts. Otherwise the first match is
    // the row overwritten or deleted, even if it was stored for another class or sex.
    qint64 linha = 0;
    for (const QString &c : CondicoesImagem(l)) {
        const QString id = Uteis::DigitsOnly(acesso.id(tabela, c));
        if (!id.isEmpty()) {
            linha = id.toLongLong();
            break;
        }
    }
    const QString sexo = l.feminino ? QStringLiteral("F") : QStringLiteral("M");
    if (!endereco.isEmpty()) {
        QString campos;
        // Values pair with campos by position: four shared ids first, then the table's own
        // columns, then sex and address. That makes nine for a token and seven for a picture, so a
        // new column must go into both lists at the same place.
        QStringList valores{QString::number(l.campanha), QString::number(l.criatura), QString::number(l.modelo),
                            QString::number(l.classe)};
        if (l.token) {
            campos = QStringLiteral("ID_CMP,ID_MON,ID_MOD,ID_CLA,ID_USU,ACESSO,TIPO,SEXO,IMAGEM");
            valores << l.usuario << QString::number(l.acesso) << QStringLiteral("T");
        } else {
            campos = QStringLiteral("ID_CMP,ID_MON,ID_MOD,ID_CLA,TIPO,SEXO,IMAGEM");
            valores << QStringLiteral("I");
        }
        valores << sexo << endereco;
        if (acesso.grava(tabela, QString::number(linha), campos, valores) <= 0) {
            r.mensagem = QStringLiteral("A imagem não foi gravada.");
            return r;
        }
        r.tipo = TResultadoImagem::Alterada;
        r.mensagem = QStringLiteral("Imagem alterada para sua campanha");
        return r;
    }
    // With no address and no row there is nothing to store or remove, so the user is asked for a
    // link.
    if (linha <= 0) {
        r.tipo = TResultadoImagem::SemLink;
        r.mensagem = QStringLiteral("Defina um Link para alterar a imagem");
        return r;
    }
    // Reached with an empty address and a row found. The table is one of two fixed names and the
    // id a number above 0, so the delete hits that one row and the look-ups fall back to a broader
    // row or the catalogue.
    if (!acesso.exec(QStringLiteral("delete from imagens.") + tabela + QStringLiteral(" where ID = ") +
                     QString::number(linha))) {
        r.mensagem = QStringLiteral("A imagem da campanha não foi removida.");
        return r;
    }
    r.tipo = TResultadoImagem::Removida;
    r.mensagem = QStringLiteral("Retorno a Imagem Original");
    return r;
}

}
