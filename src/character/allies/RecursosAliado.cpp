/*
 * Builds what an ally gains from its master and then settles its final numbers. Each kind of ally
 * sums a master level from the matching classes, and TRecursos applies every band of that kind's
 * table up to that level, changing dice, scores, armour and the feat table. Finais then reads
 * those results, so it has to run after Invocacao and RecursosTipo: it derives modifiers, class
 * levels, base attack and saves, and applies the benefits of the collected feats. The steps share
 * the global creature and ally states besides the TMontaAliado they receive, and they add in
 * place.
 */
#include "RecursosAliado.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "CandidatosAliado.h"
#include "Listas.h"
#include "MontaCriatura.h"
#include "PassosCriatura.h"
#include "RegrasCriatura.h"
#include "TabelasRegras.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Criaturas;

namespace {

// Collects the trimmed first column; rows with a blank id are free slots and are left out.
QSet<QString> IdsTalentosAliado(const QVector<QStringList> &t)
{
    QSet<QString> ids;
    for (const QStringList &l : t)
        if (!l.value(0).trimmed().isEmpty())
            ids.insert(l.value(0).trimmed());
    return ids;
}

// A feat id of a row: a whole number, nothing else.
std::optional<qlonglong> IdRecurso(const QString &t)
{
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    // Zero and negative numbers are refused like bad text, so callers need only test whether a
    // value came back.
    return ok && n > 0 ? std::optional<qlonglong>(n) : std::nullopt;
}

// These are positions in atributos, in the same order as the tags array in Finais.
enum AtributoRecurso { kForcaRecurso = 0, kDestrezaRecurso = 1, kConstituicaoRecurso = 2, kInteligenciaRecurso = 3 };

// One band of a kind's table: from a master level on, what it adds.
struct FaixaRecursos {
    // Bands must stand in ascending order of this level, because Aplica stops at the first one
    // above the master's.
    int nivel;
    // Dice, Strength and Dexterity are increments over the previous band, not totals.
    int dv;
    int forca;
    int destreza;
    int inteligencia;   // the score from this band on (a familiar's and a mount's), 0 none
    int armadura;       // natural-armour row, 0 none
    QList<QPair<int, const char *>> recursos;
};

// What a kind's bands give a master of level L: hit dice, scores, armour, features.
class TRecursos {
public:
    TRecursos(TMontaAliado &m) : m_m(m), m_v(m.v()) {}

    // Bands accumulate. A companion at level 7 passes bands 1, 3 and 6, which gives 4 hit dice, +2
    // Strength and +2 Dexterity. Intelligence is raised to the band's score and never lowered, so
    // a creature that is already cleverer keeps its own.
    void Aplica(const QList<FaixaRecursos> &faixas, int nivel)
    {
        for (const FaixaRecursos &f : faixas) {
            if (nivel < f.nivel)
                break;
            for (const auto &[id, nome] : f.recursos)
                AcrescentaTalentoAliado(m_m.entrada.talentos, QString::number(id), QString::fromUtf8(nome), QString());
            DadosVida(f.dv);
            Soma(kForcaRecurso, f.forca);
            Soma(kDestrezaRecurso, f.destreza);
            if (f.inteligencia > 0)
                m_v.atributos[kInteligenciaRecurso] = std::max(m_v.atributos[kInteligenciaRecurso], f.inteligencia);
            if (f.armadura > 0)
                Armadura(f.armadura);
        }
    }
    // Hit dice the kind adds count as racial dice and in the hit-dice text.
    void DadosVida(int n)
    {
        if (n == 0)
            return;
        m_v.dvRaciais += n;
        // The text must grow along with dvRaciais, since Finais takes base attack, saves and class
        // levels from it.
        m_v.textoDv = QString::number(NumeroCriatura(m_v.textoDv) + n);
    }
    // A creature without the ability (score 0) does not gain it.
    void Soma(int atributo, int n)
    {
        if (n != 0 && m_v.atributos[atributo] != 0)
            m_v.atributos[atributo] += n;
    }
    // Natural armour by the master's level: the best row counts.
    void Armadura(int valor)
    {
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NTM"),
                      QString::number(valor), QStringLiteral("M"), QStringLiteral("Raça"), EstadoAliado().chave, 0);
    }
    // Kept in the shared creature state; a higher resistance the creature already has stays.
    void Resistencia(int valor) { EstadoCriatura().rm = std::max(EstadoCriatura().rm, valor); }

private:
    TMontaAliado &m_m;
    TValoresAliado &m_v;
};

