/*
 * Sets up the roll form for the chosen kind of roll: it clears the previous values, then fills the
 * dice counts, bonuses, labels, visible controls, weapon data and attack bases that the kind
 * needs. MontaTipo is the entry point; it builds one TMontagem, which carries the fields, data
 * sources, session and roll state through the steps. Who is rolling (sheet, shape, ally or tracker
 * creature) is worked out once from the session and decides where a step reads its numbers. Kinds
 * starting with "AE_" go through especiais first, which can end the run early; the others go on to
 * tests, weapons, attack type and extra damage. The order of the steps matters, because later ones
 * overwrite or add to what earlier ones wrote. The free functions after the anonymous namespace
 * hold the rules that need no form: name parsing, difficulty, hardness, attack bases and condition
 * texts.
 */
#include "MontaTipo.h"

#include "Beneficios.h"
#include "EstadoRolagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace Rolagem {

namespace {

// Decodes the literal as UTF-8. Texts with accents must go through here, since QLatin1String would
// read each byte of an accented letter as its own character and the comparison would fail.
QString sMontaTipo(const char *t) { return QString::fromUtf8(t); }

// Stores the step name in the shared ProcAtual before calling TraceProc, which takes no argument,
// so the two lines must stay in this order.
void trace(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("FrmRolagens.") + QLatin1String(nome);
    Uteis::TraceProc();
}

// Tells "no number at all" apart from a number that happens to be zero. Callers use it to fall
// back to row 1 or to a bonus of "0" instead of converting a text without digits.
bool temDigitoMontaTipo(const QString &t)
{
    for (QChar ch : t)
        if (ch.isDigit())
            return true;
    return false;
}

int inteiroMontaTipo(const QString &t) { return Uteis::TextToInt(t.trimmed()); }

// QStringList::value gives an empty string for an index outside the list, so a short or missing
// row reads as blank cells and needs no size check at the call.
QString campoMontaTipo(const QStringList &l, int i) { return l.value(i).trimmed(); }

// These flags are given by position, so reordering the fields of TArgumentosVer would silently
// change which controls each of the three sets shows.
const TArgumentosVer verAtaque{true, true, true, false, false, false, true, true};
const TArgumentosVer verResistido{false, true, false, true, false, true, true, true};
const TArgumentosVer verEspecial{false, true, true, false, true, false, true, true};

// The dice rows a special ability's die fills.
int linhaDoDado(const QString &dado)
{
    // The two tables are paired by index: a die added to one needs its row at the same place in
    // the other, and the loop limit of 7 raised with them.
    static const char *dados[] = {"d12", "d10", "d8", "d6", "d4", "d3", "d2"};
    static const int linhas[] = {Dado::D12, Dado::D10, Dado::D8, Dado::D6, Dado::D4, Dado::D3, Dado::D2};
    for (int i = 0; i < 7; ++i)
        if (dado == QLatin1String(dados[i]))
            return linhas[i];
    // Any other text, an empty cell included, has no row; habilidade then writes neither a count
    // nor a bonus.
    return -1;
}

// One run of the set-up: what the steps share.
struct TMontagem {
    // The members up to the questions interface are references filled by position from the braces
    // in MontaTipo. The object must not outlive that call, and the order here must match the order
    // there.
    const QString &tipo;
    TCamposTipo &c;
    IFontesTipo &f;
    IPassosTipo &p;
    IPerguntasRolagem &m;
    TSessao &sessao = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    // Taken once when the object is built: a step that changed the session's origin or form list
    // would not change who is rolling in this run.
    TOrigens org = Origens(Sessao().OrgPDJ, Sessao().CallingFormName);

    // The two flags mark what has been loaded. Character and creature are fetched on first use and
    // then kept, so a run that needs only one never asks for the other, and all steps see the same
    // values.
    bool carregouP = false, carregouC = false;
    TValoresPersonagem per;
    TValoresCriatura cri;
    const TValoresPersonagem &P()
    {
        if (!carregouP) {
            per = f.Personagem();
            carregouP = true;
        }
        return per;
    }
    const TValoresCriatura &C()
    {
        if (!carregouC) {
            cri = f.Criatura();
            carregouC = true;
        }
        return cri;
    }
    QString umOuDois() const { return c.rolagemNormal ? QStringLiteral("1") : QStringLiteral("2"); }
    // Owner key for SomaBeneficios when the character rolls, used with mode "P". Creatures pass
    // the session's vTPINI with mode "M" instead.
    QString donoPersonagem() const { return QStringLiteral("PDJ_") + sessao.vID_PER; }
    void rotulosAtaque()
    {
        c.LbAcerto = QStringLiteral("Acerto:");
        c.LbDano = QStringLiteral("Dano:");
    }

