/*
 * Turns the rows of the initiative grid into the two lists that close a combat, the group's
 * members and the enemies, and shares out the experience between the members. MontaListas walks
 * the grid once and asks the TFontesFim callbacks for sheets, ledger sums and monster rows;
 * FontesPadrao binds those to the real stores. CalculaXP reads the levels and ratings that
 * MontaListas left in the lists, so it must run after it. MudaLado writes to the grid alone, so
 * the lists have to be built again before the change shows in them. The small readers turn free
 * text into numbers, with a fixed fallback when the text can't be read.
 */
#include "FimCombate.h"

#include "Consulta.h"
#include "IBancoRegras.h"
#include "Numeros.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace FimCombate {

namespace C = ColunaGrade;

namespace {

// The text after the first `abre` up to the next `fecha`, empty when `abre` is missing.
QString entre(const QString &texto, const QString &abre, const QString &fecha)
{
    const qsizetype i = texto.indexOf(abre);
    if (i < 0)
        return QString();
    const qsizetype ini = i + abre.size();
    const qsizetype f = texto.indexOf(fecha, ini);
    // Without a closing mark the rest of the text is taken, so a summary cut short still yields
    // its value.
    return (f < 0 ? texto.mid(ini) : texto.mid(ini, f - ini)).trimmed();
}

// Accepts a decimal comma as well as a point: "0,5" reads as 0.5. Callers must look at ok, since a
// failed read also returns 0.
double numero(QString t, bool *ok)
{
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

}

// The current load stands between the first colon and the next "Kg"; the three limits follow, each
// after its own "até". Text without a colon leaves all four fields empty.
TCargas LeCargas(const QString &texto)
{
    TCargas c;
    const qsizetype dois = texto.indexOf(QLatin1Char(':'));
    if (dois < 0)
        return c;
    c.atual = entre(texto.mid(dois), QStringLiteral(":"), QStringLiteral("Kg"));
    QString *limites[] = {&c.leve, &c.media, &c.pesada};
    qsizetype p = 0;
    // The search goes on from the previous match, so the limits fill in the order light, medium,
    // heavy. When an "até" is missing, that limit and the ones after it stay empty.
    for (QString *l : limites) {
        p = texto.indexOf(QStringLiteral("até"), p);
        if (p < 0)
            break;
        // Steps over the three characters of "até"; otherwise the next search would find the same
        // word again.
        p += 3;
        *l = entre(texto.mid(p), QString(), QStringLiteral("Kg"));
    }
    return c;
}

// Reads a rating written whole, decimal or as a fraction: "1/2" gives 0.5. Empty or unreadable
// text and a zero divisor count as rating 1, so such an enemy still pays experience, while a
// negative rating becomes 0 and pays none.
double LeND(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 1;
    bool ok = false;
    double v = 0;
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    if (barra > 0) {
        bool okA = false, okB = false;
        const double a = numero(t.left(barra), &okA);
        const double b = numero(t.mid(barra + 1), &okB);
        ok = okA && okB && b > 0;
        v = ok ? a / b : 0;
    }
    else
        v = numero(t, &ok);
    if (!ok || !std::isfinite(v))
        return 1;
    return v < 0 ? 0 : v;
}

// The table has whole ratings only. Below 1 the value is that fraction of rating 1 (300 at rating
// 1 gives 150 at 0.5); above it the rating is rounded down, so 2.5 pays as 2. A negative answer
// from coluna means there is no value and becomes 0.
double XPDoND(double nd, const std::function<int(int n)> &coluna)
{
    if (!coluna || nd <= 0)
        return 0;
    if (nd < 1) {
        const int um = coluna(1);
        return um < 0 ? 0 : um * nd;
    }
    const int v = coluna(int(std::floor(nd)));
    return v < 0 ? 0 : v;
}

QString NDDoResumo(const QString &resumo)
{
    return entre(resumo, QStringLiteral("ND:"), QStringLiteral(")"));
}

QString NEPDoResumo(const QString &resumo)
{
    return entre(resumo, QStringLiteral("NEP:"), QStringLiteral("-"));
}

std::optional<int> Inteiro(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Mean of the two bounds less 3, never under 1: 8 and 10 give 6, 4 and 5 give 1.5. A bound that
// isn't a whole number counts as 2, so two blank fields give -1, raised to 1.
double Divisor(const QString &de, const QString &a)
{
    const double d = (Inteiro(de).value_or(2) + Inteiro(a).value_or(2)) / 2.0 - 3;
    return d < 1 ? 1 : d;
}

// Joins two parts: the treasure text without the word for equipment, wrapped in OUT tags, and the
// stretch of the creature's record that holds its armour, shield and weapons. Either part is left
// out when it has nothing to show.
QString Equipamento(const QString &tesouros, const QString &registro)
{
    QString resto = tesouros;
    // The form with the comma goes first so that its separator leaves with it; in the other order
    // "Equipamentos, X" would keep a stray ", ".
    for (const QString &w : {QStringLiteral("Equipamentos, "), QStringLiteral("Equipamentos")}) {
        const qsizetype i = resto.indexOf(w);
        if (i >= 0)
            resto.remove(i, w.size());
    }
    QString texto = resto.trimmed().isEmpty() ? QString() : QStringLiteral("<OUT>") + resto + QStringLiteral("</OUT>");
    const qsizetype ini = registro.indexOf(QStringLiteral("<ARD>"));
    if (ini < 0)
        return texto;
    qsizetype fim = registro.indexOf(QStringLiteral("</BARM2>"), ini);
    // Moves the end past the closing tag's 8 characters so that the copied stretch includes it.
    if (fim >= 0)
        fim += 8;
    else {
        fim = registro.indexOf(QStringLiteral("<ARM2>"), ini);
        fim = fim < 0 ? registro.size() : fim + 6;
    }
    const QString armas = registro.mid(ini, fim - ini);
    // One filled tag is enough to keep the whole stretch; four blank ones would only add empty
    // markup.
    for (const char *t : {"ARD", "ESC", "ARM1", "ARM2"})
        if (!Uteis::GetTag(armas, QLatin1String(t)).trimmed().isEmpty())
            return texto + armas;
    return texto;
}

QString RegistroCriatura(const QString &tipo, const QString &chave,
                         const std::function<QString(const QString &, const QString &)> &lerIni)
{
    if (!lerIni)
        return QString();
    if (tipo == QLatin1String("CRI"))
        return lerIni(QStringLiteral("Criaturas"), QStringLiteral("MON_") + chave.trimmed());
    if (tipo == QLatin1String("TRP")) {
        // A troop's number is the second part of its key: "TRP_12_3" reads the section "Tropa_12".
        // A key without digits there has no record.
        const QString n = Uteis::DigitsOnly(chave.section(QLatin1Char('_'), 1, 1));
        return n.isEmpty() ? QString() : lerIni(QStringLiteral("Tropa_") + n, QStringLiteral("Monstro"));
    }
    return QString();
}

bool TListas::todosPagos() const
{
    // An empty group isn't paid; without this test the loop would find no unpaid member and answer
    // true.
    if (grupo.isEmpty())
        return false;
    for (const TMembro &m : grupo)
        if (!m.pago)
            return false;
    return true;
}

TFontesFim FontesPadrao()
{
    TFontesFim f;
    f.LerFicha = [](IniStore &s, const QString &id) { return Uteis::LerPer(s, id); };
    f.XPTotal = [](const QString &id) {
        return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPTotal"), id);
    };
    // Adds two ledger sums: the full value of four fixed item ids and half the value of the rows
    // whose origin is 'A'. A sum that doesn't read as a number counts as 0.
    f.Ganhos = [](qint64 id) {
        const auto soma = [id](const QString &campos, const QString &condicao) {
            Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), campos,
                                                    QStringLiteral("ID_PER = ") + QString::number(id) + condicao,
                                                    QString()));
            bool ok = false;
            const double v = r.next() ? numero(r.value(u"GANHOS"), &ok) : 0;
            return ok ? v : 0.0;
        };
        return soma(QStringLiteral("Sum(VALOR) GANHOS"), QStringLiteral(" and ID_ITEM in (1,2,10,16)"))
               + soma(QStringLiteral("Sum(VALOR)/2 GANHOS"), QStringLiteral(" and ORIGEM = 'A'"));
    };
    f.PoDoNivel = [](int nivel) {
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("xppo"), QStringLiteral("PO"),
                                                QStringLiteral("NIVEL = ") + QString::number(nivel), QString()));
        bool ok = false;
        const double v = r.next() ? numero(r.value(u"PO"), &ok) : 0;
        return ok ? v : 0.0;
    };
    f.Monstro = [](qint64 id) {
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"),
                                                QStringLiteral("ND,MOEDAS,BENS,ITENS,TESOUROS,MONSTRO"),
                                                QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1")));
        return r.next() ? r.row().toString() : QString();
    };
    f.LerIni = [](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), secao, chave);
    };
    f.XpNep = [](int nivel, int n) {
        // The number becomes part of a column name, which can't be bound as a parameter, so it is
        // held to 1 to 30 before the query is built. A rating of 31 or more gets -1, which XPDoND
        // turns into 0.
        if (n < 1 || n > 30)
            return -1;
        try {
            Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ND%1 FROM xp_nep WHERE ID = ?").arg(n));
            q.bind(1, qint64(nivel));
            if (q.step() && !q.nulo(0))
                return int(q.inteiro(0));
        } catch (const std::exception &e) {
            Uteis::Trace(QStringLiteral("TFrmXP_PO.CalculaXP_PO: ") + QString::fromUtf8(e.what()));
        }
        return -1;
    };
    return f;
}