// Adds up what conta returns for each class; a class that does not count towards the ally returns
// 0.
int NivelMestreRecursos(const TMestreAliado &mestre, const std::function<int(const TClasseMestre &)> &conta)
{
    int n = 0;
    for (const TClasseMestre &c : mestre.classes)
        n += conta(c);
    return n;
}

bool EmListaRecursos(const QString &id, const char *lista)
{
    return Uteis::ListContains(id.trimmed(), QLatin1String(lista), true, true, true);
}

}

// Gives how many master levels a stronger companion costs: 3 for each band passed before the one
// listing the creature. A creature in the band of level 10 passes 1, 4 and 7 and costs 9. The
// first band that matches decides, and an empty or unlisted id costs 0.
int ReducaoCompanheiro(const QString &idCriatura)
{
    const QString id = idCriatura.trimmed();
    if (id.isEmpty())
        return 0;
    int reducao = 0;
    for (const int nivel : {1, 4, 7, 10, 13, 16}) {
        if (Uteis::ListContains(id, Aliados::BandaCompanheiro(nivel), true, true, true))
            return reducao;
        reducao += 3;
    }
    return 0;
}

// Returns false, leaving the table as it was, when the id is blank or already present; the earlier
// row keeps its name and detail. A new feat takes the first row with a blank id, and the table
// grows only when there is none.
bool AcrescentaTalentoAliado(QVector<QStringList> &tabela, const QString &id, const QString &nome,
                             const QString &detalhe)
{
    const QString chave = id.trimmed();
    if (chave.isEmpty() || IdsTalentosAliado(tabela).contains(chave))
        return false;
    for (QStringList &l : tabela)
        if (l.value(0).trimmed().isEmpty()) {
            l = QStringList{chave, nome, detalhe};
            return true;
        }
    tabela.append({chave, nome, detalhe});
    return true;
}

// Integer division gives one trick at levels 1 and 2, two from 3 and three from 6. Level 18
// reaches the cap: (18 + 3) / 3 = 7. Without the level test, level 0 would yield 1.
int TruquesAdicionais(int nivelDruida)
{
    return nivelDruida < 1 ? 0 : std::min(7, (nivelDruida + 3) / 3);
}

bool QualidadeDoTipoAliado(const QString &idTalento)
{
    // Every feature of the tables below but Multiattack (81), which is a feat.
    static const QSet<QString> ids{QStringLiteral("72"),   QStringLiteral("1187"), QStringLiteral("1632"), QStringLiteral("1633"),
                                   QStringLiteral("1635"), QStringLiteral("1638"), QStringLiteral("1790"), QStringLiteral("2469"),
                                   QStringLiteral("2470"), QStringLiteral("2471"), QStringLiteral("2472"), QStringLiteral("2473"),
                                   QStringLiteral("2474"), QStringLiteral("2475"), QStringLiteral("2476"), QStringLiteral("2477")};
    return ids.contains(idTalento.trimmed());
}

int NivelFamiliar(const TMestreAliado &mestre)
{
    // Counts the caster level, not the class level, and only of classes whose tipoConj is exactly
    // "A".
    return NivelMestreRecursos(mestre, [](const TClasseMestre &c) { return c.tipoConj == QLatin1String("A") ? c.nivelConj : 0; });
}

