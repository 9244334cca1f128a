/*
 * Builds the shorter reference pages, from traits and deities to skills and planes, plus the
 * wording of the equipment codes a material carries. Each page function takes its main record from
 * the context and writes its lines in reading order through Uteis::BuildPage, with the common
 * title, source and setting lines left to Blocos. Deities and domains are tied together by the
 * divdom table, which each of the two pages reads from its own side. The functions are reached
 * through the hash filled at the end.
 */
#include "PaginasFichas.h"

#include "AberturaDescricao.h"
#include "Listas.h"
#include "Pagina.h"
#include "Texto.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDadosFichas = QStringLiteral("dados");
const QString kCampo = QStringLiteral("CampoValor");

// Reads a missing or malformed id as 0, so callers need a single "greater than 0" test to skip it.
qint64 InteiroFichas(const QString &s) { return IdInteiro(s).value_or(0); }

void CampoFichas(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(kCampo, rotulo, valor);
}

// The value comes first, the reverse of CampoFichas, so that the label can be left out.
void Centro(const QString &valor, const QString &rotulo = QString())
{
    Uteis::BuildPage(QStringLiteral("Centro"), rotulo, valor);
}

// Blank line, the description without a heading, blank line.
void DescricaoSimples(const TContextoPagina &c)
{
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("Descricao:"), c.Coluna(QStringLiteral("DESCRICAO")));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// One column of every dados.divdom row of a condition, sorted, each once, ", " between.
QString ListaDivdom(const QString &coluna, const QString &condicao)
{
    // Each row is merged into the list by ListInsertSorted, which keeps it ordered and free of
    // repeats whatever order the rows come in. The list is separated by bare commas while it
    // grows, and the spaces are put in only at the end, after the last insertion.
    QString lista;
    // coluna is both the field asked for and the tag read back from each row, so it has to be a
    // single column name.
    ParaCadaLinha(Fonte().SelectRows(kDadosFichas, QStringLiteral("divdom"), coluna, condicao, QString()), false,
                  [&](const Uteis::RecordReader &r) { lista = Uteis::ListInsertSorted(r.value(coluna), lista); });
    return lista.replace(QLatin1Char(','), QStringLiteral(", "));
}

void PaginaCaracteristica(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    // Only an exact "0" is a trait; any other value is shown as a flaw.
    Centro(col("TIPO") == QLatin1String("0") ? QStringLiteral("Característica") : QStringLiteral("Defeito"),
           QStringLiteral("Tipo:"));
    // Source 99 replaces the usual source line with the author's name, so the two are never shown
    // together.
    if (col("ID_FON").trimmed() == QLatin1String("99")) {
        // A game master's own entry: the author's name comes from the server, which alone
        // reads account rows.
        const auto autor = IdInteiro(col("ID_USU"));
        CampoFichas(QStringLiteral("Do Mestre: "), autor ? Fonte().NomeUsuario(QString::number(*autor)) : QString());
    } else {
        Blocos::LinhaFonte(c, col("EDICAO").trimmed());
    }
    Blocos::Descricao(c, QStringLiteral("Descrição:"));
}

