/*
 * Decides which templates a creature may take. ModelosAplicaveis walks the catalogue and asks
 * ModeloAplicavel about each entry, which looks the template's id up in the refusal table and lets
 * RegraValeModelo test the matching rules against the creature. A template that no rule refuses
 * must still list the creature's type.
 */
#include "ModelosAplicaveis.h"

#include "Listas.h"

namespace Regras {

namespace {

QList<int> FaixaModelos(int de, int ate)
{
    QList<int> r;
    for (int i = de; i <= ate; ++i)
        r << i;
    return r;
}

bool MortoVivoModelos(const TCondicoesModelo &c)
{
    const QString mv = QStringLiteral("Morto-Vivo");
    // The first template's type counts only while a second one is being chosen.
    return c.tipo == mv || (c.segundaLista && c.tipoModelo1 == mv);
}

}

const QList<TGrupoModelos> &GruposModelos()
{
    using R = TRegraModelo;
    // An id may stand in several groups, and one rule that holds is enough to refuse it: 27 falls
    // to low intelligence, to a good creature, to the incorporeal subtype or to an undead.
    static const QList<TGrupoModelos> grupos{
        {R::PrimeiraLista, {44}},
        {R::InteligenciaBaixa, {27, 28, 50, 57, 58, 59, 60}},
        {R::InteligenciaAlta, {122}},
        {R::CarismaBaixo, {4, 72, 81, 82, 83, 84, 85, 106}},
        {R::SabedoriaBaixa, {43}},
        {R::NaoLeal, {48}},
        {R::NaoCaotico, {49}},
        {R::Bom, {1, 27}},
        {R::Mau, {2, 28}},
        {R::TamanhoForaMedio, {64, 65, 66, 67, 68}},
        {R::Incorporeo, QList<int>{3, 4} + FaixaModelos(27, 38) + QList<int>{40, 43} + FaixaModelos(64, 68)},
        {R::Psionico, {124}},
        {R::MortoVivo, QList<int>{3} + FaixaModelos(27, 38) + QList<int>{40}},
        {R::NaoMortoVivo, {43}},
        {R::SemZumbiOuEsqueleto, {103}},
        {R::SegundaSemLich, {44}},
        {R::SemClasseArcana, {119, 120}},
        {R::NivelAbaixoDe6, {63}},
    };
    return grupos;
}

bool RegraValeModelo(TRegraModelo regra, const TCondicoesModelo &c)
{
    switch (regra) {
    case TRegraModelo::PrimeiraLista: return !c.segundaLista;
    case TRegraModelo::InteligenciaBaixa: return c.inteligencia < 4;
    case TRegraModelo::InteligenciaAlta: return c.inteligencia >= 4;
    case TRegraModelo::CarismaBaixo: return c.carisma < 6;
    case TRegraModelo::SabedoriaBaixa: return c.sabedoria < 10;
    // Refuses neutral creatures as well, and those with no alignment set.
    case TRegraModelo::NaoLeal: return c.tendencia1 != QStringLiteral("Leal");
    case TRegraModelo::NaoCaotico: return c.tendencia1 != QStringLiteral("Caótico");
    case TRegraModelo::Bom: return c.tendencia2 == QStringLiteral("Bom");
    case TRegraModelo::Mau: return c.tendencia2 == QStringLiteral("Mau");
    // Positions 3, 4 and 5 pass; -1, no size chosen, counts as outside and refuses.
    case TRegraModelo::TamanhoForaMedio: return c.tamanho < 3 || c.tamanho > 5;
    // The first letter is left out so that the word matches with a capital or a small initial.
    case TRegraModelo::Incorporeo: return c.subtipo.contains(QStringLiteral("ncorpóreo"));
    case TRegraModelo::Psionico: return c.subtipo.contains(QStringLiteral("siônic"));
    case TRegraModelo::MortoVivo: return MortoVivoModelos(c);
    case TRegraModelo::NaoMortoVivo: return !MortoVivoModelos(c);
    case TRegraModelo::SemZumbiOuEsqueleto:
        return !c.nomeModelo1.contains(QStringLiteral("Zumbi")) && !c.nomeModelo1.contains(QStringLiteral("Esqueleto"));
    case TRegraModelo::SegundaSemLich: return c.segundaLista && !c.nomeModelo1.contains(QStringLiteral("Lich"));
    case TRegraModelo::SemClasseArcana: return !c.classeArcana;
    case TRegraModelo::NivelAbaixoDe6: return c.nivel < 6;
    }
    return false;
}

bool ModeloAplicavel(const TCondicoesModelo &c, const TModeloCatalogo &m)
{
    if (c.extrapolar)
        return true;
    // The same template cannot be taken twice.
    if (c.segundaLista && m.nome == c.nomeModelo1)
        return false;
    bool ok = false;
    const int id = m.id.trimmed().toInt(&ok);
    // An id that is no number skips the refusal table and is judged by its type list alone.
    if (ok)
        for (const TGrupoModelos &g : GruposModelos())
            if (g.ids.contains(id) && RegraValeModelo(g.regra, c))
                return false;
    return !c.idTipo.trimmed().isEmpty() && Uteis::ListContains(c.idTipo, m.tipos, true, true, true);
}

QStringList ModelosAplicaveis(const TCondicoesModelo &c, const QVector<TModeloCatalogo> &catalogo)
{
    QStringList nomes{QString()};
    for (const TModeloCatalogo &m : catalogo)
        if (ModeloAplicavel(c, m))
            nomes << m.nome;
    return nomes;
}

}
