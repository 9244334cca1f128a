/*
 * Loads a creature from the rules database and computes the choices and ability scores for
 * adjusting it. CarregaCriatura gathers the creature's row, type, class, ability priorities and
 * feats into one value; the calculations take such a row as a map from column name to text and run
 * no query of their own. The remaining functions fetch name lists, ids and items. SQL errors are
 * not caught here, so they reach the caller.
 */
#include "AjusteAliado.h"

#include "IBancoRegras.h"
#include "RegrasCriatura.h"
#include "TabelasRegras.h"

#include <algorithm>
#include <cmath>

namespace Aliados {

namespace {

// These two arrays run in parallel, and their order is also the order of the six-element arrays
// the functions below take and return.
const char *const kScoresAjuste[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
const char *const kModsAjuste[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};

// Accepts a decimal comma or point, so "1,5" reads as 1.5. On failure `v` has still been
// overwritten, so callers set their fallback after the call.
bool NumeroAjuste(const QString &t, double &v)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v = s.toDouble(&ok);
    return ok && !s.isEmpty();
}

double RealAjuste(const QString &t)
{
    double v = 0;
    return NumeroAjuste(t, v) ? v : 0;
}

// The command must already stand on a row. Keying by column name lets the callers use SELECT *
// without depending on column order.
TRegistroCriatura LinhaAjuste(Sql::Comando &q)
{
    TRegistroCriatura r;
    for (int c = 0; c < q.colunas(); ++c)
        r.insert(q.nome(c), q.texto(c));
    return r;
}

}

// The first entry is the current value and whole numbers up to the limit follow. QTD_DV "0,5" with
// PROG1_A "3" and the other columns blank gives a base of 0.5, then 1, 2 and 3.
QStringList OpcoesDv(const TRegistroCriatura &c)
{
    const double qtd = RealAjuste(c.value(QStringLiteral("QTD_DV")));
    const double base = qtd + RealAjuste(c.value(QStringLiteral("NIV_CLA")));
    double limite1 = 0, topo = 0;
    if (!NumeroAjuste(c.value(QStringLiteral("PROG1_A")), limite1))
        limite1 = base;
    if (!NumeroAjuste(c.value(QStringLiteral("PROG2_A")), topo))
        topo = limite1;
    // Class progression raises the limit to at least 20 above QTD_DV; a higher limit from the
    // columns stays.
    if (c.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1"))
        topo = std::max(topo, qtd + 20);
    QStringList r{Criaturas::TextoReal(base)};
    if (topo > base)
        for (int n = int(std::floor(base)) + 1; n <= int(std::ceil(topo)); ++n)
            r << QString::number(n);
    return r;
}

// One slot, plus one per three full hit dice, plus the `<A>` rows: 7 dice and one such row give 1
// + 2 + 1 = 4. Negative dice count as 0.
int VagasTalento(double dadosVida, int linhasA)
{
    return 1 + int(std::trunc(std::max(0.0, dadosVida) / 3)) + linhasA;
}

std::array<QString, 6> AtributosIniciais(const TRegistroCriatura &c)
{
    std::array<QString, 6> r;
    for (int i = 0; i < 6; ++i) {
        // "N" in the modifier column becomes a dash, and a blank modifier lets the raw score
        // through. With another modifier the entry stays empty.
        const QString mod = c.value(QLatin1String(kModsAjuste[i])).trimmed();
        if (mod == QLatin1String("N"))
            r[i] = QStringLiteral("-");
        else if (mod.isEmpty())
            r[i] = c.value(QLatin1String(kScoresAjuste[i])).trimmed();
    }
    return r;
}

bool AtributosPorPrioridade(const TRegistroCriatura &c)
{
    // The rules database spells it "Humanoide"; older copies "Humanóide".
    const QString tipo = c.value(QStringLiteral("TIPO")).trimmed();
    if (tipo != QStringLiteral("Humanoide") && tipo != QStringLiteral("Humanóide"))
        return false;
    double soma = 0;
    for (const char *s : kScoresAjuste)
        soma += RealAjuste(c.value(QLatin1String(s)));
    // Six ordinary scores add up to far more than 20, so a small total means the columns hold
    // adjustments, which is how AtributosHumanoide uses them.
    return soma < 20;
}

// The character at position k is the priority of ability k: 1 gives 13 and 6 gives 8. With
// "213456" and FORCA "2", strength is 14 - 2 + 2 = 14. A missing character or one outside 1 to 6
// gives base 0, leaving the adjustment alone.
std::array<int, 6> AtributosHumanoide(const QString &prioridades, const TRegistroCriatura &c)
{
    std::array<int, 6> r{};
    for (int k = 0; k < 6; ++k) {
        const int p = k < prioridades.size() ? prioridades.at(k).digitValue() : -1;
        const int base = p >= 1 && p <= 6 ? 14 - p : 0;
        r[k] = base + int(RealAjuste(c.value(QLatin1String(kScoresAjuste[k]))));
    }
    return r;
}

std::array<int, 6> AumentaAtributos(const std::array<int, 6> &caixas, const TRegistroCriatura &c,
                                    const QString &dadosVida, bool comModelo)
{
    std::array<int, 6> r = caixas;
    bool ok = false;
    int dv = dadosVida.trimmed().toInt(&ok);
    // Text that is not a whole number, such as "1/2", counts as one die.
    if (!ok)
        dv = 1;
    const int qtd = int(RealAjuste(c.value(QStringLiteral("QTD_DV"))));
    // The quarters are divided separately to count the multiples of 4 crossed: from 3 to 9 dice is
    // 2 - 0 = 2, while (9 - 3) / 4 would give 1.
    const int extra = dv / 4 - qtd / 4;
    if (comModelo || extra <= 0)
        return r;
    // The target is the creature's own score total plus the increases. Points already in the boxes
    // count towards it, so passing the result back in with the same creature and dice adds nothing
    // more.
    int total = extra, atual = 0;
    for (int i = 0; i < 6; ++i) {
        total += int(RealAjuste(c.value(QLatin1String(kScoresAjuste[i]))));
        atual += r[i];
    }
    if (atual >= total)
        return r;
    int falta = total - atual;
    // Ranks taken once, before any increase: equal scores share the higher rank.
    std::array<int, 6> rank{};
    // A rank is the number of scores not above this one, itself included: 15, 14, 13, 12, 10, 8
    // rank 6 down to 1.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (r[i] >= r[j])
                ++rank[i];
    // Odd scores among ranks 6 to 4 are evened first, since a d20 modifier rises at even scores.
    // With two points, 15, 14, 13 becomes 16, 14, 14.
    for (int nivel : {6, 5, 4})
        for (int i = 0; i < 6 && falta > 0; ++i)
            if (rank[i] == nivel && r[i] % 2 != 0) {
                ++r[i];
                --falta;
            }
    // What is left goes to the top score, shared in turn on a tie. The highest score has rank 6 by
    // construction, so this loop ends.
    while (falta > 0)
        for (int i = 0; i < 6 && falta > 0; ++i)
            if (rank[i] == 6) {
                ++r[i];
                --falta;
            }
    return r;
}

TCriaturaCarregada CarregaCriatura(const QString &nome)
{
    TCriaturaCarregada r;
    // The feat grid has 50 rows of id, name and type from the start, so even a creature that is
    // not found returns blank rows, with `encontrada` left at its initial value.
    r.talentos = QVector<QStringList>(50, QStringList{QString(), QString(), QString()});
    IBancoRegras &banco = Regras::Banco();
    {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT * FROM monstro WHERE MONSTRO = ? ORDER BY ID"));
        q.bind(1, nome);
        if (!q.step())
            return r;
        r.registro = LinhaAjuste(q);
        r.encontrada = true;
    }
    const qlonglong id = r.registro.value(QStringLiteral("ID")).toLongLong();
    {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT * FROM tipo WHERE NOME = ?"));
        q.bind(1, r.registro.value(QStringLiteral("TIPO")));
        if (q.step())
            r.tipo = LinhaAjuste(q);
    }
    bool ok = false;
    const qlonglong idClasse = r.registro.value(QStringLiteral("ID_CLA")).trimmed().toLongLong(&ok);
    // The class is looked up only when ID_CLA holds a number; otherwise `classe` is not set.
    if (ok) {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT CLASSE FROM classe WHERE ID = ?"));
        q.bind(1, idClasse);
        if (q.step())
            r.classe = q.texto(0);
    }
    {
        // The priorities come from the favoured class of the race linked to this creature, and are
        // not set when no race row points to it.
        Sql::Comando q = banco.Prepara(QStringLiteral(
            "SELECT c.ATRIBUTOS FROM raca r JOIN classe c ON c.ID = r.ID_CLAFAV1 WHERE r.ID_MON = ?"));
        q.bind(1, id);
        if (q.step())
            r.prioridades = q.texto(0);
    }
    {
        // The LEFT JOIN keeps a creature's feat row even when its id has no match in `talento`;
        // the name is then empty.
        Sql::Comando q = banco.Prepara(QStringLiteral(
            "SELECT t.ID_TAL, coalesce(f.TALENTO, ''), coalesce(t.TIPO, '') FROM monstro_tal t "
            "LEFT JOIN talento f ON f.ID = t.ID_TAL WHERE t.ID_MON = ? ORDER BY t.ID"));
        q.bind(1, id);
        int linha = 0;
        while (q.step()) {
            const QString tipo = q.texto(2);
            // Counted before the capacity check, so `<A>` rows beyond the fiftieth still count
            // although they are not stored.
            if (tipo.contains(QLatin1String("<A>")))
                ++r.linhasA;
            if (linha < r.talentos.size())
                r.talentos[linha++] = QStringList{q.texto(0), q.texto(1), tipo};
        }
    }
    return r;
}

TRegistroCriatura RegistroClasse(const QString &nome)
{
    // A blank name returns an empty record without a query, the same result as a name that is not
    // found.
    if (nome.trimmed().isEmpty())
        return {};
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT ATRIBUTOS, BBA, CLASSE, DV, ID, ID_FON, PAGINA, PRC_NIV, FORT, REFL, VONT FROM classe WHERE CLASSE = ?"));
    q.bind(1, nome);
    return q.step() ? LinhaAjuste(q) : TRegistroCriatura();
}

QStringList ClassesIniciais()
{
    QStringList r;
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT CLASSE FROM classe WHERE TIPO = 'Inicial' ORDER BY CLASSE"));
    while (q.step())
        r << q.texto(0);
    return r;
}

QStringList Armaduras()
{
    QStringList r;
    // The cast to text lets NULL, an empty string and 0 all pass as not magical, whatever type the
    // column stores.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT ITEM FROM item WHERE CLASSIFICACAO Like '%Armadur%' and CAST(coalesce(MAGICO, '') AS TEXT) IN ('', '0') ORDER BY ITEM"));
    while (q.step())
        r << q.texto(0);
    return r;
}

QStringList TalentosLista()
{
    QStringList r;
    // Besides general feats with ID_FON below 8, this adds those used by some creature, so a
    // loaded creature's named feats can be found in the list.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT TALENTO FROM talento WHERE (TIPO = 'Geral' AND ID_FON < 8) OR ID IN (SELECT DISTINCT ID_TAL FROM monstro_tal) "
        "ORDER BY TALENTO"));
    while (q.step())
        r << q.texto(0);
    return r;
}

// Returns 0 when the name is unknown, and the lowest id when several feats share it.
qlonglong IdTalento(const QString &nome)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM talento WHERE TALENTO = ? ORDER BY ID"));
    q.bind(1, nome);
    return q.step() ? q.texto(0).toLongLong() : 0;
}

qlonglong IdPericia(const QString &nome)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM pericias WHERE PERICIA = ? ORDER BY ID"));
    q.bind(1, nome);
    return q.step() ? q.texto(0).toLongLong() : 0;
}

QVector<QPair<QString, QString>> ItensCriatura(qlonglong id)
{
    QVector<QPair<QString, QString>> r;
    // Pairs of item name and bonus in stored order; an item id without a match in `item` keeps its
    // pair, with an empty name.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT coalesce(i.ITEM, ''), coalesce(m.BONUS, '') FROM monstro_item m LEFT JOIN item i ON i.ID = m.ID_ITEM "
        "WHERE m.ID_MON = ? ORDER BY m.ID"));
    q.bind(1, id);
    while (q.step())
        r << qMakePair(q.texto(0), q.texto(1));
    return r;
}

}