TListas MontaListas(const IGradeIniciativa &g, bool apenasMortos, const TFontesFim &f)
{
    TListas l;
    // Creatures and troops are counted by their rules id, in the order they first appear.
    QVector<QPair<qint64, int>> contagem;
    QString pdms;
    // Row 0 is the grid's header.
    for (int r = 1; r < g.RowCount(); ++r) {
        const QString tipo = g.Cell(C::TP, r);
        const QString chave = g.Cell(C::ID, r);
        // The side is tested before the "Morto" filter, so a fallen ally remains in the group even
        // when only the dead are asked for.
        if (g.Cell(C::Aliados, r) == QLatin1String("Aliado")) {
            TMembro m;
            m.linha = r;
            m.id = chave;
            m.sobe = tipo == QLatin1String("PDJ") ? QString() : QStringLiteral("?");
            m.nome = g.Cell(C::Nome, r);
            m.tipo = tipo;
            m.idMon = g.Cell(C::IdMon, r);
            m.pago = g.Cell(C::CNT, r) == QLatin1String("XP");
            // The campaign's total as this copy read it, or the sheet's when that is higher:
            // a character levelled on its own page since has its total on its sheet.
            int total = Inteiro(f.XPTotal ? f.XPTotal(chave) : QString()).value_or(0);
            const auto id = Uteis::IdValido(chave);
            IniStore ficha;
            const bool temFicha = id && *id > 0 && f.LerFicha && f.LerFicha(ficha, QString::number(*id));
            if (temFicha)
                total = std::max(total, Inteiro(ficha.doc.value(QStringLiteral("Niveis"), QStringLiteral("XP"))).value_or(0));
            m.nivel = Uteis::LevelFromXP(total);
            // Only members with a positive numeric id have a ledger, so the others add nothing to
            // the group's totals for gains and ideal wealth.
            if (id && *id > 0) {
                if (temFicha)
                    m.cargas = LeCargas(ficha.doc.value(QStringLiteral("Imprimir"), QStringLiteral("Cargas")));
                m.ganhos = f.Ganhos ? f.Ganhos(*id) : 0;
                m.poNivel = f.PoDoNivel ? f.PoDoNivel(m.nivel) : 0;
                m.poProximo = f.PoDoNivel ? f.PoDoNivel(m.nivel + 1) : 0;
                l.ganhos += m.ganhos;
                l.ideal += m.poNivel;
                l.idealProximo += m.poProximo;
            }
            l.algumPago = l.algumPago || m.pago;
            l.grupo << m;
            continue;
        }
        const bool morto = g.Cell(C::Nome, r).contains(QLatin1String("Morto"));
        if ((!morto && apenasMortos) || tipo == QLatin1String("ALI"))
            continue;
        TInimigo e;
        e.linha = r;
        e.idMon = g.Cell(C::IdMon, r);
        e.tipo = tipo;
        e.desce = tipo == QLatin1String("PDM") ? QStringLiteral("?") : QString();
        e.nome = g.Cell(C::Nome, r);
        e.nd = tipo == QLatin1String("PDM") ? NEPDoResumo(g.Cell(C::NV, r)) : NDDoResumo(g.Cell(C::NV, r));
        // A troop's key is used whole; other enemies get their type in front, so type CRI with key
        // 5 gives "CRI_5".
        e.tpm = tipo == QLatin1String("TRP") ? chave : tipo + QLatin1Char('_') + chave;
        e.idj = chave;
        const auto idMon = Uteis::IdValido(e.idMon);
        // PDM rows are listed by name, one by one, and stay out of the count by rules id.
        if (tipo == QLatin1String("PDM"))
            pdms += QStringLiteral("PDM ") + e.nome + QStringLiteral(", ");
        else if (idMon && *idMon > 0) {
            auto it = std::find_if(contagem.begin(), contagem.end(), [&](const auto &p) { return p.first == *idMon; });
            if (it == contagem.end())
                contagem.append({*idMon, 1});
            else
                ++it->second;
        }
        const QString mon = idMon && *idMon > 0 && f.Monstro ? f.Monstro(*idMon) : QString();
        e.moeda = Uteis::GetTag(mon, QStringLiteral("MOEDAS"));
        e.bens = Uteis::GetTag(mon, QStringLiteral("BENS"));
        e.itens = Uteis::GetTag(mon, QStringLiteral("ITENS"));
        e.tesouros = Equipamento(Uteis::GetTag(mon, QStringLiteral("TESOUROS")),
                                 RegistroCriatura(tipo, chave, f.LerIni));
        l.inimigos << e;
    }
    // Names come first, then the counted creatures, as in "PDM Ana, 3 Goblin, "; every entry, the
    // last included, ends with a comma and a space.
    l.derrotados = pdms;
    for (const auto &[id, n] : contagem) {
        const QString mon = f.Monstro ? f.Monstro(id) : QString();
        l.derrotados += QString::number(n) + QLatin1Char(' ') + Uteis::GetTag(mon, QStringLiteral("MONSTRO"))
                        + QStringLiteral(", ");
    }
    return l;
}

