/*
 * Builds the reader's page for a weapon row and for a row of other items. Each builder reads
 * columns by name through the context, words them in Portuguese and hands labelled lines to
 * Uteis::BuildPage, in the order the lines are to be read. Blank columns mostly drop their line,
 * and numeric columns that cannot be read count as 0. The registration function at the end ties
 * both builders to their record kinds, which is how they are reached.
 */
#include "PaginasItem.h"

#include "AberturaDescricao.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Texto.h"
#include "TextoPenalidade.h"

namespace Descricoes {

namespace {

using Uteis::THtml;

// Both CampoItem overloads pass this style name, so the labelled lines of the two pages share one
// look.
const QString kCampoItem = QStringLiteral("CampoValor");

// A column holding only spaces counts as blank, so it drops its line just as an empty one does.
bool VazioItem(const QString &s) { return s.trimmed().isEmpty(); }

// A signed whole number from a column; 0 when it is not one.
int InteiroOuZero(const QString &s)
{
    // The flag matters because blank text, a decimal such as "2.5" or a number too large for int
    // must all end as 0. " 3 " gives 3, since the spaces are trimmed first.
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void CampoItem(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(kCampoItem, rotulo, valor);
}

// This overload takes values that mix plain and bold parts, for lines that carry a second label
// inside the value.
void CampoItem(const QString &rotulo, const THtml &valor)
{
    Uteis::BuildPage(kCampoItem, rotulo, valor);
}

// Fixes the format arguments once, so weapon and item prices are written alike.
QString Valor(const QString &valor)
{
    return Uteis::FormatDecimal(valor, QStringLiteral("V"), 0);
}

// The match is exact, and a code outside the three known ones comes back unchanged, so the page
// shows the column's own text.
QString NomeBase(const QString &base)
{
    if (base == QLatin1String("CC"))
        return QStringLiteral("Corpo a Corpo");
    if (base == QLatin1String("AD"))
        return QStringLiteral("Ataque a Distância");
    if (base == QLatin1String("AA"))
        return QStringLiteral("Ataque de Arremesso");
    return base;
}

void PaginaArma(TContextoPagina &c)
{
    // The lambda holds the context by reference, so it must not outlive this call. Column names
    // are passed as Latin-1 literals.
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Uteis::BuildPage(QStringLiteral("Centro"), QString(),
                     QStringLiteral("Arma ") + col("CATEGORIA") + QStringLiteral(" - ") + col("CLASSE"));
    Blocos::Imagem(c, QStringLiteral("arma"));
    Blocos::LinhaFonte(c);

    CampoItem(QStringLiteral("Valor: "),
          Valor(col("VALOR")) + QStringLiteral(" PO          Peso: ") + col("PESO") + QStringLiteral("Kg"));
    CampoItem(QStringLiteral("Similar a: "), col("SIMILAR"));
    // The parts are joined without separators except those written here: QTDD "1", DANO "d8",
    // MARGEM "19-20", DECISIVO "2" and TIPO "Corte" read "1d8  (19-20 x2) (Corte)".
    CampoItem(QStringLiteral("Dano: "), col("QTDD") + col("DANO") + QStringLiteral("  (") + col("MARGEM")
                                        + QStringLiteral(" x") + col("DECISIVO") + QStringLiteral(") (") + col("TIPO")
                                        + QLatin1Char(')'));

    const QString base = NomeBase(col("BASE"));
    // A weapon with no DISTANCIA shows its base alone. With BASE "AD" and DISTANCIA "30" the line
    // reads "Ataque a Distância  Incremento: 30m", the second label in bold.
    if (VazioItem(col("DISTANCIA")))
        CampoItem(QStringLiteral("Base: "), base);
    else
        CampoItem(QStringLiteral("Base: "), THtml::Texto(base + QStringLiteral("  ")) + THtml::Negrito(QStringLiteral("Incremento:"))
                                            + THtml::Texto(QStringLiteral(" ") + col("DISTANCIA") + QStringLiteral("m")));

    // Bonus and material share one line when both are present, take a line of their own when
    // alone, and print nothing when both are blank. The plus sign is added here, so MAGICO "1"
    // shows as "+1".
    const bool magico = !VazioItem(col("MAGICO")), material = !VazioItem(col("MATERIAL"));
    if (magico && material)
        CampoItem(QStringLiteral("Mágica: "), THtml::Texto(QStringLiteral("+") + col("MAGICO") + QStringLiteral("  "))
                                              + THtml::Negrito(QStringLiteral("Material:"))
                                              + THtml::Texto(QStringLiteral(" ") + col("MATERIAL")));
    else if (magico)
        CampoItem(QStringLiteral("Mágica: "), QStringLiteral("+") + col("MAGICO"));
    else if (material)
        CampoItem(QStringLiteral("Material: "), col("MATERIAL"));

    if (!VazioItem(col("HABILIDADES")))
        CampoItem(QStringLiteral("Habilidades Encantadas: "), col("HABILIDADES"));
    // Hardness is printed for weapons without a test, whereas PaginaItem asks for a DUR above 0.
    CampoItem(QStringLiteral("Dureza: "), THtml::Texto(col("DUR") + QStringLiteral(" ")) + THtml::Negrito(QStringLiteral("PV:"))
                                          + THtml::Texto(QStringLiteral(" ") + col("PV")));
    Blocos::Descricao(c, QStringLiteral("Descrição:"));

    // The comparison is with the bare text "1", untrimmed, so other values leave the warning out.
    if (col("QUEBRA") == QLatin1String("1")) {
        CampoItem(QStringLiteral("Quebrar: "),
              QStringLiteral("Este item pode se danificar no combate ( Vide regra de itens que quebram no APP)"));
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    if (col("TAMANHO") != QLatin1String("Natural"))
        CampoItem(QStringLiteral("OBS: "), QStringLiteral("Modelo de Arma para criatura de tamanho ") + col("TAMANHO")
                                           + QStringLiteral(", as estatísticas devem ser ajustada de acordo com o tamanho"));
}

void PaginaItem(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    // Read once because it decides three things below: the mundane mark, the shield label and
    // whether the armour block appears.
    const QString classificacao = col("CLASSIFICACAO");
    Blocos::Titulo(c);
    // The alchemical items carry MUNDANO 0 for the alchemist's shop; they are mundane.
    const bool mundano = InteiroOuZero(col("MUNDANO")) > 0 || classificacao == QStringLiteral("Alquímico");
    Uteis::BuildPage(QStringLiteral("Centro"), QString(),
                     classificacao + (mundano ? QStringLiteral(" (Item Mundano)") : QString()));
    Blocos::Imagem(c, QStringLiteral("item"));
    Blocos::LinhaFonte(c);

    // A shield must match the whole classification, while armour only has to contain the word, so
    // "Armadura Leve" also gets the block.
    const bool escudo = classificacao == QLatin1String("Escudo");
    if (escudo || classificacao.contains(QLatin1String("Armadura"))) {
        // The shown bonus is the base plus the magic one: BONUS "5" and MAGICO "2" give 7. A blank
        // MAGICO adds 0, so ordinary armour keeps its base value.
        CampoItem(escudo ? QStringLiteral("Bônus de Escudo: ") : QStringLiteral("Bônus Armadura: "),
              QString::number(InteiroOuZero(col("BONUS")) + InteiroOuZero(col("MAGICO"))));
        CampoItem(QStringLiteral("Bônus Máximo de Destreza: "), col("DESTREZA"));
        CampoItem(QStringLiteral("Penalidade de Destreza: "), Uteis::PenaltyText(col("PENALIDADE")));
        CampoItem(QStringLiteral("Falha de Magia Arcana: "), col("FALHA_ARC") + QStringLiteral("%"));
        CampoItem(QStringLiteral("Deslocamento: "), col("DESLOCA"));
    }
    CampoItem(QStringLiteral("Valor: "), THtml::Texto(Valor(col("VALOR")) + QStringLiteral(" PO          "))
                                         + THtml::Negrito(QStringLiteral("Peso:"))
                                         + THtml::Texto(QStringLiteral(" ") + col("PESO") + QStringLiteral("Kg")));
    // An empty result means no known consumption code, and the line is then left out.
    const QString consumo = TextoConsumo(col("CONSUMO"));
    if (!consumo.isEmpty())
        CampoItem(QStringLiteral("Consumível: "), consumo);

    if (!VazioItem(col("ESPACO")))
        CampoItem(QStringLiteral("Espaço Especial no Corpo: "), col("ESPACO"));
    if (!VazioItem(col("MATERIAL"))) {
        // Only a whole number is an id; anything else names no material.
        const auto id = IdInteiro(col("MATERIAL"));
        // MATERIAL is used here as an id and looked up in the materials table, while PaginaArma
        // prints the column as it stands. When the text is no id, the label still appears with an
        // empty value.
        CampoItem(QStringLiteral("Material Especial: "),
              id ? Fonte().LookupName(QStringLiteral("dados"), QStringLiteral("materiais"), QStringLiteral("NOME"),
                                      QString::number(*id))
                 : QString());
    }
    if (!VazioItem(col("HABILIDADES")))
        CampoItem(QStringLiteral("Habilidades Encantadas: "), col("HABILIDADES"));
    // Blank, zero or non-numeric hardness hides both figures, because they share this line.
    if (InteiroOuZero(col("DUR")) > 0)
        CampoItem(QStringLiteral("Dureza: "), THtml::Texto(col("DUR") + QStringLiteral(" ")) + THtml::Negrito(QStringLiteral("PV:"))
                                              + THtml::Texto(QStringLiteral(" ") + col("PV")));

    // Braced blocks hold data for the program, not for the reader.
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    CampoItem(QStringLiteral("Descrição"), QString());
    // The description is written here instead of through Blocos::Descricao, as PaginaArma does, so
    // that the braced blocks can be removed first.
    Uteis::BuildPage(QStringLiteral("Descricao:"), Uteis::StripBracedBlocks(col("DESCRICAO")));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Blocos::NotaAutomacao(c);
}

}

QString TextoConsumo(const QString &consumo)
{
    // Blank or non-numeric text becomes 0 and so falls to the default. PaginaItem relies on that
    // empty answer to skip the line.
    switch (InteiroOuZero(consumo)) {
    case 1: return QStringLiteral("Itens de Consumo único");
    case 2: return QStringLiteral("Itens de Cargas Finitas");
    case 3: return QStringLiteral("Itens de Cargas Diárias");
    case 4: return QStringLiteral("Item de Cargas com período de recarga diferente de diário");
    case 5: return QStringLiteral("Item de Consumo fracionado, (Kg, ml, g)");
    default: return QString();
    }
}

void RegistrarPaginasItem(QHash<int, TConstrutorPagina> &paginas)
{
    // QHash::insert replaces an entry already held for the same kind, so a later registration of
    // either kind would win.
    paginas.insert(Armas, PaginaArma);
    paginas.insert(Itens, PaginaItem);
}

}
