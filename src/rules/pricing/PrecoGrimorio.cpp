/*
 * Prices a spellbook by adding up its cover, its pages and the cost of each grid row, writing a
 * detail line for each part as it goes. LinhaArmadilha decides whether a row is looked up as an
 * item (a trap) or as a spellbook ability, and the ids found go into separate lists of the code.
 */
#include "PrecoGrimorio.h"

#include "Numeros.h"
#include "RegrasPreco.h"
#include "Texto.h"

namespace Preco {

bool LinhaArmadilha(const QString &nome)
{
    return nome.contains(QStringLiteral("Armadilha -"));
}

TResultadoPreco CalculaGRM(IDadosPreco &d, const TEscolhaGrimorio &e)
{
    struct TParte {
        double preco;
        const char *linha;
    };
    static const TParte capas[6] = {{5, "Grimório com capa de Couro: 5 PO"},
                                    {200, "Grimório com capa de Couro de Dragão: 200 PO"},
                                    {20, "Grimório em Estojo: 20 PO"},
                                    {100, "Grimório com capa de Madeira Fina: 100 PO"},
                                    {200, "Grimório com capa de Metal Duro: 200 PO"},
                                    {100, "Grimório com capa de Metal Macio: 100 PO"}};
    static const TParte paginas[5] = {{500, "Páginas de Lâminas Metálicas: 500 PO"},
                                      {100, "Páginas de Marfim: 100 PO"},
                                      {50, "Páginas de Velo: 50 PO"},
                                      {20, "Páginas de Papel de Linho: 20 PO"},
                                      {10, "Páginas de Pergaminho: 10 PO"}};
    TResultadoPreco r;
    // An unknown cover falls back to 0, which also keeps the table index in range. The page is not
    // corrected: outside 0..4 it adds no price or line, and the code receives it as it came.
    const int capa = e.capa >= 0 && e.capa <= 5 ? e.capa : 0;
    TCodigoGrimorio &cod = r.grimorio;
    cod.capa = capa;
    cod.pagina = e.pagina;
    const QString item = d.Item(e.idItem).item;
    // The name is cut at its first asterisk so that ability names can be appended; one asterisk is
    // put back at the very end.
    QString nome = item.contains(u'*') ? item.left(item.indexOf(u'*')).trimmed() : item;
    double p = capas[capa].preco;
    QString detalhe = QString::fromUtf8(capas[capa].linha);
    if (e.pagina >= 0 && e.pagina <= 4) {
        p += paginas[e.pagina].preco;
        detalhe += u'\r' + QString::fromUtf8(paginas[e.pagina].linha);
    }
    r.linhas = e.linhas;
    if (!r.linhas.isEmpty())
        detalhe += QStringLiteral("\r\rHabilidades:");
    for (TLinhaGrade &l : r.linhas) {
        QString custo;
        if (LinhaArmadilha(l[0])) {
            const TItemBase t = d.ItemPorNome(l[0]);
            if (t.id > 0)
                cod.armadilhas << t.id;
            // Nine digits at most, so that toInt cannot overflow an int.
            custo = Uteis::DigitsOnly(t.valor).left(9);
        } else {
            const THabilidade h = d.Habilidade(QStringLiteral("Grimório"), l[0]);
            if (!h.renomear.isEmpty())
                nome += u' ' + h.renomear;
            if (h.id > 0)
                cod.habilidades << h.id;
            custo = Uteis::DigitsOnly(h.custo).left(9);
        }
        // A row without a cost still enters the code if it has an id, but adds no line and keeps
        // its price cell.
        if (!custo.isEmpty()) {
            detalhe += u'\r' + l[0] + u' ' + custo + QStringLiteral(" PO");
            p += custo.toInt();
            l[1] = Valor2(custo.toInt());
        }
    }
    // The whole book's price in thousands: a plain one takes no day to enchant.
    detalhe += QStringLiteral("\r\rCriação:\rTempo para Encantar o Grimório: ") + TextoDias(Uteis::ArredondaPar(p / 1000.0))
        + QStringLiteral("\rTalento Necessário para Preparar: Criar Item Maravilhoso.");
    r.preco = p;
    // Nothing is split off as magical here, so both prices are equal.
    r.mundano = p;
    r.nome = Uteis::ProperCase(nome) + u'*';
    r.codigo = Escreve(cod);
    r.detalhe = detalhe;
    return r;
}

}