// Fills each member's xp from the table column for its level: the sum over the enemies, divided by
// the divisor and by the number of sharers. If the table gives 300 for a rating, two such enemies
// with divisor 1 and four sharers pay 150 each.
void CalculaXP(TListas &l, double divisor, const TFontesFim &f)
{
    if (divisor < 1)
        divisor = 1;
    // Ratings in order of first appearance, each with its count.
    QVector<QPair<double, int>> grupos;
    for (const TInimigo &e : l.inimigos) {
        const double nd = LeND(e.nd);
        // Compares the numbers read, not the text, so "1/2" and "0,5" fall in one group.
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const auto &p) { return p.first == nd; });
        if (it == grupos.end())
            grupos.append({nd, 1});
        else
            ++it->second;
    }
    // A character's ally (companion, familiar, mount, summoned creature) takes no share.
    const auto semParte = [](const TMembro &m) { return m.tipo == QLatin1String("ALI"); };
    // At least 1, so a group made up only of allies doesn't divide by zero.
    const int n = std::max<int>(1, int(std::count_if(l.grupo.begin(), l.grupo.end(), [&](const TMembro &m) { return !semParte(m); })));
    QHash<int, QString> porNivel;
    for (TMembro &m : l.grupo) {
        if (semParte(m)) {
            m.xp = QStringLiteral("0");
            continue;
        }
        // Members of equal level earn the same, so each level is worked out once and the table is
        // not queried again for the next member.
        if (!porNivel.contains(m.nivel)) {
            double soma = 0;
            const auto coluna = [&](int nd) { return f.XpNep ? f.XpNep(m.nivel, nd) : -1; };
            for (const auto &[nd, c] : grupos)
                soma += XPDoND(nd, coluna) * c;
            porNivel.insert(m.nivel, QString::number(qint64(Uteis::ArredondaPar(soma / divisor / n))));
        }
        m.xp = porNivel.value(m.nivel);
    }
}

// Changes every row that carries the key, not just the first, and returns false when none does.
// MontaListas takes any text but "Aliado" as the enemy side.
bool MudaLado(IGradeIniciativa &g, const QString &chave, bool paraGrupo)
{
    bool achou = false;
    for (int r = 1; r < g.RowCount(); ++r)
        if (g.Cell(C::ID, r) == chave) {
            g.SetCell(C::Aliados, r, paraGrupo ? QStringLiteral("Aliado") : QStringLiteral("Inimigo"));
            achou = true;
        }
    return achou;
}

QPair<QString, QString> LegendasPremio(const TListas &l)
{
    // One unpaid member is enough to keep the ordinary captions; the ones about duplicating appear
    // only when the whole group has been paid.
    if (l.todosPagos())
        return {QStringLiteral("Experiências Já Enviadas"), QStringLiteral("Duplicar a Experiência?")};
    return {QStringLiteral("Confirmar as Experiências"), QStringLiteral("Enviar aos Personagens")};
}

}
