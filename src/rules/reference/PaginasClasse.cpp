/*
 * Builds the class page and the smaller page for what a class gains at one level. The class page
 * writes its lines in the order the code runs, through Uteis::BuildPage, while the level and spell
 * grids go into c.tabelas for the caller. Rows of secondary tables are read by the numeric class
 * id, and the ids found in them are turned into names through Fonte(). The level page opens and
 * closes its own page text, and cuts each feature's description down to the block that belongs to
 * it.
 */
#include "PaginasClasse.h"

#include "AberturaDescricao.h"
#include "Formulas.h"
#include "Pagina.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDadosClasse = QStringLiteral("dados");

bool VazioClasse(const QString &s) { return s.trimmed().isEmpty(); }

// Matches the stored type exactly, case and accents included. An unknown type gives an empty
// string, which makes PaginaClasse leave the centred line out. The accented values need
// QStringLiteral, because QLatin1String would read their UTF-8 bytes as separate characters.
QString TipoClasse(const QString &tipo)
{
    if (tipo == QLatin1String("Inicial"))
        return QStringLiteral("Classe ") + tipo;
    if (tipo == QStringLiteral("Épico"))
        return QStringLiteral("Classe Épica");
    if (tipo == QStringLiteral("Prestígio"))
        return QStringLiteral("Classe de Prestígio");
    if (tipo == QStringLiteral("Raça"))
        return QStringLiteral("Raça com Dados de Vida");
    return QString();
}