    bool especiais();
    void tamanho();
    void atropelar(int idAcao);
    void agarrar(int idAcao);
    void habilidade();
    void valoresTeste();
    void valoresDoTeste();
    QString periciaFicha(const TValoresTeste &t);
    QString periciaCriatura(const TValoresTeste &t);
    QString periciaRastreador();
    void tomarDezOuVinte(const QString &ativos);
    void sortear();
    void controlesTeste();
    void armas();
    void armasFicha(const QString &numero);
    void escudo();
    void quebraFicha(const QStringList &linha);
    void armasCriatura(const QString &numero);
    void armasRastreador(const QString &numero);
    void checaDesarme();
    void tipoAtaque();
    void danoExtra();
};

// Steps 5 to 10 of the special attacks; true when the set-up ends.
bool TMontagem::especiais()
{
    // Lower case is used only for the two spell texts below; the other kinds are compared exactly
    // as written.
    const QString minusculo = tipo.toLower();
    if (minusculo.contains(QLatin1String("magias")) || minusculo.contains(sMontaTipo("habilidades similares à magia"))) {
        p.Executa(Passo::EntregaMagias, tipo, c);
        return true;
    }
    // MontaTipo has just put one or two d20 here. Special attacks start without it, and only
    // agarrar or an ability with the TPA tag puts it back.
    c.qd[Dado::D20].clear();
    if (tipo == QLatin1String("AE_Desarmar") || tipo == QLatin1String("AE_Separar")) {
        // The attack name outlives this run. The user then picks a weapon, which starts another
        // run, and checaDesarme reads the name there to judge that weapon.
        e.vATQ_AE = tipo == QLatin1String("AE_Desarmar") ? QStringLiteral("Desarme") : QStringLiteral("Separar");
        c.LbD22 = e.vATQ_AE;
        c.categoria = 0;
        c.reconstroiLista = true;
        c.LbTopo = QStringLiteral("Ataque de ") + e.vATQ_AE;
        m.Alerta(AvisoDesarme(e.vATQ_AE));
        return true;
    }
    if (tipo == QLatin1String("AE_Atropelar") || tipo == sMontaTipo("AE_Encontrão")) {
        // The number is the action id under which SomaBeneficios looks for bonuses to this attack.
        atropelar(tipo == QLatin1String("AE_Atropelar") ? 89 : 95);
        return true;
    }
    if (tipo == QLatin1String("AE_Agarrar") || tipo == QLatin1String("AE_Imobilizar")) {
        agarrar(tipo == QLatin1String("AE_Agarrar") ? 14 : 48);
        return true;
    }
    c.Ver(verEspecial);
    rotulosAtaque();
    if (tipo == QLatin1String("AE_Dano Extra")) {
        c.qd[Dado::D20].clear();
        c.sd[Dado::D20].clear();
        return true;
    }
    // The one path that returns false: after a listed ability the rest of MontaTipo still runs, so
    // tipoAtaque can mark the kind as a special attack.
    habilidade();
    return false;
}

void TMontagem::tamanho()
{
    // Loads the size record into the roll state, from which the callers read their size modifiers;
    // it must therefore run before any GetTag on QrTAM. With no known origin the record stays as
    // it was.
    switch (org.Primeira({Origem::Rastreador, Origem::Aliado, Origem::Forma, Origem::Ficha})) {
    case Origem::Rastreador:
    case Origem::Aliado:
    case Origem::Forma:
        e.QrTAM = f.Tamanho(C().tamanho);
        break;
    case Origem::Ficha:
        // The character's size number is one lower than the key of the size record, so a stored 4
        // asks for "5". The creature's size is already the key and is passed unchanged.
        e.QrTAM = f.Tamanho(QString::number(P().tamanho + 1));
        break;
    default:
        break;
    }
}

void TMontagem::atropelar(int idAcao)
{
    // The opposed bonus is the size record's ATROPELAR value plus stability, Strength modifier and
    // the action's benefits. With 4 for size, 4 for stability, +3 Strength and 2 from benefits,
    // base is 8 and the D22 row gets "13".
    c.Ver(verResistido);
    c.linhaResistida = true;
    c.qd[Dado::D22] = QStringLiteral("1");
    c.LbD22 = QStringLiteral("Resistido");
    c.LbD20 = QStringLiteral("Toque");
    c.tipoAtaque = 0;
    // Drops the three characters of "AE_", so "AE_Atropelar" leaves "Atropelar", which also
    // becomes the final label of the opposed row.
    e.vATQ_AE = tipo.mid(3);
    tamanho();
    const bool ficha = org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador}) == Origem::Ficha;
    // Stability is read from the race record for the character and from the creature's own record
    // otherwise; both are searched for the same tags.
    const int estabilidade = BonusEstabilidade(ficha ? P().raca : C().registro);
    c.LbD22 = e.vATQ_AE;
    const int base = inteiroMontaTipo(Uteis::GetTag(e.QrTAM, QStringLiteral("ATROPELAR"))) + estabilidade;
    const QString id = QString::number(idAcao);
    switch (org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador})) {
    case Origem::Ficha:
        c.sd[Dado::D22] = QString::number(base + P().mod(Hab::FOR)
                                          + f.SomaBeneficios(sMontaTipo("<AÇA>"), id, donoPersonagem(), QStringLiteral("P")));
        break;
    case Origem::Forma:
    case Origem::Aliado:
    case Origem::Rastreador:
        c.sd[Dado::D22] = QString::number(base + C().mod(Hab::FOR)
                                          + f.SomaBeneficios(sMontaTipo("<AÇA>"), id, sessao.vTPINI, QStringLiteral("M")));
        break;
    default:
        break;
    }
}

void TMontagem::agarrar(int idAcao)
{
    // Fills two rolls at once: the D20 row is the touch that starts the hold and the D22 row is
    // the opposed check. They use different size values, AC_CA for the touch and AGARRAR for the
    // check.
    c.Ver(verResistido);
    c.linhaResistida = true;
    c.qd[Dado::D20] = QStringLiteral("1");
    c.qd[Dado::D22] = QStringLiteral("1");
    c.LbD22 = QStringLiteral("Resistido");
    c.LbD20 = QStringLiteral("Toque");
    c.tipoAtaque = 0;
    e.vATQ_AE = tipo.mid(3);
    tamanho();
    const int toqueTam = inteiroMontaTipo(Uteis::GetTag(e.QrTAM, QStringLiteral("AC_CA")));
    const int agarrar = inteiroMontaTipo(Uteis::GetTag(e.QrTAM, QStringLiteral("AGARRAR")));
    const QString toque = f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"));
    const QString id = QString::number(idAcao);
    const auto soma = [&](const QString &dono, const char *modo) {
        return f.SomaBeneficios(sMontaTipo("<AÇA>"), id, dono, QLatin1String(modo));
    };
    switch (org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador})) {
    case Origem::Ficha:
        c.sd[Dado::D20] = toque;
        // The base attack can carry a fraction and is cut before the sum: 6.75 counts as 6, so
        // with +3 Strength, 4 for size and no benefits the check is 13.
        c.sd[Dado::D22] = QString::number(static_cast<int>(Uteis::Trunca(P().bba)) + P().mod(Hab::FOR) + agarrar
                                          + soma(donoPersonagem(), "P"));
        break;
    case Origem::Forma:
        // A shape starts from the sheet's touch total and swaps the Strength modifier: a total of
        // 8 with +3 for the character and +6 for the shape gives 8 + 6 - 3 = 11.
        c.sd[Dado::D20] = QString::number(inteiroMontaTipo(toque) + C().mod(Hab::FOR) - P().mod(Hab::FOR));
        c.sd[Dado::D22] = QString::number(static_cast<int>(Uteis::Trunca(P().bba)) + C().mod(Hab::FOR) + agarrar
                                          + soma(sessao.vTPINI, "M"));
        break;
    case Origem::Aliado:
    case Origem::Rastreador:
        // Creatures have no ready touch total, so it is built here: base attack 5, Strength +4 and
        // a size value of -1 give 8.
        c.sd[Dado::D20] = QString::number(C().bba + C().mod(Hab::FOR) + toqueTam);
        c.sd[Dado::D22] = QString::number(C().bba + C().mod(Hab::FOR) + agarrar + soma(sessao.vTPINI, "M"));
        break;
    default:
        break;
    }
    c.LbD22 = e.vATQ_AE;
}