// Halving happens per class before the sum, so two half-rate classes at level 3 give 1 + 1 = 2,
// not 3. Class 101 counts three levels above its own: level 1 gives 4.
int NivelCompanheiro(const TMestreAliado &mestre)
{
    return NivelMestreRecursos(mestre, [](const TClasseMestre &c) {
        if (EmListaRecursos(c.id, "4,160,205,409,450,492"))
            return c.nivel;
        if (EmListaRecursos(c.id, "11,27,166,491"))
            return c.nivel / 2;
        if (c.id.trimmed() == QLatin1String("101"))
            return c.nivel + 3;
        return 0;
    });
}

int NivelServos(const TMestreAliado &mestre)
{
    return NivelMestreRecursos(mestre, [](const TClasseMestre &c) { return c.id.trimmed() == QLatin1String("117") ? c.nivel : 0; });
}

int NivelMontaria(const TMestreAliado &mestre)
{
    return NivelMestreRecursos(mestre, [](const TClasseMestre &c) { return EmListaRecursos(c.id, "10,24,165,205,249,424") ? c.nivel : 0; });
}

// The master's summoning feats on a summoned creature.
void TEtapasAliado::Invocacao(TMontaAliado &m, const TMestreAliado &mestre)
{
    // The type has to match exactly; other allies leave here unchanged.
    if (m.entrada.tipo != QStringLiteral("Invocação"))
        return;
    TValoresAliado &v = m.v();
    TRecursos r(m);
    const auto tem = [&](const char *id) { return Uteis::ListContains(QLatin1String(id), mestre.talentos, true, true, true); };
    if (tem("258")) {
        ++v.dvRaciais;
        Uteis::Beneficio_(QStringLiteral("<BF><BTP>15|<AC>1|<DN>1|<TPA>ALL|<ALV>0|"), QStringLiteral("M"),
                          QStringLiteral("BF"), QStringLiteral("MON_") + EstadoCriatura().id.trimmed(), 0);
    }
    if (tem("333")) {
        // Soma skips a score of 0, so a creature without Constitution gains only the Strength.
        r.Soma(kForcaRecurso, 4);
        r.Soma(kConstituicaoRecurso, 4);
    }
    if (tem("1353") && m.entrada.registro.value(QStringLiteral("MONSTRO")).contains(QStringLiteral("Sombra")))
        v.dvRaciais += 4;
}