void PaginaClasse(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    // The id goes through a number and back, so the conditions below are completed with digits
    // alone and never with the text the page was asked for.
    const QString id = c.id ? QString::number(*c.id) : QString();
    c.idClasse = c.idTexto;
    // A missing or malformed id reads no secondary rows.
    const auto linhas = [&](const QString &tabela, const QString &campos, const QString &cond, const QString &lim,
                            const QString &ordem = QString()) {
        // The id is glued between cond and ordem, so each cond must end in "= " and each ordem
        // must begin with a space.
        return id.isEmpty() ? QString() : Fonte().SelectRows(kDadosClasse, tabela, campos, cond + id + ordem, lim);
    };

    Blocos::Titulo(c);
    const QString tipo = TipoClasse(col("TIPO"));
    if (!tipo.isEmpty())
        Uteis::BuildPage(QStringLiteral("Centro"), QString(), tipo);
    Blocos::LinhaFonte(c);
    if (!VazioClasse(col("DESCRICAO"))) {
        Uteis::BuildPage(QStringLiteral("Descricao:"), col("DESCRICAO").trimmed());
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // The column holds just the die size: a DV of 8 prints as "D8".
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Dado de Vida: "), QStringLiteral("D") + col("DV"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));

    // The skills are gathered before anything is printed, because ListaPericias turns the whole
    // list into the value of a single line. Each row costs two lookups, one for the name and one
    // for the key ability.
    QList<TPericiaClasse> pericias;
    ParaCadaLinha(linhas(QStringLiteral("classe_prc"), QStringLiteral("ID_PRC,TIPO"),
                         QStringLiteral("DE_CLASSE = 1 and ID_CLA = "), QStringLiteral("99")),
                  false, [&](const Uteis::RecordReader &r) {
                      const QString prc = r.value(u"ID_PRC");
                      pericias << TPericiaClasse{
                          Fonte().LookupName(kDadosClasse, QStringLiteral("pericias"), QStringLiteral("PERICIA"), prc),
                          r.value(u"TIPO"),
                          Fonte().LookupName(kDadosClasse, QStringLiteral("pericias"), QStringLiteral("ATRIBUTO"), prc)};
                  });
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("PERÍCIAS DE CLASSE"), QString());
    Uteis::BuildPage(QStringLiteral("CampoValor"),
                     QStringLiteral("As Perícias de Classe de um(a) ") + c.nome
                         + QStringLiteral(" (e a habilidade chave para cada perícia) são: "),
                     ListaPericias(pericias));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Pontos de Perícia a cada nível: "),
                     col("PRC_NIV") + QStringLiteral("+ modificador de Inteligência."));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));

    QStringList armas;
    // One weapon column reading "lista", in any case and with spaces around it, is enough to make
    // the page name weapons one by one. Otherwise classe_arm is not queried and FraseArmas
    // receives an empty list.
    const bool usaLista = [&] {
        for (const char *n : {"ARM_SIM", "ARM_COM", "ARM_EXO"})
            if (col(n).trimmed().toLower() == QLatin1String("lista"))
                return true;
        return false;
    }();
    if (usaLista)
        ParaCadaLinha(linhas(QStringLiteral("classe_arm"), QStringLiteral("ID_ARM"), QStringLiteral("ID_CLA = "),
                             QStringLiteral("99")),
                      false, [&](const Uteis::RecordReader &r) {
                          armas << Fonte().ItemLookup(r.value(u"ID_ARM"), QStringLiteral("ITEM"));
                      });
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Usar Armas e Armaduras: "),
                     FraseArmas(c.nome, c.registro, armas));

    // A reference into the context: what is stored here is how the grids leave this function,
    // since no table is written to the page text.
    TTabelasClasse &t = c.tabelas;
    t.classe = true;
    // A class with a blank MAG_TIPO gets no spell lines, and this function leaves t.dia and t.con
    // as they were.
    if (!VazioClasse(col("MAG_TIPO"))) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        // CONJ_LIST holds a class id, and the name found for it is handed to FraseMagias. When the
        // column is blank, lista stays empty and no lookup is made.
        const QString lista = VazioClasse(col("CONJ_LIST"))
                                  ? QString()
                                  : Fonte().LookupName(kDadosClasse, QStringLiteral("classe"), QStringLiteral("CLASSE"),
                                                       col("CONJ_LIST").trimmed());
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Magias: "), FraseMagias(c.nome, c.registro, lista));
        Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                         QStringLiteral("Para conjurar Magias deve possuir o valor mínimo em um atributo chave igual a "
                                        "10 + nível da magia."));
        // With the rows ordered by NIVEL, the limit of 21 can cut only the highest levels.
        const TGradesMagia m = GradesMagia(linhas(
            QStringLiteral("classe_niv"),
            QStringLiteral("MC0,MC1,MC2,MC3,MC4,MC5,MC6,MC7,MC8,MC9,NCA,NIVEL,MD0,MD1,MD2,MD3,MD4,MD5,MD6,MD7,MD8,MD9"),
            QStringLiteral("ID_CLA = "), QStringLiteral("21"), QStringLiteral(" order by NIVEL")));
        t.dia = m.dia;
        t.con = m.con;
    }
    // The level grid is built for casters and non-casters alike. Feat names are resolved through
    // the callback, so GradeNiveis gets ids in its rows and needs no data source of its own.
    t.niveis = GradeNiveis(
        col("BBA"), col("FORT"), col("REFL"), col("VONT"), col("TIPO"),
        linhas(QStringLiteral("classe_niv_tal"), QStringLiteral("NIVEL,ID_TAL,TAL_DIA,TAL_BONUS,TAL_DESC"),
               QStringLiteral("ID_CLA = "), QStringLiteral("99"), QStringLiteral(" order by NIVEL")),
        [](const QString &tal) { return Fonte().FeatLookup(tal, QStringLiteral("TALENTO")); });
}

}

void RegistrarPaginasClasse(QHash<int, TConstrutorPagina> &paginas)
{
    paginas.insert(Classes, PaginaClasse);
}