// One entry of the special-ability list.
void TMontagem::habilidade()
{
    // An index of -1 or one beyond the list leaves an empty entry. All cells then read blank,
    // which means no die, an empty description and no saving throw.
    const int indice = IndiceEspecial(tipo);
    const QStringList entrada = indice >= 0 ? f.Especiais().value(indice) : QStringList();
    const auto cel = [&](int i) { return campoMontaTipo(entrada, i); };
    const QString dado = cel(ColEspecial::Dado).toLower();
    e.arma.dNorm = dado;
    QString bonusDano = QStringLiteral("0");
    const QString beneficio = cel(ColEspecial::Beneficio);
    // Only an ability with this tag needs an attack roll. The attack codes then choose Strength or
    // Dexterity, and a melee code wins when the benefit text holds both sorts.
    if (beneficio.contains(QLatin1String("<TPA>"))) {
        c.qd[Dado::D20] = umOuDois();
        const bool corpo = beneficio.contains(QLatin1String("ACC|")) || beneficio.contains(QLatin1String("ATQ|"));
        const bool distancia = !corpo && (beneficio.contains(QLatin1String("AAD|"))
                                          || beneficio.contains(QLatin1String("ATD|"))
                                          || beneficio.contains(QLatin1String("AAR|")));
        if (corpo || distancia) {
            const int hab = corpo ? Hab::FOR : Hab::DES;
            switch (org.Primeira({Origem::Rastreador, Origem::Ficha, Origem::Forma, Origem::Aliado})) {
            case Origem::Rastreador:
            case Origem::Aliado:
                c.sd[Dado::D20] = QString::number(C().bba + C().mod(hab)
                                                  + inteiroMontaTipo(Uteis::GetTag(e.QrTAM, QStringLiteral("AC_CA"))));
                break;
            case Origem::Ficha:
                c.sd[Dado::D20] = corpo ? f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"))
                                        : QString::number(inteiroMontaTipo(f.LerFicha(QStringLiteral("Ataques"),
                                                                             QStringLiteral("ToqueDistancia"))));
                break;
            case Origem::Forma: {
                const QString chave = corpo ? QStringLiteral("Toque") : QStringLiteral("ToqueDistancia");
                // The same swap as in agarrar, made with the ability that fits the attack:
                // Strength for melee, Dexterity for ranged.
                c.sd[Dado::D20] = QString::number(inteiroMontaTipo(f.LerFicha(QStringLiteral("Ataques"), chave)) + C().mod(hab)
                                                  - P().mod(hab));
                break;
            }
            default:
                break;
            }
        }
    }
    const QString mult = cel(ColEspecial::MultForca);
    // A cell without digits means that Strength adds nothing, and the bonus stays "0".
    if (temDigitoMontaTipo(mult)) {
        switch (org.Primeira({Origem::Rastreador, Origem::Ficha, Origem::Forma, Origem::Aliado})) {
        case Origem::Rastreador:
        case Origem::Forma:
        case Origem::Aliado:
            bonusDano = DanoForca(mult, C().mod(Hab::FOR));
            break;
        case Origem::Ficha:
            bonusDano = DanoForca(mult, P().mod(Hab::FOR));
            break;
        default:
            break;
        }
    }
    c.EdtDesc = cel(ColEspecial::Complemento);
    const bool expulsar = tipo.toLower().contains(QLatin1String("expulsar ou fascinar mortos-vivos"));
    const int linha = linhaDoDado(dado);
    // The d6 of the turning kind is left out here, since that kind has its own step just below. A
    // die of another size is still written for it.
    if (linha >= 0 && !(expulsar && linha == Dado::D6)) {
        c.qd[linha] = cel(ColEspecial::QtdDados);
        c.sd[linha] = bonusDano;
    }
    if (expulsar)
        p.Executa(Passo::Expulsar, tipo, c);
    // An empty resistance cell means no saving throw. The method ends here, and the difficulty
    // stays blank because MontaTipo cleared it at the start.
    const QString teste = cel(ColEspecial::Resistencia);
    if (teste.isEmpty()) {
        c.RbSim = false;
        return;
    }
    c.RbSim = true;
    // A resistance text that is not one of the three known codes keeps the current choice in the
    // list, while the saving throw itself stays switched on.
    if (const int tst = IndiceResistencia(teste); tst >= 0)
        c.CmbTST = tst;
    // The cell holds either an ability code, from which the difficulty is computed, or the
    // finished difficulty. Text that is no ability code is copied unchanged, so "15" stays "15".
    const QString baseCD = cel(ColEspecial::CD);
    const int hab = IndiceHabilidade(baseCD);
    if (hab >= 0) {
        const QString &cfn = sessao.CallingFormName;
        // This choice goes by the form names rather than by org. One of the three creature forms
        // in the list makes the hit dice count; otherwise the character's level does.
        const bool criatura = Uteis::ListContains(QStringLiteral("FrmINI"), cfn, true, false, true)
                              || Uteis::ListContains(QStringLiteral("FrmFormas"), cfn, true, false, true)
                              || Uteis::ListContains(QStringLiteral("FrmAliados"), cfn, true, false, true);
        c.EdtCD = QString::number(criatura ? CDHabilidade(C().dadosVida, C().mod(hab))
                                           : CDHabilidade(P().nivel, P().mod(hab)));
    } else {
        c.EdtCD = baseCD;
    }
    static const QStringList efeitos = {QStringLiteral("Anula"), QStringLiteral("Desacredita"),
                                        QStringLiteral("Parcial"), QStringLiteral("Reduz")};
    const QString efeito = cel(ColEspecial::Efeito);
    // An effect outside the four known words empties the field, so no effect from a previous
    // ability stays selected.
    c.CmbEFT = efeitos.contains(efeito) ? efeito : QString();
}

// The test bonus by who rolls; other kinds keep or lose theirs.
void TMontagem::valoresTeste()
{
    // Runs before armas, which writes the attack bonus into this same cell. Tests get their bonus
    // here; for other kinds the cell is emptied, except that "AE_" kinds keep what habilidade
    // wrote and the tracker keeps what is there.
    if (tipo.contains(QLatin1String("Teste de")) || tipo == QLatin1String("Iniciativa")) {
        valoresDoTeste();
        return;
    }
    if (org.ficha || org.aliado || org.forma) {
        if (!tipo.startsWith(QLatin1String("AE_")))
            c.sd[Dado::D20].clear();
    } else if (!org.rastreador) {
        c.sd[Dado::D20].clear();
    }
}

// The saves and abilities a test kind names; -1 for none.
int resistenciaDoTipo(const QString &tipo)
{
    // The result is an index that valoresDoTeste uses for its tag table, its ability table and the
    // offset from the Fortitude column. All of them must keep the order Fortitude, Reflex, Will.
    if (tipo == QLatin1String("Teste de Fortitude") || tipo == sMontaTipo("Teste de Mácula"))
        return 0;
    if (tipo == QLatin1String("Teste de Reflexos"))
        return 1;
    if (tipo == QLatin1String("Teste de Vontade"))
        return 2;
    return -1;
}

int habilidadeDoTipo(const QString &tipo)
{
    // The position in this table is passed straight to mod(), so it must follow the order of the
    // attribute arrays, the same as in IndiceHabilidade.
    static const char *nomes[] = {"Teste de Força", "Teste de Destreza", "Teste de Constituiçao",
                                  "Teste de Inteligência", "Teste de Sabedoria", "Teste de Carisma"};
    for (int i = 0; i < 6; ++i)
        if (tipo == sMontaTipo(nomes[i]))
            return i;
    return -1;
}