// Familiar, animal companion, mephit servants, special mount: each by its own condition.
void TEtapasAliado::RecursosTipo(TMontaAliado &m, const TMestreAliado &mestre)
{
    TRecursos r(m);
    TValoresAliado &v = m.v();
    const QString &fonte = m.entrada.fonte;

    if (m.entrada.tipo == QLatin1String("Familiar")) {
        const int l = NivelFamiliar(mestre);
        // The table's Intelligence is a score from level 1 on; armour half the level, up.
        const int inteligencia = l >= 1 ? 6 + int(std::ceil((l - 2) / 2.0)) : 0;
        r.Aplica({{1, 0, 0, 0, inteligencia, int(std::ceil(l / 2.0)),
                   {{1187, "Evasão Aprimorada"}, {1790, "Partilhar Magias"}, {1638, "Vínculo Empático"}}},
                  {3, 0, 0, 0, 0, 0, {{2469, "Transmitir Magias de Toque"}}},
                  {5, 0, 0, 0, 0, 0, {{1635, "Falar com o Mestre"}}},
                  {7, 0, 0, 0, 0, 0, {{2470, "Falar com Animais de sua Espécie"}}},
                  {13, 0, 0, 0, 0, 0, {{2471, "Vidência no Familiar"}}}},
                 l);
        // Level 11 gives a resistance of 16.
        if (l >= 11)
            r.Resistencia(l + 5);
    }

    if (fonte.contains(QStringLiteral("Companheiro")) && fonte != QLatin1String("Companheiro Energon") &&
        fonte != QLatin1String("Servos Mephit")) {
        // The reduction applies only to the plain animal companion. A level 7 master with a
        // creature from the band of level 4 counts as 7 - 3 = 4, which reaches bands 1 and 3 and
        // gives two tricks. At 0 or below no band applies and the tricks are 0.
        const int l = NivelCompanheiro(mestre) - (fonte == QLatin1String("Companheiro Animal")
                                                      ? ReducaoCompanheiro(m.entrada.registro.value(QStringLiteral("ID")))
                                                      : 0);
        // Armour figures are totals for the band, unlike the dice and scores beside them. Level 18
        // adds up to 12 dice and +6 to both scores, while the armour row of 12 stands alone.
        r.Aplica({{1, 0, 0, 0, 0, 0, {{2473, "Vínculo Com Companheiro Animal"}, {1790, "Partilhar Magias"}}},
                  {3, 2, 1, 1, 0, 2, {{72, "Evasão"}}},
                  {6, 2, 1, 1, 0, 4, {{2474, "Devoção"}}},
                  {9, 2, 1, 1, 0, 6, {{81, "Ataques Múltiplos"}}},
                  {12, 2, 1, 1, 0, 8, {}},
                  {15, 2, 1, 1, 0, 10, {{1187, "Evasão Aprimorada"}}},
                  {18, 2, 1, 1, 0, 12, {}}},
                 l);
        v.truques = TruquesAdicionais(l);
    }

    if (fonte == QLatin1String("Servos Mephit")) {
        r.Aplica({{1, 0, 0, 0, 0, 0,
                   {{1638, "Vínculo Empático"}, {1187, "Evasão Aprimorada"}, {1633, "Partilhar Testes de Resistência"}}},
                  {3, 2, 2, 0, 0, 2, {{2475, "Bajulação Extrema"}}},
                  {6, 4, 2, 0, 0, 4, {{2476, "Vínculo Empático Aprimorado"}}},
                  {9, 6, 3, 0, 0, 6, {{2477, "Sacrifício do Servo"}}}},
                 NivelServos(mestre));
    }

    if (fonte == QLatin1String("Montaria Especial")) {
        // The table starts at 5, so a lower level gives the mount nothing. At level 8 it has two
        // bands: 4 dice, +2 Strength, Intelligence of at least 7 and armour 6.
        const int l = NivelMontaria(mestre);
        r.Aplica({{5, 2, 1, 0, 6, 4,
                   {{1638, "Vínculo Empático"},
                    {1187, "Evasão Aprimorada"},
                    {1790, "Partilhar Magias"},
                    {1633, "Partilhar Testes de Resistência"}}},
                  {8, 2, 1, 0, 7, 6, {{2472, "Deslocamento aprimorado"}}},
                  {11, 2, 1, 0, 8, 8, {{1632, "Comandar Criaturas do Mesmo Tipo"}}},
                  {15, 2, 1, 0, 9, 10, {}}},
                 l);
        if (l >= 15)
            r.Resistencia(l + 5);
    }
    // Runs for every kind, so a creature's own resistance reaches the ally's values even when no
    // branch above applied.
    v.rm = EstadoCriatura().rm;
}

