/*
 * Turns the tracker rows an attack record aims at into what the damage form needs: one target's
 * defence values and the mitigation sources of the whole group. The functions that take a record
 * find their rows through LinhasDaGrade on each call, while SalvasDaLinha works on a row already
 * chosen. The grid is only read, and nothing is kept between calls.
 */
#include "FontesAlvo.h"

#include "BlocoCombatente.h"
#include "Numeros.h"
#include "Tags.h"

namespace Recepcao {

namespace {

// Blank text, words, 0 and negative numbers all give no id.
std::optional<qint64> Id(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok && v > 0 ? std::optional<qint64>(v) : std::nullopt;
}

// RD and RD_TIPO of the first row of a record cache.
QPair<QString, QString> RD(const QString &registro)
{
    Uteis::RecordReader r(registro);
    if (!r.next())
        return {};
    return {r.value(u"RD"), r.value(u"RD_TIPO")};
}

}

QList<int> LinhasDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a)
{
    QList<TLinhaAlvo> linhas;
    // Row 0 is left out, so entry 0 of the list is grid row 1. The callers use the numbers
    // LinhasAlvo returns directly as grid rows.
    for (int i = 1; i < g.RowCount(); ++i)
        linhas << TLinhaAlvo{g.Cell(ColunaGrade::Nome, i), g.Cell(ColunaGrade::Desconhecido, i),
                             g.Cell(ColunaGrade::IniRow, i)};
    return LinhasAlvo(linhas, a.alv, a.pos);
}

bool AlvoBando(const IGradeIniciativa &g, const TAtaqueRecebido &a)
{
    for (int l : LinhasDaGrade(g, a))
        if (!g.Cell(ColunaGrade::Bando, l).trimmed().isEmpty())
            return true;
    return false;
}

std::optional<TSalvasLinha> SalvasDaLinha(const IGradeIniciativa &g, int l)
{
    const QString tp = g.Cell(ColunaGrade::TP, l).trimmed();
    if (tp == QLatin1String("PDJ") || tp == QLatin1String("ALI"))
        return std::nullopt;
    return TSalvasLinha{SalvaDaLinha(g, l, 0), SalvaDaLinha(g, l, 1), SalvaDaLinha(g, l, 2)};
}

TAlvoDano AlvoDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a)
{
    TAlvoDano alvo;
    alvo.pdm = true;
    const QList<int> linhas = LinhasDaGrade(g, a);
    if (linhas.isEmpty())
        return alvo;
    const int l = linhas.last();
    // What the tracker's page shows: the row's armour class with the target's active effects.
    const QString ca = g.Cell(ColunaGrade::CA, l);
    // A blank armour class is passed on as it is, without weighing effects.
    alvo.caTexto = ca.trimmed().isEmpty() ? ca : Bloco::CAComEfeitos(g, l).texto;
    alvo.limiarTamanho = LimiarPorTamanho(g.Cell(ColunaGrade::NV, l));
    alvo.bba = g.Cell(ColunaGrade::BBA, l).trimmed().toInt();
    alvo.rm = g.Cell(ColunaGrade::RM, l).trimmed().toInt();
    // A creature's row keeps its save bases and its scores: the totals are read afresh from
    // the target's own row.
    if (const auto s = SalvasDaLinha(g, l)) {
        alvo.fort = s->fort;
        alvo.ref = s->ref;
        alvo.von = s->von;
    }
    return alvo;
}

TFontesMitigacao FontesDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a, const TLeEspeciais &especiais)
{
    TFontesMitigacao f;
    for (int l : LinhasDaGrade(g, a)) {
        TCriaturaMitigacao c;
        c.rdRastreador = g.Cell(ColunaGrade::RD, l);
        const auto monstro = RD(g.Cell(ColunaGrade::QrMonstro, l));
        const auto modelo = RD(g.Cell(ColunaGrade::QrModelo, l));
        c.rdMonstro = monstro.first;
        c.rdTipoMonstro = monstro.second;
        c.rdModelo = modelo.first;
        c.rdTipoModelo = modelo.second;
        const auto mon = Id(g.Cell(ColunaGrade::IdMon, l)), mod = Id(g.Cell(ColunaGrade::IdMod, l));
        // The qualities are asked for when either id is present; the missing one goes as -1.
        if ((mon || mod) && especiais)
            c.especiais = especiais(mon.value_or(-1), mod.value_or(-1));
        // The highest spell resistance among the rows stands for the whole group: rows with 12 and
        // 18 give 18, and text that is no number counts as 0.
        f.rm = std::max(f.rm, g.Cell(ColunaGrade::RM, l).trimmed().toInt());
        f.criaturas << c;
    }
    return f;
}

}