void TMontagem::valoresDoTeste()
{
    // A reference into the field array: each assignment to sd below writes the form's d20 bonus
    // directly. The checks go from the specific test names to the general one, and the first match
    // returns.
    QString &sd = c.sd[Dado::D20];
    const Origem o = org.Primeira({Origem::Ficha, Origem::Aliado, Origem::Forma, Origem::Rastreador});
    if (o == Origem::Nenhuma) {
        sd.clear();
        return;
    }
    const bool criatura = o == Origem::Aliado || o == Origem::Forma;
    // The tracker reads its numbers from grid cells, so Teste() is not called for it and t stays
    // default-built.
    const TValoresTeste t = o == Origem::Rastreador ? TValoresTeste{} : f.Teste();
    const auto resumo = [&](const char *tag) { return Uteis::GetTag(t.resumoCriatura, QLatin1String(tag)); };
    const auto num = [](int v) { return QString::number(v); };

    if (tipo == QLatin1String("Iniciativa")) {
        sd = o == Origem::Ficha ? t.iniciativa : criatura ? resumo("INI") : f.CelulaRastreador(11).trimmed();
        return;
    }
    if (const int r = resistenciaDoTipo(tipo); r >= 0) {
        if (criatura) {
            static const char *tags[] = {"FRT", "REF", "VON"};
            sd = resumo(tags[r]);
        } else if (o == Origem::Rastreador) {
            static constexpr int atributos[] = {ColunaGrade::CON, ColunaGrade::DES, ColunaGrade::SAB};
            // Adding r to the Fortitude column relies on the three save columns standing side by
            // side: r = 1 reads the next column together with the Dexterity cell.
            sd = num(SalvaDasCelulas(f.CelulaRastreador(ColunaGrade::TP), f.CelulaRastreador(ColunaGrade::Fort + r),
                                     f.CelulaRastreador(atributos[r])));
        } else {
            const auto soma = [&](const char *tag) {
                return f.SomaBeneficios(QLatin1String(tag), QStringLiteral("1"), donoPersonagem(), QStringLiteral("P"));
            };
            const auto base = [](double v) { return static_cast<int>(Uteis::Trunca(v)); };
            // With feat 646 the Fortitude and Will tests use the Reflex sum. Feat 352 is looked at
            // only for the Reflex test itself.
            const bool t646 = Uteis::ListContains(QStringLiteral("646"), P().talentos, true, false, true);
            const auto reflexos = [&] { return base(t.ref) + P().mod(Hab::DES) + soma("<REF>"); };
            if (r == 1) {
                const bool t352 = Uteis::ListContains(QStringLiteral("352"), P().talentos, true, false, true);
                // Intelligence replaces Dexterity only when it is strictly higher. A base of 5.5
                // counts as 5, so with Dexterity +3, Intelligence +5 and 1 from benefits, the feat
                // gives 11 instead of 9.
                sd = num(t352 && P().mod(Hab::INT) > P().mod(Hab::DES)
                             ? base(t.ref) + P().mod(Hab::INT) + soma("<REF>")
                             : reflexos());
            } else if (t646) {
                sd = num(reflexos());
            } else if (r == 0) {
                sd = num(base(t.fort) + P().mod(Hab::CON) + soma("<FORT>"));
            } else {
                sd = num(base(t.von) + P().mod(Hab::SAB) + soma("<VON>"));
            }
        }
        return;
    }
    if (const int h = habilidadeDoTipo(tipo); h >= 0) {
        // The sheet's general bonus to ability tests is added only for the character; a creature
        // rolls with the bare modifier.
        sd = num(o == Origem::Ficha ? P().mod(h) + t.bonusHabilidade : C().mod(h));
        return;
    }
    if (tipo == QLatin1String("Teste de Conjurador")) {
        // The character's two caster values are not added together: the higher one counts, so 7
        // and 3 give 17. A tracker creature uses its hit dice, and 9 of them give 19.
        sd = num(o == Origem::Rastreador ? C().dadosVida + 10 : std::max(t.conjurador1, t.conjurador2) + 10);
        return;
    }
    if (tipo.contains(QLatin1String("Teste de Sorte"))) {
        // No value matches a luck test: the sheet's and the creatures' lose the bonus,
        // the tracker's keeps it.
        if (o != Origem::Rastreador)
            sd.clear();
        return;
    }
    // What matched nothing above is taken for a skill test. A name the skill list does not hold
    // either ends with an empty bonus.
    sd = o == Origem::Ficha ? periciaFicha(t) : criatura ? periciaCriatura(t) : periciaRastreador();
}

QString TMontagem::periciaFicha(const TValoresTeste &t)
{
    // Stays empty when no skill matches. The loop does not stop at a match, so of two entries with
    // the same name the later one gives the bonus.
    QString bonus;
    const bool t197 = Uteis::ListContains(QStringLiteral("197"), P().talentos, true, false, true);
    for (const TPericiaFicha &p : t.pericias) {
        if (QStringLiteral("Teste de ") + p.nome != tipo)
            continue;
        const int graduacoes = Uteis::TextToInt(p.graduacoes);
        // The first three letters in capitals form the ability code, so "Destreza" becomes "DES".
        // An unknown code gives index -1, for which mod() returns 0.
        bonus = QString::number(graduacoes + p.bonus1 + p.bonus2
                                + P().mod(IndiceHabilidade(p.atributo.left(3).toUpper())));
        // Without ranks, the skill's untrained code is handed to the roll state, and feat 197
        // turns it into 0. With ranks the code keeps the 0 that MontaTipo set at the start.
        if (graduacoes == 0)
            e.codigoSemTreino = t197 ? 0 : p.semTreino;
    }
    tomarDezOuVinte(sessao.vAllAtivos);
    return bonus;
}

QString TMontagem::periciaCriatura(const TValoresTeste &t)
{
    QString bonus;
    for (const TPericiaCriatura &p : t.periciasCriatura)
        if (QStringLiteral("Teste de ") + p.nome == tipo)
            bonus = QString::number(p.v1 + p.v2 + p.v3 + C().mod(IndiceHabilidade(p.atributo.left(3).toUpper())));
    return bonus;
}

QString TMontagem::periciaRastreador()
{
    // The kind is cut down to the bare skill name, without accents and in lower case, before it is
    // used to look up the id.
    const QString busca = Uteis::StripAccents(tipo.mid(QStringLiteral("Teste de ").size())).toLower();
    const int id = f.IdPericia(busca);
    QString bonus;
    if (id > 0) {
        const QString pericias = f.CelulaRastreador(14);
        // The leading "]" keeps skill 2 from matching inside "]12:". In "]12:8]30:5]" the mark
        // "]12:" is found at 0, the window is "12:8]30:5]", its first "]" is at 4 and the value
        // starts at 3, which gives "8".
        const QString marca = QLatin1Char(']') + QString::number(id) + QLatin1Char(':');
        const qsizetype i = pericias.indexOf(marca);
        if (i >= 0) {
            // The value is read within the ten characters after the opening "]".
            const QString janela = pericias.mid(i + 1, 10);
            const qsizetype fim = janela.indexOf(QLatin1Char(']'));
            // A missing closing bracket gives -1 and fails this test, so a value that does not end
            // within the window leaves the bonus empty instead of cut short.
            if (fim >= marca.size() - 1)
                bonus = janela.mid(marca.size() - 1, fim - (marca.size() - 1)).trimmed();
        }
    }
    // The acting creature's own effects, never those of the master's open character.
    tomarDezOuVinte(f.AtivosRastreador());
    return bonus;
}

void TMontagem::tomarDezOuVinte(const QString &ativos)
{
    // Taking 20 is tested first and wins if both actions are active. With neither, the field stays
    // as MontaTipo cleared it.
    if (Uteis::ListContains(sMontaTipo("AÇA_223"), ativos, true, false, true))
        c.EdtAc = QStringLiteral("20");
    else if (Uteis::ListContains(sMontaTipo("AÇA_222"), ativos, true, false, true))
        c.EdtAc = QStringLiteral("10");
}