// Writes a deity's sheet. Most lines are printed whether or not their column is filled, while the
// home plane and the favoured weapon need a usable id.
void PaginaDivindade(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(QStringLiteral("Divindade: ") + col("POSTOT") + QStringLiteral(" Posto Divino: ") + col("POSTOI"));
    Blocos::Imagem(c, QStringLiteral("divindade"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    CampoFichas(QStringLiteral("Planteão: "), col("PLANTEAO"));
    // Without a positive plane id the whole line is left out, label included.
    if (const qint64 pln = InteiroFichas(col("ID_PLN")); pln > 0)
        CampoFichas(QStringLiteral("Plano Natal: "),
              Fonte().LookupName(kDadosFichas, QStringLiteral("planos"), QStringLiteral("PLANO"), QString::number(pln)));
    CampoFichas(QStringLiteral("Tendencia: "), col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    CampoFichas(QStringLiteral("Tendências dos Clérigos: "), col("TENDENCIAS"));
    CampoFichas(QStringLiteral("Aspectos: "), col("ASPECTO"));
    CampoFichas(QStringLiteral("Símbolo Sagrado: "), col("SIMBOLO"));
    CampoFichas(QStringLiteral("Domínios: "),
          c.id ? ListaDivdom(QStringLiteral("DOMINIO"), QStringLiteral("ID_DIV = ") + QString::number(*c.id)) : QString());
    // Only a whole number is an item id; other texts name no weapon.
    if (const auto arma = IdInteiro(col("ID_ARM")))
        CampoFichas(QStringLiteral("Arma Favorita: "), Fonte().ItemLookup(QString::number(*arma), QStringLiteral("ITEM")));
    Uteis::BuildPage(QStringLiteral("Descricao:"), col("DESCRICAO"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// Writes a domain, its spells by level and the deities that grant it. Without a numeric id the
// spell rows and the deity list are missing, but their labels are still printed.
void PaginaDominio(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(QStringLiteral("Domínio de Clérigo"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    DescricaoSimples(c);

    // Serves as the heading of the spell lines that follow, with the domain's name as its value.
    CampoFichas(QStringLiteral("Magias do Domínio: "), c.nome);
    QString divindades;
    if (c.id) {
        // Each spell is written to the page as its row is visited, so the order by NIVEL in the
        // query is what sorts the list on the page.
        ParaCadaLinha(Fonte().SelectRows(kDadosFichas, QStringLiteral("magias_cla"), QStringLiteral("NIVEL, ID_MAG"),
                                         QStringLiteral("ID_DOM = %1 order by NIVEL").arg(*c.id), QStringLiteral("21")),
                      true, [&](const Uteis::RecordReader &r) {
                          const qint64 mag = InteiroFichas(r.value(u"ID_MAG"));
                          // A row without a positive spell id is skipped, which avoids a line that
                          // shows only a level.
                          if (mag > 0)
                              Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                                               r.value(u"NIVEL") + QLatin1Char(' ')
                                                   + Fonte().LookupName(kDadosFichas, QStringLiteral("magias"),
                                                                        QStringLiteral("MAGIA"), QString::number(mag)));
                      });
        divindades = ListaDivdom(QStringLiteral("DIVINDADE"), QStringLiteral("ID_DOM = %1").arg(*c.id));
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    CampoFichas(QStringLiteral("Divindades: "), divindades);
}

void PaginaEscola(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(c.Coluna(QStringLiteral("TIPO")));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    DescricaoSimples(c);
}

// Two stored types are abbreviations and are spelled out for the reader; every other type is shown
// as it is.
void PaginaHabilidade(TContextoPagina &c)
{
    QString tipo = c.Coluna(QStringLiteral("TIPO"));
    if (tipo == QLatin1String("Arma AD"))
        tipo = QStringLiteral("Armas de Ataque à Distância");
    else if (tipo == QLatin1String("Arma CC"))
        tipo = QStringLiteral("Armas de Ataque Corpo a Corpo");
    Blocos::Titulo(c);
    Centro(tipo);
    Blocos::LinhaFonte(c);
    Blocos::Descricao(c);
}

// The centred line tells which equipment the material suits, worded by EquipamentoMaterial from
// the codes in the record.
void PaginaMaterial(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(EquipamentoMaterial(c.Coluna(QStringLiteral("EQUIPAMENTO"))));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    Blocos::Descricao(c);
}

void PaginaPericia(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(QStringLiteral("Atributo Chave ") + Uteis::ProperCase(col("ATRIBUTO")));
    Blocos::LinhaFonte(c);
    CampoFichas(QStringLiteral("Tempo Normal de Uso: "), Uteis::ExpandTimeWords(col("TEMPO")));
    // The flag works against its name: "1" prints that the skill can NOT be used without ranks,
    // and any other value, blank included, prints that it can.
    if (col("SEM_GRAD") == QLatin1String("1"))
        CampoFichas(QStringLiteral("** NÃO ** "), QStringLiteral("pode ser usada sem Graduação."));
    else
        CampoFichas(QStringLiteral("* "), QStringLiteral("Pode ser usada sem Graduação."));
    // This note and the one after it appear only for an exact "1"; unlike the flag above, they
    // have no wording for the opposite case.
    if (col("OPORTUNIDADE") == QLatin1String("1"))
        CampoFichas(QStringLiteral("* "), QStringLiteral("Gera ataques de oportunidade em combate."));
    if (col("SUBTIPO") == QLatin1String("1"))
        CampoFichas(QStringLiteral("* "), QStringLiteral("É necessário declarar seu tipo."));
    Blocos::Descricao(c);
}

// Writes a plane's traits. The NOME column is shown under the label "Título: ", apart from the
// title line at the top, and the description gets the heading "Características".
void PaginaPlano(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(col("TIPO"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    CampoFichas(QStringLiteral("Título: "), col("NOME"));
    CampoFichas(QStringLiteral("Gravidade: "), col("GRAVIDADE"));
    CampoFichas(QStringLiteral("Tempo: "), col("TEMPO"));
    CampoFichas(QStringLiteral("Tamanho: "), col("TAMANHO"));
    CampoFichas(QStringLiteral("Tendência: "), col("TENDENCIA"));
    Blocos::Descricao(c, QStringLiteral("Características"));
}

}

// Goes through the table once and swaps the first occurrence of each code for its wording, leaving
// separators and unknown text in place. "ARM,ESC" becomes " Armas,ESC" and then " Armas, Escudos":
// the space that opens most wordings is what separates them after a comma.
QString EquipamentoMaterial(const QString &codigos)
{
    static const char *const trocas[][2] = {
        {"ARM", " Armas"},    {"ARD", " Armaduras"},           {"ESC", " Escudos"},
        {"MUN", " Munições"}, {"ALL", "Qualquer Equipamento"}, {"VAR", " Varinhas"},
    };
    QString r = codigos;
    for (const auto &t : trocas) {
        const QString de = QLatin1String(t[0]);
        // The search is case-sensitive, so the upper-case codes still to be tried do not match
        // inside wordings already put in, such as " Armas".
        const qsizetype pos = r.indexOf(de);
        if (pos >= 0)
            r.replace(pos, de.size(), QString::fromUtf8(t[1]));
    }
    return r;
}

// Ties each page kind to its builder. QHash::insert replaces an earlier entry with the same key,
// so a kind registered twice keeps the last builder.
void RegistrarPaginasFichas(QHash<int, TConstrutorPagina> &paginas)
{
    paginas.insert(CaracteristicasDefeitos, PaginaCaracteristica);
    paginas.insert(Divindades, PaginaDivindade);
    paginas.insert(Dominios, PaginaDominio);
    paginas.insert(Escolas, PaginaEscola);
    paginas.insert(Habilidades, PaginaHabilidade);
    paginas.insert(Materiais, PaginaMaterial);
    paginas.insert(Pericias, PaginaPericia);
    paginas.insert(Planos, PaginaPlano);
}

}