// The final scores, class levels, saves and feats.
void TEtapasAliado::Finais(TMontaAliado &m, const TMestreAliado &mestre)
{
    TEstadoCriatura &e = EstadoCriatura();
    TEstadoAliado &ea = EstadoAliado();
    TValoresAliado &v = ea.v;
    const QString &chave = ea.chave;

    // 1-3. Template 61's cap, the ally's own ability benefits, the modifiers.
    if (e.idModelo1.trimmed() == QLatin1String("61"))
        LimitaAtributos(v.atributos);
    static const char *const tags[6] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
    for (int i = 0; i < 6; ++i) {
        // The benefits are added into the score itself, so running this step twice on the same
        // values would count them twice. The modifier is taken after the sum, and the saves in
        // step 7 rely on it.
        v.atributos[i] += Uteis::SumBenefits(QLatin1String(tags[i]), QStringLiteral("1"), chave, QStringLiteral("M"));
        CriaturaRegras().modificadores[i] = Modificador(v.atributos[i]);
    }

    // 4. Class levels: the dice beyond the creature's own, their base attack and features.
    const QString bbaTipo = e.registroTipo.value(QStringLiteral("BBA"));
    CriaturaRegras().dadosVida = NumeroCriatura(v.textoDv, 1);
    if (!e.registroClasse.isEmpty()) {
        const auto cl = [&](const char *c) { return e.registroClasse.value(QString::fromLatin1(c)); };
        // Racial dice are read again from the catalogue, and whatever the hit-dice text holds
        // beyond them becomes class levels: a text of 8 over a catalogue 5 leaves 3.
        v.dvRaciais = NumeroCriatura(e.registro.value(QStringLiteral("QTD_DV")));
        v.niveisClasse = NumeroCriatura(v.textoDv, v.dvRaciais) - v.dvRaciais;
        e.niveisClasse = v.niveisClasse;
        // Racial dice and class levels each go through their own progression and are then added; a
        // part with no dice gives 0.
        CriaturaRegras().bba = (v.dvRaciais < 1 ? 0 : BaseAtaque(bbaTipo, v.dvRaciais)) +
                               (v.niveisClasse >= 1 ? BaseAtaque(cl("BBA"), v.niveisClasse) : 0);
        if (const std::optional<qlonglong> idClasse = IdRecurso(cl("ID"))) {
            // The order by level matters: AcrescentaTalentoAliado keeps the first row of an id, so
            // a feature repeated at several levels keeps the detail of its lowest one.
            for (const TRegistroCriatura &l :
                 LinhasCriatura(QStringLiteral("SELECT * FROM classe_niv_tal WHERE ID_CLA = ? and NIVEL <= ? ORDER BY NIVEL, ID"),
                                {*idClasse, qlonglong(v.niveisClasse)})) {
                const std::optional<qlonglong> idTal = IdRecurso(l.value(QStringLiteral("ID_TAL")));
                if (!idTal)
                    continue;
                const QString id = QString::number(*idTal);
                AcrescentaTalentoAliado(m.entrada.talentos, id, Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()),
                                        DetalheClasse(l.value(QStringLiteral("TAL_DESC")), l.value(QStringLiteral("TAL_DIA")),
                                                      l.value(QStringLiteral("TAL_BONUS"))));
            }
        }
        v.nome += QLatin1Char(' ') + cl("CLASSE") + QStringLiteral(" de ") + QString::number(v.niveisClasse) +
                  QStringLiteral("º Nível");
    } else {
        // Dice the kind added raise the base attack of a creature without class levels.
        CriaturaRegras().bba = BaseAtaque(bbaTipo, NumeroCriatura(v.textoDv, 1));
    }

    // 5. Base saves: the creature's codes for its racial dice, the class's own progressions.
    static const char *const colsClasse[3] = {"FORT", "REFL", "VONT"};
    const auto salva = [](bool boa, int n) { return boa ? SalvaBoa(n) : SalvaRuim(n); };
    for (int i = 0; i < 3; ++i) {
        if (v.niveisClasse < 1) {
            // Code 12 marks the good progression. Without class levels the whole hit-dice text
            // uses the creature's own codes.
            v.salvas[i] = salva(v.codigos[i] == 12, NumeroCriatura(v.textoDv, 1));
        } else {
            const bool boa = e.registroClasse.value(QString::fromLatin1(colsClasse[i])).trimmed() == QLatin1String("12");
            v.salvas[i] = (v.dvRaciais < 1 ? 0 : salva(v.codigos[i] == 12, v.dvRaciais)) + salva(boa, v.niveisClasse);
        }
    }
    // A familiar keeps its own creature's base attack and saves (its catalogue dice and codes)
    // where its master's are not better; a special mount shares its master's better saves.
    const bool familiar = m.entrada.tipo == QLatin1String("Familiar");
    if (familiar) {
        const TRegistroCriatura &r = e.registro;
        // Starts again from the catalogue dice, which replaces the base attack and saves worked
        // out above for a familiar.
        const int dv = NumeroCriatura(r.value(QStringLiteral("QTD_DV")), 1);
        static const char *const codigos[3] = {"FORTITUDE", "REFLEXOS", "VONTADE"};
        for (int i = 0; i < 3; ++i)
            v.salvas[i] = salva(NumeroCriatura(r.value(QLatin1String(codigos[i]))) == 12, dv);
        const TRegistroCriatura tipo =
            LinhasCriatura(QStringLiteral("SELECT BBA FROM tipo WHERE NOME = ?"), {r.value(QStringLiteral("TIPO"))}).value(0);
        // Fractions of the master's base attack are dropped before comparing, so 4.75 counts as 4.
        CriaturaRegras().bba = std::max<double>(BaseAtaque(tipo.value(QStringLiteral("BBA")), dv), std::trunc(mestre.bba));
    }
    // The comparison is between base saves, before step 7 adds the ally's modifiers. With a base
    // of 2, a master's 5 and a modifier of -1, the result is 4 before benefits.
    if (familiar || m.entrada.fonte == QLatin1String("Montaria Especial"))
        for (int i = 0; i < 3; ++i)
            v.salvas[i] = std::max(v.salvas[i], int(std::trunc(mestre.salvas[i])));

    // 6. Every feat's benefit rows, and the feat id list. A feat whose effects stack counts
    // each time it is taken, each further time under an origin of its own ("TAL_314+"): the
    // same origin stored again stands once.
    QString lista;
    QHash<qlonglong, int> vezes;
    for (const QStringList &l : m.entrada.talentos) {
        const std::optional<qlonglong> id = IdRecurso(l.value(0));
        if (!id)
            continue;
        const QString texto = QString::number(*id);
        lista = Uteis::ListInsertSorted(texto, lista);
        // Repeats can only come from rows already in the table, because AcrescentaTalentoAliado
        // refuses a second row with the same id. A feat that does not stack stays at 1 and so
        // reuses its origin.
        const int vez = Uteis::TalentoAcumula(texto) ? ++vezes[*id] : 1;
        const QString beneficios = Uteis::FeatLookup(texto, QStringLiteral("BENEFICIOS"), QString());
        // A feat of one chosen weapon (Weapon Focus) counts on that weapon's attack alone,
        // where the attack table applies it.
        if (beneficios.contains(QStringLiteral("<LST>ARMAS")))
            continue;
        if (beneficios.contains(QStringLiteral("BF")))
            Uteis::Beneficio_(beneficios, QStringLiteral("M"), QStringLiteral("BF"),
                              Uteis::OrigemTalento(*id, vez), 0);
    }
    ea.listaTalentos = lista;
    e.listaTalentos = lista;

    // 7-8. Final saves: the ally's own modifiers and save benefits.
    static const char *const tagsSalva[3] = {"<FORT>", "<REF>", "<VON>"};
    // Positions in modificadores: Constitution for Fortitude, Dexterity for Reflex, Wisdom for
    // Will.
    static const int modSalva[3] = {2, 1, 4};
    // Has to follow step 6, so that save benefits stored by the feats are in the sum.
    for (int i = 0; i < 3; ++i)
        v.salvas[i] += CriaturaRegras().modificadores[modSalva[i]] +
                       Uteis::SumBenefits(QLatin1String(tagsSalva[i]), QStringLiteral("1"), chave, QStringLiteral("M"));
    v.rm = e.rm;
}