// The random character: the campaign's player characters when no target list is loaded.
void TMontagem::sortear()
{
    // A target list already loaded is kept as it is, so the draw is then made among those targets.
    if (!f.TemAlvos()) {
        c.trocaAlvos = true;
        c.alvos.clear();
        // Each target row starts with the mark, followed by the source cells in reverse order: 2,
        // 1, 0. A missing cell becomes an empty text.
        for (const QStringList &r : f.PersonagensCampanha())
            c.alvos << QStringList{Marca, r.value(2), r.value(1), r.value(0)};
    }
    c.Ver({false, false, false, false, false, false, true, true});
    c.semLinhasDados = true;
    c.semFisico = true;
}

// The DC button, one die row for tests and initiative, and the group marks.
void TMontagem::controlesTeste()
{
    c.botaoCD = c.categoria == Categoria::Pericias;
    // When no step called Ver, the dice count as visible.
    const bool dados = c.temVer ? c.ver.dd : true;
    if (!dados || !(tipo.contains(QLatin1String("Teste de")) || tipo == QLatin1String("Iniciativa")))
        return;
    // A kind with "100" in its name rolls a d100 in place of the d20. Other tests and initiative
    // are set back to a single d20, even when umOuDois had asked for two.
    if (tipo.contains(QLatin1String("100"))) {
        c.qd[Dado::D100] = QStringLiteral("1");
        c.qd[Dado::D20].clear();
    } else {
        c.qd[Dado::D100].clear();
        c.qd[Dado::D20] = QStringLiteral("1");
    }
    if (tipo.contains(QLatin1String("Grupo")))
        c.marca = MarcaTeste::Jogadores;
}

void TMontagem::armas()
{
    // Only kinds that open with a number are weapons; the rest leave here with the weapon data
    // untouched.
    const QString numero = NumeroTipo(tipo);
    if (numero.isEmpty())
        return;
    // Number "000" alone is not enough: without a supplied weapon it is treated as an ordinary row
    // number.
    const bool fornecida = numero == QLatin1String("000") && !f.ArmaFornecida().trimmed().isEmpty();
    bool ficha = org.ficha;
    bool criatura = org.aliado || org.forma;
    if (org.forma) {
        // A shape that also lists the character's weapons: the kind names either a row of
        // the attack list or an entry of the shape's own attacks, never both.
        ficha = false;
        if (c.armasProprias) {
            // Both lists can have an entry 2, so the number alone does not decide. For
            // "002_Espada" the name in row 2 of the attack list must be exactly "Espada";
            // otherwise the kind belongs to the shape's own attacks.
            const int n = inteiroMontaTipo(numero);
            const QString nomeLinha = campoMontaTipo(f.LinhaAtaque(n), ColAtaqueFicha::Nome);
            const QString prefixo = numero + QLatin1Char('_');
            ficha = fornecida || (!nomeLinha.isEmpty() && tipo == prefixo + nomeLinha);
            criatura = !ficha;
        }
    }
    if (ficha)
        armasFicha(numero);
    if (criatura)
        armasCriatura(numero);
    // The tracker is tested apart from the sheet, because its flag comes from the form list. It
    // runs last, so what it writes replaces the values of the branches above.
    if (org.rastreador)
        armasRastreador(numero);
}

void TMontagem::armasFicha(const QString &numero)
{
    // Two sources: a normal weapon takes its finished total from the attack list row, while a
    // supplied weapon has no row and gets its bonus computed from its record.
    c.Ver(verAtaque);
    rotulosAtaque();
    const QString fornecida = f.ArmaFornecida();
    const int bba = static_cast<int>(Uteis::Trunca(P().bba));
    if (numero != QLatin1String("000") || fornecida.trimmed().isEmpty()) {
        const int n = temDigitoMontaTipo(numero) ? inteiroMontaTipo(numero) : 1;
        const QStringList linha = f.LinhaAtaque(n);
        c.sd[Dado::D20] = campoMontaTipo(linha, ColAtaqueFicha::Total);
        e.arma.TpArma = campoMontaTipo(linha, ColAtaqueFicha::TipoDano);
        e.arma.duasMaos = campoMontaTipo(linha, ColAtaqueFicha::Maos) == QLatin1String("Duas");
        e.arma.CallQuebra.clear();
        const QString idItem = campoMontaTipo(linha, ColAtaqueFicha::IdItem);
        e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
        // Must follow the lines that set duasMaos and the d20 bonus, since it tests the first and
        // may lower the second.
        escudo();
        quebraFicha(linha);
        c.CmbBase = BasesAtaque(bba);
        c.base = 0;
        e.arma.DnExtra = campoMontaTipo(linha, ColAtaqueFicha::Extras);
        return;
    }
    e.arma.QrArma = f.Item(Uteis::GetTag(fornecida, QStringLiteral("ID_ARM")), false);
    e.arma.duasMaos = false;
    e.arma.CallQuebra.clear();
    c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, bba, P().atributos));
    c.CmbBase = BasesAtaque(bba);
    c.base = 0;
}

// Two hands and a shield: a buckler costs 1, any larger shield asks to drop it.
void TMontagem::escudo()
{
    if (!e.arma.duasMaos)
        return;
    const QString nome = f.LerFicha(QStringLiteral("Espaco"), QStringLiteral("Escudo"));
    // No shield named on the sheet, or action 208 active, means there is nothing to weigh against
    // the two-handed grip.
    if (nome.trimmed().isEmpty() || Uteis::ListContains(sMontaTipo("AÇA_208"), sessao.vAllAtivos, true, false, true))
        return;
    const QString registro = f.Escudo(sessao.vID_PER, nome);
    const QString idItem = Uteis::GetTag(registro, QStringLiteral("ID_ITEM")).trimmed();
    // A name the character owns no row of is no shield in hand.
    if (idItem.isEmpty())
        return;
    const QString custom = Uteis::GetTag(registro, QStringLiteral("CUSTOM"));
    // The number 45 is looked for with its separators, either first in its tag or between two
    // dashes, so that entries such as 145 do not match.
    if (custom.contains(QLatin1String("<CHAB>45-")) || custom.contains(QLatin1String("-45-")))
        return;
    if (f.ItemCampo(idItem, QStringLiteral("SIMILAR")) == QLatin1String("Broquel")) {
        // The penalty goes straight into the total shown for the attack: "8" becomes "7".
        c.sd[Dado::D20] = QString::number(inteiroMontaTipo(c.sd[Dado::D20]) - 1);
        m.Alerta(AvisoBroquel());
    } else {
        // Nothing here reads an answer; this method leaves the attack bonus as it is, and the
        // set-up goes on.
        m.Pergunta(PerguntaEscudo(), QStringLiteral("Sim"), QString(), sMontaTipo("Não"), PerguntaEscudoNumero);
    }
}

void TMontagem::quebraFicha(const QStringList &linha)
{
    // Each of these exits leaves CallQuebra empty, because armasFicha clears it before calling. A
    // row id of 0 means there is no stored row to look up.
    if (!f.RegraQuebra() || P().pdm)
        return;
    const QString idLinha = campoMontaTipo(linha, ColAtaqueFicha::IdLinha);
    if (inteiroMontaTipo(idLinha) == 0)
        return;
    e.arma.CallQuebra = QuebraFicha(f.Quebrar(idLinha), idLinha);
}

