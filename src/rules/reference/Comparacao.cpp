/*
 * Builds the comparison grid for weapons, armour or other items from the rules database.
 * TabelaDaClasse picks one of three layouts, and MontaComparacao uses that choice three times: for
 * the titles and widths, for the condition and for the cells of each row. The three uses must
 * agree, because a cell belongs to a title only by its position. Each layout has five common
 * columns followed by eight of its own.
 */
#include "Comparacao.h"

#include "Consulta.h"
#include "Numeros.h"
#include "Tags.h"
#include "TextoPenalidade.h"

namespace Descricoes {

namespace {

// Title and pixel width of one layout-specific column; titles are UTF-8 and are decoded with
// fromUtf8 when the table is built.
struct Coluna {
    const char *titulo;
    int largura;
};

// Columns 5 to 12 of each table; a width of 0 hides the column.
const Coluna kArmas[] = {{"Dano", 50},     {"Decisivo", 50},  {"Dist", 30}, {"Tipo", 80},
                         {"Classe", 60},   {"Categoria", 90}, {"Base", 30}, {"Similar a", 150}};
// Shorter layouts are padded to eight entries with empty, hidden columns, since the loop that
// copies them runs to a fixed 8.
const Coluna kArmaduras[] = {{"Bônus", 50},  {"Max. Des", 60}, {"Penalidade", 65}, {"Falha Arc.", 60},
                             {"Classe", 110}, {"Desl", 60},     {"Similar a", 150}, {"", 0}};
const Coluna kOutros[] = {{"Espaço", 60}, {"Categoria", 80}, {"Similar a", 150}, {"", 0},
                          {"", 0},        {"", 0},          {"", 0},            {"", 0}};

// Blank or non-numeric text counts as 0, so a missing bonus does not spoil a sum.
int inteiro(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}

TabelaComparacao TabelaDaClasse(int tipo, const TEscolha &classe, const QString &filtroItem)
{
    // A chosen class "Arma" gives the weapon table even when the list is showing kind 8.
    if (tipo == Armas || (classe.Definida() && classe.texto == QLatin1String("Arma")))
        return TabelaComparacao::Armas;
    // A chosen class outweighs the picker's filter. The filter is SQL text, so the words are
    // searched inside it: " and CLASSIFICACAO = 'Escudo'" leads to the armour table.
    const QString emVigor = classe.Definida() ? classe.texto : filtroItem;
    if (emVigor.contains(QStringLiteral("Armadura")) || emVigor.contains(QStringLiteral("Escudo")))
        return TabelaComparacao::Armaduras;
    return TabelaComparacao::Outros;
}

TComparacaoLista MontaComparacao(int tipo, const TPainelLista &p, const TContextoLista &ctx,
                                 const TEscolhaLista &esc, const QString &parteFonte, const QString &parteCenario)
{
    TComparacaoLista r;
    r.tabela = TabelaDaClasse(tipo, p.CmbItemCla, esc.pickItemFilter);
    r.titulos = QStringList{QStringLiteral("ID"), QStringLiteral("Nome"), QStringLiteral("X"), QStringLiteral("Custo"),
                            QStringLiteral("Peso")};
    // ID and X have width 0: they stay in the row, out of sight, and the cells below must keep
    // their places.
    r.larguras = {0, 250, 0, 70, 55};
    const Coluna *extras = r.tabela == TabelaComparacao::Armas       ? kArmas
                           : r.tabela == TabelaComparacao::Armaduras ? kArmaduras
                                                                     : kOutros;
    for (int i = 0; i < 8; ++i) {
        r.titulos << QString::fromUtf8(extras[i].titulo);
        r.larguras << extras[i].largura;
    }

    // The source part goes first because it carries no leading " and "; what follows it does.
    QString cond = parteFonte + parteCenario;
    if (r.tabela == TabelaComparacao::Armas) {
        // Uses the weapon conditions whatever kind was passed in, so for kind 8 with class "Arma"
        // the weapon fields of the panel apply.
        cond += ConsultaDoTipo(Armas, p, ctx, esc).condicao;
    } else {
        // The item conditions end with " and X = 1", which the comparison keeps.
        cond += QStringLiteral(" and CLASSIFICACAO <> 'Arma' ") + ConsultaDoTipo(Itens, p, ctx, esc).condicao;
    }
    r.condicao = cond;
    // A column read by name further down has to be in this list.
    const QString lidas = Uteis::SelectRows(
        QStringLiteral("dados"), QStringLiteral("item"),
        QStringLiteral("ID,ITEM,SIMILAR,CLASSIFICACAO,VALOR,BONUS,MAGICO,DESTREZA,PENALIDADE,BASE,FALHA_ARC,DESLOCA,"
                       "PESO,CATEGORIA,QTDD,DANO,DECISIVO,DISTANCIA,MARGEM,TIPO,CLASSE,ESPACO"),
        cond + QStringLiteral(" order by BUSCA"), QString());
    Uteis::RecordReader l(lidas);
    while (l.next()) {
        const auto v = [&l](const char *c) { return l.value(QString::fromLatin1(c)); };
        // The empty third cell fills the hidden X column.
        QStringList c{v("ID"), v("ITEM"), QString(), Uteis::FormatDecimal(v("VALOR"), QStringLiteral("V"), 0),
                      v("PESO") + QStringLiteral(" Kg")};
        switch (r.tabela) {
        case TabelaComparacao::Armas:
            // Quantity and die are stored apart: QTDD 1 and DANO "d8" read "1d8". Margin and
            // multiplier are joined the same way, with " x" between them.
            c << v("QTDD") + v("DANO") << v("MARGEM") + QStringLiteral(" x") + v("DECISIVO") << v("DISTANCIA")
              << v("TIPO") << v("CLASSE") << v("CATEGORIA") << v("BASE") << v("SIMILAR");
            break;
        case TabelaComparacao::Armaduras:
            // Shows the total bonus: BONUS 5 with MAGICO 2 gives 7, and with a blank MAGICO 5. The
            // empty cell at the end brings the row to 13.
            c << QString::number(inteiro(v("BONUS")) + inteiro(v("MAGICO"))) << v("DESTREZA")
              << Uteis::PenaltyText(v("PENALIDADE")) << v("FALHA_ARC") + QLatin1Char('%') << v("CLASSIFICACAO")
              << v("DESLOCA") << v("SIMILAR") << QString();
            break;
        case TabelaComparacao::Outros:
            c << v("ESPACO") << v("CLASSIFICACAO") << v("SIMILAR") << QString() << QString() << QString() << QString()
              << QString();
            break;
        }
        r.linhas << c;
    }
    return r;
}

}