// For "----A", "text one", "----B", "text two" on four lines and the name "A", the text is first
// cut to start at "----A", then loses that heading line, then ends before "----B", leaving "text
// one".
QString BlocoHabilidade(const QString &descricao, const QString &nome)
{
    QString texto = descricao;
    const qsizetype marca = texto.indexOf(QStringLiteral("----") + nome);
    // An empty name would match the first divider of the description, so it counts as having no
    // block of its own.
    if (!nome.isEmpty() && marca >= 0)
        texto = texto.mid(marca);
    // CR LF has to come first in the pattern; otherwise such a line end would split twice and
    // leave an empty line between.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList l = texto.split(quebra);
    if (!l.isEmpty())
        l.removeFirst();
    QString resto = l.join(QLatin1Char('\n'));
    // The next divider is searched for only after the heading line is gone. Before that, the
    // block's own "----" would be found at position 0 and the result would be empty.
    const qsizetype proximo = resto.indexOf(QLatin1String("----"));
    if (proximo >= 0)
        resto.truncate(proximo);
    return resto.trimmed();
}

// BuildPage takes no page argument, so "Iniciar" must come before the first line and FecharPagina
// after the last. If either id is not a whole number the query is skipped, and the page is still
// opened and closed, with no feature in it.
TPaginaNivel MontaNivelClasse(const QString &idClasse, const QString &nivel)
{
    TPaginaNivel p;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    const auto cla = IdInteiro(idClasse);
    const auto nv = IdInteiro(nivel);
    QStringList ids;
    if (cla && nv)
        ParaCadaLinha(Fonte().SelectRows(kDadosClasse, QStringLiteral("classe_niv_tal"), QStringLiteral("ID_TAL"),
                                         QStringLiteral("ID_CLA = %1 and NIVEL = %2").arg(*cla).arg(*nv),
                                         QStringLiteral("10")),
                      false, [&](const Uteis::RecordReader &r) { ids << r.value(u"ID_TAL"); });
    // The query's limit already holds; a source that ignores it still shows ten.
    if (ids.size() > 10)
        ids = ids.mid(0, 10);

    QStringList nomes;
    for (const QString &idTal : ids) {
        // Only the digits of the stored feat id are kept, so "12a" is looked up as 12.
        QString digitos;
        for (QChar ch : idTal)
            if (ch.isDigit())
                digitos += ch;
        const auto t = IdInteiro(digitos);
        const QString reg =
            t ? Fonte().SelectRows(kDadosClasse, QStringLiteral("talento"),
                                   QStringLiteral("OPORTUNIDADE,ID_ACAO,TALENTO,TEMPO,TIPO,TP,DESCRICAO,RESUMO"),
                                   QStringLiteral("ID = %1").arg(*t), QStringLiteral("1"))
              : QString();
        const auto col = [&](const char *n) { return Uteis::GetTag(reg, QLatin1String(n)); };
        const QString nome = col("TALENTO");
        // The name is added even when the feat was not read, so p.nomes keeps one entry per id, in
        // row order.
        nomes << nome;
        // A heading is needed only to tell several features apart; a single one is shown without
        // its name in the text.
        if (ids.size() >= 2)
            Uteis::BuildPage(QStringLiteral("Titulo"), nome.toUpper());
        if (!VazioClasse(col("RESUMO"))) {
            Uteis::BuildPage(QStringLiteral("CampoValor"), QString(), col("RESUMO"));
            Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        }
        Uteis::BuildPage(QStringLiteral("CampoValor"), QString(), BlocoHabilidade(col("DESCRICAO"), nome));
        if (!VazioClasse(col("TEMPO")))
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tempo: "), Uteis::ExpandTimeWords(col("TEMPO")));
        if (col("OPORTUNIDADE").trimmed() == QLatin1String("1"))
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("* "),
                             QStringLiteral("Seu Uso em combate gera ataques de Oportunidade."));
        if (!VazioClasse(col("ID_ACAO")))
            Uteis::BuildPage(
                QStringLiteral("CampoValor"), QStringLiteral("* "),
                QStringLiteral("Poderá ser encontrado na guia de Ações ...|")
                    + Uteis::ValorVariavel(Fonte().LookupName(kDadosClasse, QStringLiteral("acoes"), QStringLiteral("ACAO"),
                                                              col("ID_ACAO").trimmed()),
                                           0, 0, 0));
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    p.nomes = nomes.join(QStringLiteral(" - "));
    p.html = Uteis::FecharPagina();
    return p;
}

}