void TMontagem::armasCriatura(const QString &numero)
{
    c.Ver(verAtaque);
    rotulosAtaque();
    // The number is used directly as the list index. One beyond the end gives an empty attack,
    // hence no item, no extra damage and natural bases.
    const QStringList ataque = f.AtaquesCriatura().value(inteiroMontaTipo(numero));
    const auto cel = [&](int i) { return campoMontaTipo(ataque, i); };
    e.arma.DnExtra = cel(ColAtaqueCriatura::Extra);
    const QString idItem = cel(ColAtaqueCriatura::IdItem);
    e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
    // Cleared first, so that the text of an earlier weapon does not remain when the breakage rule
    // is off.
    e.arma.CallQuebra.clear();
    if (f.RegraQuebra() && !P().pdm)
        e.arma.CallQuebra = QuebraCriatura(e.arma.QrArma, inteiroMontaTipo(Uteis::GetTag(e.arma.QrArma, QStringLiteral("MAGICO"))));
    const QString especie = cel(ColAtaqueCriatura::Tipo);
    // Type "0" is a weapon attack, with one base for each iterative attack. Any other type is
    // natural, and "2" selects the secondary entry at index 1.
    if (especie == QLatin1String("0")) {
        c.CmbBase = BasesAtaque(C().bba);
        c.base = 0;
    } else {
        c.CmbBase = BasesNaturais();
        c.base = especie == QLatin1String("2") ? 1 : 0;
    }
}

void TMontagem::armasRastreador(const QString &numero)
{
    c.Ver(verAtaque);
    rotulosAtaque();
    const QString fornecida = f.ArmaFornecida();
    if (numero != QLatin1String("000") || fornecida.trimmed().isEmpty()) {
        const int n = temDigitoMontaTipo(numero) ? inteiroMontaTipo(numero) : 1;
        // Each attack stands in a numbered tag, AR1 for the first, with its fields divided by "|".
        const QStringList linha = Uteis::GetTag(f.AtaquesRastreador(), QStringLiteral("AR") + QString::number(n))
                                      .split(QLatin1Char('|'));
        // Fields count from 1; the line opens with "|".
        const auto fld = [&](int i) { return campoMontaTipo(linha, i - 1); };
        // For a line such as "|77|x|BA" the split gives an empty piece first, so fld(2) is "77"
        // and fld(4) is "BA".
        e.arma.DnExtra = fld(9);
        const QString idItem = fld(2);
        e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
        e.arma.CallQuebra.clear();
        // Here the magic bonus comes from field 7 of the attack line, while armasCriatura takes it
        // from the item record.
        if (f.RegraQuebra() && !P().pdm)
            e.arma.CallQuebra = QuebraCriatura(e.arma.QrArma, inteiroMontaTipo(fld(7)));
        // The builder writes "BA"; creatures stored before it wrote "BZ".
        if (fld(4) == QLatin1String("BA") || fld(4) == QLatin1String("BZ")) {
            c.CmbBase = BasesAtaque(C().bba);
            c.base = 0;
        } else {
            c.CmbBase = BasesNaturais();
            c.base = fld(4) == QLatin1String("2") ? 1 : 0;
        }
        return;
    }
    e.arma.QrArma = f.Item(Uteis::GetTag(fornecida, QStringLiteral("ID_ARM")), false);
    e.arma.duasMaos = false;
    e.arma.CallQuebra.clear();
    c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, C().bba, C().atributos));
    c.CmbBase = BasesAtaque(C().bba);
    c.base = 0;
}

void TMontagem::checaDesarme()
{
    // Acts only when an earlier disarm or sunder choice left its name in the roll state and the
    // category is still 0. It needs the item record that armas has just loaded, and it warns
    // without stopping the set-up.
    if (c.categoria != 0 || (e.vATQ_AE != QLatin1String("Desarme") && e.vATQ_AE != QLatin1String("Separar")))
        return;
    if (NumeroTipo(tipo).isEmpty() || e.arma.QrArma.trimmed().isEmpty())
        return;
    if (Uteis::GetTag(e.arma.QrArma, QStringLiteral("BASE")) != QLatin1String("CC"))
        m.Alerta(AvisoCorpoACorpo(e.vATQ_AE, P().nome));
}

void TMontagem::tipoAtaque()
{
    // Touch attacks come from no weapon row, so the single base and the attack display are set
    // here. Kinds that fit no branch keep the tipoAtaque they already had.
    if (tipo == QLatin1String("Ataque de Toque") || tipo == sMontaTipo("Ataque de Toque a Distância")) {
        c.Ver(verAtaque);
        rotulosAtaque();
        c.tipoAtaque = 0;
        c.CmbBase = QStringList{QStringLiteral("Base de Ataque 1")};
        c.base = 0;
    } else if (tipo.startsWith(QLatin1String("AE_"))) {
        c.tipoAtaque = 2;
    } else if (NumeroTipo(tipo) == QLatin1String("000") && f.ArmaFornecida().contains(QLatin1String("|TQ|"))) {
        // A spell's weapon made of a touch (flames in the hand) strikes the touch armour class.
        c.tipoAtaque = 0;
    }
}

void TMontagem::danoExtra()
{
    const QString &dna = sessao.vDNA;
    if (NumeroTipo(tipo).isEmpty() || dna.trimmed().isEmpty())
        return;
    // DnAdd receives the whole list at once. The loop after it only collects the dice texts for
    // the weapon's extra damage, dropping "DNA" and the brackets, so "(1d6)" is appended as "
    // 1d6".
    p.DnAdd(dna, c);
    for (const QString &item : dna.split(QLatin1Char(','))) {
        QString t = Uteis::TextBetween(QStringLiteral("DAN"), QStringLiteral("|"), item);
        t.remove(QLatin1String("DNA")).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        if (!t.isEmpty())
            e.arma.DnExtra += QLatin1Char(' ') + t;
    }
}

}

void MarcaLinhas(QList<TLinhaAlvo> &linhas, MarcaTeste marca)
{
    // Mantem leaves the marks alone. The other values rewrite each row, so marking only the
    // players also removes the mark from rows of another type.
    if (marca == MarcaTeste::Mantem)
        return;
    for (TLinhaAlvo &l : linhas)
        l.marca = marca == MarcaTeste::Todos || l.tipo == QLatin1String("PDJ") ? Marca : QString();
}

int IndiceHabilidade(const QString &abrev)
{
    static const QStringList nomes = {QStringLiteral("FOR"), QStringLiteral("DES"), QStringLiteral("CON"),
                                      QStringLiteral("INT"), QStringLiteral("SAB"), QStringLiteral("CAR")};
    // Gives -1 for an unknown code. The comparison is case-sensitive, so callers holding full
    // names must cut and capitalise them first.
    return static_cast<int>(nomes.indexOf(abrev.trimmed()));
}

int IndiceResistencia(const QString &teste)
{
    static const QStringList nomes = {QStringLiteral("FORT"), QStringLiteral("REF"), QStringLiteral("VON")};
    return static_cast<int>(nomes.indexOf(teste));
}

