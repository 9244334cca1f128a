#include "PaginasItem.h"

#include "AberturaDescricao.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Texto.h"

namespace Descricoes {

namespace {

using Uteis::THtml;

const QString kCampo = QStringLiteral("CampoValor");

bool Vazio(const QString &s) { return s.trimmed().isEmpty(); }

// A signed whole number from a column; 0 when it is not one.
int InteiroOuZero(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void Campo(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(kCampo, rotulo, valor);
}

void Campo(const QString &rotulo, const THtml &valor)
{
    Uteis::BuildPage(kCampo, rotulo, valor);
}

QString Valor(const QString &valor)
{
    return Uteis::FormatDecimal(valor, QStringLiteral("V"), 0);
}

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
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Uteis::BuildPage(QStringLiteral("Centro"), QString(),
                     QStringLiteral("Arma ") + col("CATEGORIA") + QStringLiteral(" - ") + col("CLASSE"));
    Blocos::Imagem(c, QStringLiteral("arma"));
    Blocos::LinhaFonte(c);

    Campo(QStringLiteral("Valor: "),
          Valor(col("VALOR")) + QStringLiteral(" PO          Peso: ") + col("PESO") + QStringLiteral("Kg"));
    Campo(QStringLiteral("Similar a: "), col("SIMILAR"));
    Campo(QStringLiteral("Dano: "), col("QTDD") + col("DANO") + QStringLiteral("  (") + col("MARGEM")
                                        + QStringLiteral(" x") + col("DECISIVO") + QStringLiteral(") (") + col("TIPO")
                                        + QLatin1Char(')'));

    const QString base = NomeBase(col("BASE"));
    if (Vazio(col("DISTANCIA")))
        Campo(QStringLiteral("Base: "), base);
    else
        Campo(QStringLiteral("Base: "), THtml::Texto(base + QStringLiteral("  ")) + THtml::Negrito(QStringLiteral("Incremento:"))
                                            + THtml::Texto(QStringLiteral(" ") + col("DISTANCIA") + QStringLiteral("m")));

    const bool magico = !Vazio(col("MAGICO")), material = !Vazio(col("MATERIAL"));
    if (magico && material)
        Campo(QStringLiteral("Mágica: "), THtml::Texto(QStringLiteral("+") + col("MAGICO") + QStringLiteral("  "))
                                              + THtml::Negrito(QStringLiteral("Material:"))
                                              + THtml::Texto(QStringLiteral(" ") + col("MATERIAL")));
    else if (magico)
        Campo(QStringLiteral("Mágica: "), QStringLiteral("+") + col("MAGICO"));
    else if (material)
        Campo(QStringLiteral("Material: "), col("MATERIAL"));

    if (!Vazio(col("HABILIDADES")))
        Campo(QStringLiteral("Habilidades Encantadas: "), col("HABILIDADES"));
    Campo(QStringLiteral("Dureza: "), THtml::Texto(col("DUR") + QStringLiteral(" ")) + THtml::Negrito(QStringLiteral("PV:"))
                                          + THtml::Texto(QStringLiteral(" ") + col("PV")));
    Blocos::Descricao(c, QStringLiteral("Descrição:"));

    if (col("QUEBRA") == QLatin1String("1")) {
        Campo(QStringLiteral("Quebrar: "),
              QStringLiteral("Este item pode se danificar no combate ( Vide regra de itens que quebram no APP)"));
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    if (col("TAMANHO") != QLatin1String("Natural"))
        Campo(QStringLiteral("OBS: "), QStringLiteral("Modelo de Arma para criatura de tamanho ") + col("TAMANHO")
                                           + QStringLiteral(", as estatísticas devem ser ajustada de acordo com o tamanho"));
}

void PaginaItem(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    const QString classificacao = col("CLASSIFICACAO");
    Blocos::Titulo(c);
    Uteis::BuildPage(QStringLiteral("Centro"), QString(),
                     classificacao + (InteiroOuZero(col("MUNDANO")) > 0 ? QStringLiteral(" (Item Mundano)") : QString()));
    Blocos::Imagem(c, QStringLiteral("item"));
    Blocos::LinhaFonte(c);

    const bool escudo = classificacao == QLatin1String("Escudo");
    if (escudo || classificacao.contains(QLatin1String("Armadura"))) {
        Campo(escudo ? QStringLiteral("Bônus de Escudo: ") : QStringLiteral("Bônus Armadura: "),
              QString::number(InteiroOuZero(col("BONUS")) + InteiroOuZero(col("MAGICO"))));
        Campo(QStringLiteral("Bônus Máximo de Destreza: "), col("DESTREZA"));
        Campo(QStringLiteral("Penalidade de Destreza: "), QStringLiteral("-") + col("PENALIDADE"));
        Campo(QStringLiteral("Falha de Magia Arcana: "), col("FALHA_ARC") + QStringLiteral("%"));
        Campo(QStringLiteral("Deslocamento: "), col("DESLOCA"));
    }
    Campo(QStringLiteral("Valor: "), THtml::Texto(Valor(col("VALOR")) + QStringLiteral(" PO          "))
                                         + THtml::Negrito(QStringLiteral("Peso:"))
                                         + THtml::Texto(QStringLiteral(" ") + col("PESO") + QStringLiteral("Kg")));
    const QString consumo = TextoConsumo(col("CONSUMO"));
    if (!consumo.isEmpty())
        Campo(QStringLiteral("Consumível: "), consumo);

    if (!Vazio(col("ESPACO")))
        Campo(QStringLiteral("Espaço Especial no Corpo: "), col("ESPACO"));
    if (!Vazio(col("MATERIAL"))) {
        // Only a whole number is an id; anything else names no material.
        const auto id = IdInteiro(col("MATERIAL"));
        Campo(QStringLiteral("Material Especial: "),
              id ? Fonte().LookupName(QStringLiteral("dados"), QStringLiteral("materiais"), QStringLiteral("NOME"),
                                      QString::number(*id))
                 : QString());
    }
    if (!Vazio(col("HABILIDADES")))
        Campo(QStringLiteral("Habilidades Encantadas: "), col("HABILIDADES"));
    if (InteiroOuZero(col("DUR")) > 0)
        Campo(QStringLiteral("Dureza: "), THtml::Texto(col("DUR") + QStringLiteral(" ")) + THtml::Negrito(QStringLiteral("PV:"))
                                              + THtml::Texto(QStringLiteral(" ") + col("PV")));

    // Braced blocks hold data for the program, not for the reader.
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Campo(QStringLiteral("Descrição"), QString());
    Uteis::BuildPage(QStringLiteral("Descricao:"), Uteis::StripBracedBlocks(col("DESCRICAO")));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Blocos::NotaAutomacao(c);
}

}

QString TextoConsumo(const QString &consumo)
{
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
    paginas.insert(Armas, PaginaArma);
    paginas.insert(Itens, PaginaItem);
}

}
