/*
 * Gives the advancement page its grid copies, number parsing, assembling flag and base scores.
 * Copia turns a column missing from a row into an empty cell. Le reads a cell without an item as
 * empty text, so its rows all have the grid's column count.
 */
#include "NiveisComum.h"

#include "Atributos.h"
#include "EstadoPersonagem.h"
#include "FrmNiveis.h"
#include "Sessao.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace NiveisUi {

bool TemDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Text that is not an integer returns false and also leaves 0 in *v.
bool Inteiro(const QString &t, int *v)
{
    bool ok = false;
    *v = t.trimmed().toInt(&ok);
    return ok;
}

TMontando::TMontando()
{
    Sessao().vMontando = true;
}

TMontando::~TMontando()
{
    Sessao().vMontando = false;
}

void Copia(QTableWidget *g, const Tabela &t, int colunas)
{
    g->setRowCount(int(t.size()));
    for (int r = 0; r < t.size(); ++r)
        for (int c = 0; c < colunas; ++c)
            g->setItem(r, c, new QTableWidgetItem(t[r].value(c)));
    PersonagemUi::CabecalhoGrade(g);
}

Tabela Le(const QTableWidget *g)
{
    Tabela t;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < g->columnCount(); ++c)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        t << l;
    }
    return t;
}

void RefrescaAtributos(const IFormNiveis *niveis)
{
    std::array<int, 6> &a = EstadoPersonagem().atributosBase;
    // Goes on only while the first three sum to zero: 0, 0, 0 passes, but 10, 12, 14 returns, as
    // 14 is not -22.
    if (a[2] != -(a[0] + a[1]))
        return;
    static const char *const nomes[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    for (int i = 0; i < 6; ++i)
        a[i] = Atributos::GetAtrib(QLatin1String(nomes[i]), niveis);
}

}