int TValoresPersonagem::mod(int hab) const
{
    // The range test lets callers pass an IndiceHabilidade result unchecked: -1 adds 0 instead of
    // reading outside the array.
    return hab >= 0 && hab < 6 ? Uteis::AbilityModifier(atributos[hab]) : 0;
}

int TValoresCriatura::mod(int hab) const
{
    return hab >= 0 && hab < 6 ? Uteis::AbilityModifier(atributos[hab]) : 0;
}

bool TOrigens::tem(Origem o) const
{
    switch (o) {
    case Origem::Ficha:
        return ficha;
    case Origem::Forma:
        return forma;
    case Origem::Aliado:
        return aliado;
    case Origem::Rastreador:
        return rastreador;
    default:
        return false;
    }
}

Origem TOrigens::Primeira(std::initializer_list<Origem> ordem) const
{
    // Sheet, shape and ally exclude one another, as they come from a single text, but the tracker
    // flag can be set beside any of them. The order given by the caller settles that case.
    for (Origem o : ordem)
        if (tem(o))
            return o;
    return Origem::Nenhuma;
}

TOrigens Origens(const QString &orgPDJ, const QString &callingFormName)
{
    TOrigens o;
    o.ficha = orgPDJ == QLatin1String("Ficha");
    o.forma = orgPDJ == QLatin1String("Forma");
    o.aliado = orgPDJ == QLatin1String("Aliados");
    o.rastreador = Uteis::ListContains(QStringLiteral("FrmINI"), callingFormName, true, false, true);
    return o;
}

QString OrigemDoChamador(const QString &callingFormName, bool mestre)
{
    const auto membro = [&](const char *nome) {
        return Uteis::ListContains(QLatin1String(nome), callingFormName, true, false, true);
    };
    // Shape and ally forms are tested first and win over the rest. For the master, a tracker
    // without an open sheet gives an empty origin, so Origens sets only the tracker flag; a player
    // in the same place still gets "Ficha".
    if (membro("FrmFormas"))
        return QStringLiteral("Forma");
    if (membro("FrmAliados"))
        return QStringLiteral("Aliados");
    if (mestre && membro("FrmINI") && !membro("FrmFichas"))
        return QString();
    return QStringLiteral("Ficha");
}

// Looks at three characters only: "002_Espada" gives "002", while "AE_" and "Tes" give an empty
// text, which callers read as not being a weapon.
QString NumeroTipo(const QString &tipo) { return Uteis::DigitsOnly(tipo.left(3)); }

int IndiceEspecial(const QString &tipo)
{
    if (!tipo.startsWith(QLatin1String("AE_")))
        return -1;
    // Takes the three characters after the prefix: "AE_012" gives 12, and a named attack such as
    // "AE_Agarrar" has no digits there and gives -1.
    const QString d = Uteis::DigitsOnly(tipo.mid(3, 3));
    return d.isEmpty() ? -1 : d.toInt();
}

QStringList BasesAtaque(int bba)
{
    // One more attack for each 5 points passed, up to four: 5 gives one base, 6 two, 11 three, and
    // 16 or more four.
    QStringList r{QStringLiteral("Base de Ataque 1")};
    if (bba > 5)
        r << QStringLiteral("Base de Ataque 2");
    if (bba > 10)
        r << QStringLiteral("Base de Ataque 3");
    if (bba > 15)
        r << QStringLiteral("Base de Ataque 4");
    return r;
}

// The order is used by index: armasCriatura and armasRastreador select 0 for primary and 1 for
// secondary.
QStringList BasesNaturais() { return {sMontaTipo("Ataque Primário"), sMontaTipo("Ataque Secundário")}; }

int BonusEstabilidade(const QString &registroRaca)
{
    const QString bipede = Uteis::GetTag(registroRaca, QStringLiteral("BIPEDE")).trimmed();
    // The conditions do not add up: a record that meets more than one still gives 4.
    if (Uteis::GetTag(registroRaca, QStringLiteral("RACIAL")).contains(sMontaTipo("Anão")) || bipede == QLatin1String("Q")
        || bipede == QLatin1String("R"))
        return 4;
    return 0;
}

int CDHabilidade(int dadosVida, int modificador)
{
    // Dividing by 2.0 keeps the half until the whole sum is cut: 5 hit dice and +2 make 2.5 + 10 +
    // 2 = 14.5, so the difficulty is 14.
    return static_cast<int>(Uteis::Trunca(dadosVida / 2.0 + 10 + modificador));
}

QString DanoForca(const QString &multiplicador, int modForca)
{
    if (!temDigitoMontaTipo(multiplicador))
        return QStringLiteral("0");
    QString t = multiplicador.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double m = t.toDouble(&ok);
    // Text that has a digit but is no plain number, such as "x2", counts as a multiplier of 1.
    if (!ok || !std::isfinite(m))
        m = 1;
    return Uteis::SignedText(Uteis::Trunca(m * modForca));
}

TDurezaPV DurezaPV(const QString &similar, const QString &categoria, int magico)
{
    TDurezaPV r;
    static const QStringList macias = {QStringLiteral("Cajado"), QStringLiteral("Clava"), QStringLiteral("Sasumata"),
                                       QStringLiteral("Tonfa")};
    r.dureza = macias.contains(similar.trimmed()) ? 5 : 10;
    // The catalogue writes "Uma Mão": categories compare without case.
    const QString cat = categoria.trimmed();
    const auto eh = [&](const char *c) { return cat.compare(sMontaTipo(c), Qt::CaseInsensitive) == 0; };
    // A category that matches none of these leaves pv at the initial value of TDurezaPV.
    if (eh("Leve"))
        r.pv = 20;
    else if (eh("Uma Mão"))
        r.pv = 25;
    else if (eh("Duas Mãos"))
        r.pv = 30;
    else if (eh("Dupla"))
        r.pv = 40;
    // A +2 one-handed weapon of hardness 10 gets 10 + 4 = 14 and 25 + 20 = 45 points. Zero or a
    // negative bonus changes nothing.
    if (magico > 0) {
        r.dureza += 2 * magico;
        r.pv += 10 * magico;
    }
    return r;
}

QString QuebraCriatura(const QString &registroItem, int magico)
{
    const QString quebra = Uteis::GetTag(registroItem, QStringLiteral("QUEBRA"));
    // An item without a QUEBRA value yields no text at all, rather than a tag with empty fields.
    if (quebra.isEmpty())
        return QString();
    const TDurezaPV d = DurezaPV(Uteis::GetTag(registroItem, QStringLiteral("SIMILAR")),
                                 Uteis::GetTag(registroItem, QStringLiteral("CATEGORIA")), magico);
    // Four fields divided by "|": the QUEBRA value, hardness, points and the first letter of TIPO.
    // The sheet's form, made by QuebraFicha, carries the row id in place of the last three.
    return QStringLiteral("<QB>") + quebra + QLatin1Char('|') + QString::number(d.dureza) + QLatin1Char('|')
           + QString::number(d.pv) + QLatin1Char('|') + Uteis::GetTag(registroItem, QStringLiteral("TIPO")).left(1)
           + QStringLiteral("</QB>");
}

QString QuebraFicha(const QString &quebrar, const QString &idLinha)
{
    if (quebrar.isEmpty())
        return QString();
    return QStringLiteral("<QB>") + quebrar + QLatin1Char('|') + idLinha + QStringLiteral("</QB>");
}

int BonusArmaFornecida(const QString &registro, int bba, const std::array<int, 6> &atributos)
{
    int total = inteiroMontaTipo(Uteis::GetTag(registro, QStringLiteral("AAC")));
    // A record that mentions BBA uses the wielder's base attack, any other its own NC value. With
    // AAC 1, base attack 6 and Strength +3 as its ATR, the bonus is 10.
    total += registro.contains(QLatin1String("BBA")) ? bba : inteiroMontaTipo(Uteis::GetTag(registro, QStringLiteral("NC")));
    const int hab = IndiceHabilidade(Uteis::GetTag(registro, QStringLiteral("ATR")));
    // The negative index of a missing or unknown ATR must be ruled out before it reaches the
    // array. Constitution is left out of the bonus on purpose of this test.
    if (hab >= 0 && hab != Hab::CON)
        total += Uteis::AbilityModifier(atributos[hab]);
    return total;
}

QString CondicaoEscudo(const QString &idPer, const QString &nome)
{
    // The condition is written from the parsed number, not from the incoming text, and the name is
    // quoted by QuotedStr. An id that does not parse gives an empty string, which stands for no
    // condition.
    const auto id = Uteis::IdValido(idPer);
    if (!id)
        return QString();
    return QStringLiteral("ID_PER = ") + QString::number(*id) + QStringLiteral(" and ITEM = ") + Uteis::QuotedStr(nome);
}

QString CondicaoLinhaItem(const QString &idLinha)
{
    const auto id = Uteis::IdValido(idLinha.trimmed());
    if (!id)
        return QString();
    return QStringLiteral("ID = ") + QString::number(*id);
}

QString AvisoDesarme(const QString &ataque)
{
    return sMontaTipo("Defina a Arma com que irá fazer o Ataque de ") + ataque + QStringLiteral(" e o alvo do ataque.")
           + QLatin1Char('\r') + sMontaTipo("O alvo definirá a arma atacada em seu aplicativo.");
}

QString AvisoBroquel() { return sMontaTipo("Penalidade de -1 no Acerto por atacar com duas mãos usando Broquel"); }

QString PerguntaEscudo()
{
    return sMontaTipo("Não é possível atacar com as Duas Mãos usando Escudos maiores que um Broquel!\r"
             "Deseja considerar o Escudo como desequipado (Ação de Movimento)");
}

QString AvisoCorpoACorpo(const QString &ataque, const QString &nome)
{
    return sMontaTipo("### ATENÇÃO ###\rNormalmente não é possível ") + ataque
           + QStringLiteral(" com uma arma que não seja Corpo a Corpo, ")
           + sMontaTipo(" Exceto quando há um talento ou classe que assim permita.") + QLatin1Char('\r') + nome
           + QStringLiteral(" pode usar ") + ataque + QStringLiteral(" com essa arma?");
}

bool MontaTipo(const QString &tipo, TCamposTipo &c, IFontesTipo &fontes, IPassosTipo &passos,
               IPerguntasRolagem &perguntas)
{
    TSessao &sessao = Sessao();
    // Refused calls return before the ending object exists, so they leave the fields and vMontando
    // untouched.
    if (sessao.Crinado || !sessao.FormReady || sessao.vMontando)
        return false;
    TEstadoRolagem &e = EstadoRolagem();
    // Reset before the test for an empty kind, so that choosing nothing also drops the untrained
    // code of the last skill.
    e.codigoSemTreino = 0;
    if (tipo.isEmpty())
        return false;
    trace("CmbRolaChange");
    TMontagem m{tipo, c, fontes, passos, perguntas};
    // The ending, on every way out, an error included.
    struct TFim {
        // Normal ways out call the object directly, and the destructor covers an exception thrown
        // by a step. The executado flag keeps the ending from running twice.
        TCamposTipo &c;
        IPassosTipo &p;
        bool executado = false;
        void operator()()
        {
            if (executado)
                return;
            // Set before the work, so that an error in CmbBaseChg is not followed by a second
            // attempt from the destructor.
            executado = true;
            // Cleared ahead of CmbBaseChg, so the base step starts with the flag already down.
            Sessao().vMontando = false;
            if (c.baseVisivel)
                p.CmbBaseChg(c);
            c.aguarde = false;
            trace("CmbRolaChange_End");
        }
        ~TFim()
        {
            // A destructor must not let an exception out, least of all while another one is
            // unwinding, where the program would be terminated.
            try {
                (*this)();
            } catch (...) {
            }
        }
    } fim{c, passos};

    c.LbAcerto = QStringLiteral("D20:");
    c.LbDano = QStringLiteral("Outros:");
    e.InfAc = 0;
    e.InfDn = 0;
    c.EdtAc.clear();
    c.EdtDn.clear();
    c.EdtCD.clear();
    // Empties all rows from D100 to D2, relying on their consecutive numbers. The steps can then
    // write only the rows they need, with nothing left from the previous kind.
    for (int i = Dado::D100; i <= Dado::D2; ++i) {
        c.qd[i].clear();
        c.sd[i].clear();
    }
    e.arma.DnExtra.clear();
    e.arma.CallQuebra.clear();

    const auto executa = [&](Passo p) { return passos.Executa(p, tipo, c); };
    const TArgumentosVer verTeste{false, true, false, true, false, true, false, true};
    if (tipo.contains(QLatin1String("Teste de Sorte")))
        c.Ver(verTeste);
    if (tipo == sMontaTipo("Direção") || tipo.contains(QLatin1String("Hora "))) {
        c.Ver({false, false, false, false, false, false, false, true});
        c.semLinhasDados = true;
    }
    if (tipo == QLatin1String("Sortear um Personagem"))
        m.sortear();
    // Ends here only when the step reports that it handled the kind; otherwise the set-up goes on
    // as usual.
    if (tipo == QLatin1String("Clima Tempo") && executa(Passo::Clima))
        return fim(), true;
    if (tipo == QLatin1String("Outras Rolagens")) {
        c.Ver({false, true, false, true, true, true, false, true});
        c.qd[Dado::D20].clear();
        c.RbSim = false;
        m.rotulosAtaque();
        c.alvosOcultos = true;
    } else {
        c.qd[Dado::D20] = m.umOuDois();
    }
    if (tipo == QLatin1String("Iniciativa")) {
        c.Ver({false, true, false, true, false, false, false, true});
        if (m.org.rastreador) {
            c.todosAlvos = true;
            c.marca = MarcaTeste::Todos;
        }
    }
    if (tipo.contains(QLatin1String("Teste de"))) {
        c.Ver(verTeste);
        if (m.org.rastreador)
            c.todosAlvos = true;
    }
    if (tipo.startsWith(QLatin1String("AE_")) && m.especiais())
        return fim(), true;
    // valoresTeste may empty the d20 bonus, so it comes before armas fills it. checaDesarme needs
    // the item armas loaded, and danoExtra comes last because armas assigns DnExtra, which would
    // wipe out anything appended earlier.
    m.valoresTeste();
    m.armas();
    m.checaDesarme();
    m.controlesTeste();
    m.tipoAtaque();
    m.danoExtra();
    fim();
    return true;
}

}
