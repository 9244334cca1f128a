/*
 * Drives TDecisoesDano through whole decisions and checks what reaches the world around it.
 * Vizinhos plugs recording callbacks into the object, and Acerto fills its quadro with a hit and
 * calls Montou, which arms the countdown. A test then presses a button or ticks until the
 * countdown acts, reads the returned TFimDecisao, and closes with Fechar, where pending log lines
 * and the reply go out. When a save is needed the decision pauses, and the test feeds the outcome
 * back through RetornoMacico or RetornoSalvamento.
 */
#include "DecisoesDano.h"
#include "GradeFalsa.h"

#include "Comando.h"
#include "RegistroAtaque.h"

#include <gtest/gtest.h>

using namespace Recepcao;
namespace C = ColunaGrade;

namespace {
QString SDecisoes(const char *t) { return QString::fromUtf8(t); }

// The damage form's neighbours, recording what reached them.
struct Vizinhos {
    TGradeFalsa grade;
    QStringList alertas, respostas, logs, relatos;
    QList<TPedidoDano> testes;
    // Character id and new hit points for each store request, refused ones included.
    QList<QPair<qint64, int>> pvs;
    // setaPV holds row numbers, while fichaPV and formaPV hold the damage handed to the setter,
    // not the resulting hit points.
    QList<int> setaPV, fichaPV, formaPV;
    QStringList ativos;
    int gravaIni = 0, aturde = 0, listaAlvos = 0;
    // The answer given by both gravaPV and gravaAliado; set it to false to play a server that
    // refuses the store.
    bool servidorAceita = true;
    bool forma = false;
    TPontosVida pv;
    QString pvAliado = SDecisoes("10/18"), aliadoGravado;

    // The callbacks capture this object's address, so a Vizinhos must outlive the TDecisoesDano
    // wired to it and must not be copied or moved meanwhile.
    void liga(TDecisoesDano &d)
    {
        TVizinhosDecisao &v = d.vizinhos;
        v.grade = [this]() -> IGradeIniciativa * { return &grade; };
        v.gravaIni = [this] { ++gravaIni; return true; };
        v.setaPVRastreador = [this](int l) { setaPV << l; };
        v.listaAlvos = [this] { ++listaAlvos; };
        v.gravaPV = [this](qint64 id, int h) { pvs << qMakePair(id, h); return servidorAceita; };
        v.aturde = [this](int) { ++aturde; };
        v.alerta = [this](const QString &t) { alertas << t; };
        v.pvPersonagem = [this] { return pv; };
        // Writes back into pv, so a later pvPersonagem call sees the temporary points already
        // spent.
        v.temporarios = [this](int t) { pv.PV_TMP = t; };
        v.regenera = [] { return false; };
        v.fortitude = [] { return 5; };
        v.formaAtiva = [this] { return forma; };
        v.fichaPV = [this](int d) { fichaPV << d; };
        v.formaPV = [this](int d) { formaPV << d; };
        v.pvAliado = [this] { return pvAliado; };
        v.gravaAliado = [this](const QString &t) { aliadoGravado = t; return servidorAceita; };
        v.responder = [this](const QString &t) { respostas << t; return true; };
        v.logTurno = [this](const QString &p, const QString &t) { logs << p + SDecisoes("|") + t; };
        v.relato = [this](const TRelatoErro &r) { relatos << r.resumo + SDecisoes("|") + r.relato; return true; };
        // Joins owner, effect, benefit and rounds with a bar, the shape the expected strings in
        // the spell tests follow.
        v.ativo = [this](const QString &dono, const QString &acao, const QString &b, const QString &rods) {
            ativos << dono + SDecisoes("|") + acao + SDecisoes("|") + b + SDecisoes("|") + rods;
            return true;
        };
        // A tracker row's effect, by the row's key.
        v.efeitoLinha = [this](const TEfeitoLinha &e) {
            // Records the row's key instead of its number, so a test with two Orcs can tell which
            // one received the effect.
            ativos << SDecisoes("chave ") + grade.Cell(C::IniRow, e.linha) + SDecisoes("|") + e.magia + SDecisoes("|") +
                          e.idMagia + SDecisoes("|") + e.beneficio + SDecisoes("|") + e.rodadas;
            return true;
        };
        // Just keeps the request. No save is rolled here; the test gives the outcome itself.
        v.teste = [this](const TPedidoDano &p) { testes << p; };
    }
};

// Position 3 matches the default key of the rows made by Orc(). The damage in this text is not
// what lands: that comes from montagem.normal, so a test can hit for 8 with this same record.
const char *kCall = "|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><POS>3</POS><AC>18</AC><DN>12</DN>";

// A hit of `normal` (critical `critico`) on the tracker's "Orc" of row key 3.
TDecisoesDano Acerto(Vizinhos &v, int normal, int critico = 0, const char *orgRET = "")
{
    // Returned by value, which is fine for the callbacks because they point at v and not at d.
    TDecisoesDano d;
    v.liga(d);
    d.quadro.callDano = SDecisoes(kCall);
    // The parsed attack is a separate field, so a test that swaps callDano has to parse it again.
    d.quadro.ataque = LerAtaque(d.quadro.callDano);
    d.quadro.orgRET = SDecisoes(orgRET);
    d.quadro.perNome = SDecisoes("Lia");
    d.quadro.idPer = SDecisoes("7");
    d.quadro.montagem.normal = normal;
    d.quadro.montagem.critico = critico;
    d.quadro.montagem.ca = 15;
    d.quadro.montagem.pendente = true;
    d.quadro.montagem.layoutAcerto = true;
    d.quadro.montagem.contagem = 120;
    // Has to come after the fields above, since it takes the pending flag and the count from
    // montagem. A test that changes either one calls it again.
    d.Montou();
    return d;
}

// Adds a tracker row that matches the record by default: a creature with key 3 and no character
// id, so nothing is stored for it.
int Orc(Vizinhos &v, const char *pv = "20/20", const char *chave = "3", const char *tipo = "CRI", const char *id = "")
{
    return v.grade.Acrescenta({{C::Nome, "Orc"}, {C::PV, pv}, {C::IniRow, chave}, {C::TP, tipo}, {C::ID, id}});
}

// Ticks until the countdown decides; the number of ticks it took.
int Espera(TDecisoesDano &d, TDecisoesDano::TPasso &passo)
{
    // The limit keeps a countdown that fails to decide from hanging the run; the -1 then fails the
    // caller's comparison.
    for (int i = 1; i <= 1000; ++i)
        if ((passo = d.Tique()).decidiu)
            return i;
    return -1;
}
}

// No button is pressed. At zero the countdown does what the form's state calls for: 20 - 12 = 8
// when confirmed, 20 - (12 - 5) = 13 with a reduction typed, and 20 untouched when denied.
TEST(DecisoesDano, TheCountdownTakesTheActionTheFormShows)
{
    struct Caso {
        const char *reducao;
        bool nega;
        const char *pv;
        int logs;
    } casos[] = {
        {"", false, "8/20", 0},   // confirms 12
        {"5", false, "13/20", 1}, // reduces and lands 7, logging the reduction
        {"", true, "20/20", 1},   // an immunity clicked: denied and logged
    };
    for (const Caso &c : casos) {
        Vizinhos v;
        const int l = Orc(v);
        TDecisoesDano d = Acerto(v, 12);
        d.quadro.reducao = SDecisoes(c.reducao);
        d.quadro.nega = c.nega;
        TDecisoesDano::TPasso p;
        EXPECT_EQ(Espera(d, p), 121) << c.reducao << c.nega;
        EXPECT_EQ(p.fim, TFimDecisao::Fecha);
        EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes(c.pv)) << c.reducao << c.nega;
        EXPECT_FALSE(d.pendente);
        // Logs are counted after the close, so an entry written both by the decision and by the
        // close would show up as a second one.
        d.Fechar(QString(), QString());
        EXPECT_EQ(v.logs.size(), c.logs) << v.logs.join(SDecisoes(";")).toStdString();
        EXPECT_TRUE(v.respostas.isEmpty()) << "the master's own tracker answers nobody";
    }
}

TEST(DecisoesDano, AMissClosesAfterThirtyOneSecondsWithoutAReply)
{
    Vizinhos v;
    TDecisoesDano d = Acerto(v, 0, 0, "Ficha");
    d.quadro.montagem.pendente = false;
    d.quadro.montagem.contagem = 30;
    d.quadro.nega = true;  // a miss sets it
    // Arms the countdown again with the values of a miss, replacing the 120 set by Acerto. Thirty
    // undecided ticks and the deciding one make 31.
    d.Montou();
    TDecisoesDano::TPasso p;
    EXPECT_EQ(Espera(d, p), 31);
    EXPECT_EQ(p.fim, TFimDecisao::Fecha);
    // The origin is the character's sheet, which would normally get a reply; the denial flag is
    // what keeps it silent.
    EXPECT_FALSE(d.Fechar(SDecisoes("20/30"), QString()).recusado);
    EXPECT_TRUE(v.respostas.isEmpty());
    EXPECT_TRUE(v.fichaPV.isEmpty());
}

// Whichever button asked for the save is the one resumed by a success: 80 - 55 = 25 for confirm,
// 80 - (55 - 1) = 26 for reduce. The reduced 54 is still over the limit of 50, so both paths ask.
TEST(DecisoesDano, MassiveDamageAsksOnceAndTheSuccessResumesTheButton)
{
    for (const bool reduzir : {false, true}) {
        Vizinhos v;
        const int l = Orc(v, "80/80");
        v.grade.SetCell(C::Fort, l, SDecisoes("6"));
        TDecisoesDano d = Acerto(v, 55);
        d.quadro.testar = true;
        d.quadro.montagem.limiar = 50;
        d.quadro.reducao = reduzir ? SDecisoes("1") : QString();
        EXPECT_EQ(reduzir ? d.Reduzir() : d.Confirmar(), TFimDecisao::Aguarda);
        ASSERT_EQ(v.testes.size(), 1);
        EXPECT_EQ(v.testes[0].titulo, SDecisoes("Teste de Fortitude Dano Maciço"));
        EXPECT_EQ(v.testes[0].cd, 15);
        EXPECT_EQ(v.testes[0].bonus, 6);
        EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("80/80"));
        // The decision stays pending while the save is open, and the hit points are not touched
        // until the result returns.
        EXPECT_TRUE(d.pendente);
        EXPECT_FALSE(d.quadro.callDano.isEmpty()) << "the form stays open with the record";

        EXPECT_EQ(d.RetornoMacico(true), TFimDecisao::Fecha);
        // Resuming must skip the threshold check; the damage is still above it and would ask again
        // without end.
        EXPECT_EQ(v.testes.size(), 1) << "asked a second time";
        EXPECT_EQ(v.grade.Cell(C::PV, l), reduzir ? SDecisoes("26/80") : SDecisoes("25/80"));
    }
    // A failed save: the test form applies the death; no damage lands here and the form
    // closes without telling hit points.
    Vizinhos v;
    const int l = Orc(v, "80/80");
    TDecisoesDano d = Acerto(v, 55, 0, "Ficha");
    d.quadro.testar = true;
    d.quadro.montagem.limiar = 50;
    // The target is now the character, so the hit points and the Fortitude of 5 come from the
    // callbacks, not from the row.
    v.pv.PV_ATU = 80;
    EXPECT_EQ(d.Confirmar(), TFimDecisao::Aguarda);
    EXPECT_EQ(v.testes[0].bonus, 5) << "the character's Fortitude";
    EXPECT_EQ(d.RetornoMacico(false), TFimDecisao::Fecha);
    EXPECT_TRUE(v.fichaPV.isEmpty());
    d.Fechar(SDecisoes("80/80"), QString());
    EXPECT_TRUE(v.respostas.isEmpty());
    EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("80/80"));
}

// Two rows are named Orc and the record's position picks the second. That row goes to -5, is
// stored under id 12 and is the one passed to setaPVRastreador, while the tracker is saved once.
TEST(DecisoesDano, ATrackerCharacterIsStoredAndItsStatesApplied)
{
    Vizinhos v;
    Orc(v, "30/30", "2");
    const int l = Orc(v, "3/30", "3", "PDJ", "12");
    TDecisoesDano d = Acerto(v, 8);
    EXPECT_EQ(d.Confirmar(), TFimDecisao::Fecha);
    EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("-5/30"));
    EXPECT_EQ(v.grade.Cell(C::PV, 1), SDecisoes("30/30")) << "the other Orc";
    EXPECT_EQ(v.pvs, (QList<QPair<qint64, int>>{{12, -5}}));
    EXPECT_EQ(v.gravaIni, 1);
    EXPECT_EQ(v.setaPV, QList<int>{l});
    EXPECT_TRUE(v.alertas.isEmpty());

    // Refused by the server: said, and the form still closes.
    Vizinhos w;
    Orc(w, "3/30", "3", "PDJ", "12");
    // The store is refused, so the user gets an alert, but the decision still ends with Fecha
    // instead of leaving the form stuck.
    w.servidorAceita = false;
    TDecisoesDano e = Acerto(w, 8);
    EXPECT_EQ(e.Confirmar(), TFimDecisao::Fecha);
    ASSERT_EQ(w.alertas.size(), 1);
    EXPECT_TRUE(w.alertas[0].contains(SDecisoes("recusou")));
}

// The name matches but the key is 5 and the record says 3. No row is hit, the tracker is not
// saved, and the form closes all the same.
TEST(DecisoesDano, ARowWithoutTheTargetChangesNothing)
{
    Vizinhos v;
    Orc(v, "20/20", "5");
    TDecisoesDano d = Acerto(v, 8);
    EXPECT_EQ(d.Confirmar(), TFimDecisao::Fecha);
    EXPECT_EQ(v.grade.Cell(C::PV, 1), SDecisoes("20/20"));
    EXPECT_EQ(v.gravaIni, 0);
}

TEST(DecisoesDano, ACriticalMarkedNormalIsLoggedOnClose)
{
    Vizinhos v;
    const int l = Orc(v, "40/40");
    TDecisoesDano d = Acerto(v, 12, 30);
    // The critical of 30 is set aside and the normal 12 lands, taking 40 to 28. The log line about
    // it waits for Fechar.
    d.quadro.critica = false;
    d.Confirmar();
    EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("28/40"));
    EXPECT_TRUE(v.logs.isEmpty());
    d.Fechar(QString(), QString());
    EXPECT_EQ(v.logs, QStringList{SDecisoes("Lia|Lia negou o dano crítico.")});
}

// The active form decides which setter gets the damage and which of the two texts given to Fechar
// is sent back. The setter receives 7, the 12 less 5 temporary points, and the pool is written
// back as 0.
TEST(DecisoesDano, TheCharacterTakesItThroughItsOwnSetterAndRepliesOnClose)
{
    for (const bool forma : {false, true}) {
        Vizinhos v;
        v.forma = forma;
        v.pv.PV_ATU = 20;
        v.pv.PV_TMP = 5;
        TDecisoesDano d = Acerto(v, 12, 0, "Ficha");
        d.quadro.aturdido = true;
        EXPECT_EQ(d.Confirmar(), TFimDecisao::Fecha);
        EXPECT_EQ(forma ? v.formaPV : v.fichaPV, QList<int>{7});
        EXPECT_TRUE((forma ? v.fichaPV : v.formaPV).isEmpty());
        EXPECT_EQ(v.pv.PV_TMP, 0);
        // The stun rule is on, but 7 is not more than half of 20.
        EXPECT_EQ(v.aturde, 0);
        EXPECT_TRUE(v.respostas.isEmpty()) << "the reply waits for the close";
        d.Fechar(SDecisoes("13/30"), SDecisoes("33/40"));
        ASSERT_EQ(v.respostas.size(), 1);
        EXPECT_EQ(Canal::TComando::Ler(v.respostas[0]).Tag(SDecisoes("PV")), forma ? SDecisoes("33/40") : SDecisoes("13/30"));
    }
    // The same rule with 11 damage, more than half of 20: one stun and one alert.
    Vizinhos v;
    v.pv.PV_ATU = 20;
    TDecisoesDano d = Acerto(v, 11, 0, "Ficha");
    d.quadro.aturdido = true;
    d.Confirmar();
    EXPECT_EQ(v.aturde, 1);
    EXPECT_EQ(v.alertas.size(), 1);
}

// The prefix of tpIni separates the two kinds: Inv_ is told the damage taken, ALI_ the hit points
// left, 10 - 6 = 4. If the store is refused, an alert is raised and no reply goes out, not even on
// closing.
TEST(DecisoesDano, AnAllyRepliesAfterItsHitPointsAreStored)
{
    struct Caso {
        const char *tpIni;
        bool aceita;
        // Both are running totals, so the ally's 2 is one reply on applying plus one on closing.
        int respostasAoAplicar, respostasAoFechar;
        const char *tag;
    } casos[] = {
        {"Inv_2", true, 1, 1, "INV"},  // a summoned creature: told the damage, not on closing
        {"ALI_3", true, 1, 2, "ALI"},  // an ally: its hit points, and again on closing
        {"ALI_3", false, 0, 0, ""},    // not stored: the master is told nothing
    };
    for (const Caso &c : casos) {
        Vizinhos v;
        v.servidorAceita = c.aceita;
        TDecisoesDano d = Acerto(v, 6, 0, "Aliados");
        d.quadro.tpIni = SDecisoes(c.tpIni);
        d.Confirmar();
        ASSERT_EQ(v.respostas.size(), c.respostasAoAplicar) << c.tpIni;
        if (c.respostasAoAplicar) {
            const Canal::TComando r = Canal::TComando::Ler(v.respostas[0]);
            EXPECT_TRUE(r.TemTag(SDecisoes(c.tag)));
            if (QLatin1String(c.tag) == QLatin1String("INV"))
                EXPECT_EQ(r.Tag(SDecisoes("DN")), SDecisoes("6"));
            else
                EXPECT_EQ(r.Tag(SDecisoes("PV")), SDecisoes("4/18"));
        }
        d.Fechar(QString(), QString());
        EXPECT_EQ(v.respostas.size(), c.respostasAoFechar) << c.tpIni;
        EXPECT_EQ(v.alertas.isEmpty(), c.aceita);
    }
}

TEST(DecisoesDano, DenyingAndForcingWithAWrongResultReportOnce)
{
    Vizinhos v;
    const int l = Orc(v);
    TDecisoesDano d = Acerto(v, 12);
    // The box that says the result is wrong; with it set, a denial also sends a report holding the
    // record and the CA.
    d.quadro.erroNega = true;
    EXPECT_EQ(d.Negar(), TFimDecisao::Fecha);
    EXPECT_EQ(v.relatos, QStringList{SDecisoes("Negado o Dano|Call:") + SDecisoes(kCall) + SDecisoes(" CA:15")});
    EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("20/20"));
    EXPECT_EQ(v.logs, QStringList{SDecisoes("Lia|Orc Negou o Ataque ou o Dano Recebido (12)")});

    Vizinhos w;
    TDecisoesDano f = Acerto(w, 0);
    // A record that misses, 9 against a CA of 15. The attack is parsed again so that both fields
    // agree.
    f.quadro.callDano = SDecisoes("|MST|ATQ|<ALV>Orc</ALV><AC>9</AC><DN>7</DN>");
    f.quadro.ataque = LerAtaque(f.quadro.callDano);
    f.quadro.erroForca = true;
    // Forcing does not close the form. It rewrites the record so that it hits and asks for a
    // rebuild from it, while the report still carries the original AC of 9.
    EXPECT_EQ(f.Forcar(), TFimDecisao::Reconstroi);
    EXPECT_EQ(Registro::Ler(f.quadro.callDano).ataque, 25);
    ASSERT_EQ(w.relatos.size(), 1);
    EXPECT_TRUE(w.relatos[0].startsWith(SDecisoes("Forçado o Acerto|Call:|MST|ATQ|<ALV>Orc</ALV><AC>9</AC>")));
    EXPECT_EQ(f.log, SDecisoes("Orc Agiu de boa fé e Aceitou o Ataque ou o Dano Recebido (7)"));

    // From the tracker's own test nothing goes to the log; unchecked, nothing is reported.
    Vizinhos x;
    TDecisoesDano g = Acerto(x, 12);
    // Marks the call as coming from the tracker's own test, which keeps the denial out of the log.
    g.quadro.chamadorIni = true;
    g.Negar();
    EXPECT_TRUE(x.relatos.isEmpty());
    EXPECT_TRUE(x.logs.isEmpty());
}

TEST(DecisoesDano, TheCloseIsRefusedWhileADecisionIsPending)
{
    Vizinhos v;
    Orc(v);
    TDecisoesDano d = Acerto(v, 12, 0, "Ficha");
    for (int i = 0; i < 50; ++i)
        d.Tique();
    // The count has dropped to 70 by now. The refused close restarts it at 120 and sends no reply,
    // so the decision has its full time again.
    const TFechamento f = d.Fechar(SDecisoes("20/30"), QString());
    EXPECT_TRUE(f.recusado);
    EXPECT_EQ(d.contagem.Valor(), 120);
    EXPECT_TRUE(d.contagem.Ativa());
    EXPECT_TRUE(v.respostas.isEmpty());
    // Reducing with nothing typed raises an alert and leaves the decision open with its count
    // unchanged.
    d.Reduzir();  // nothing typed
    EXPECT_EQ(v.alertas, QStringList{SDecisoes("Defina o valor da redução")});
    EXPECT_EQ(d.contagem.Valor(), 120);
    EXPECT_TRUE(d.pendente);
}

// The origin picks the owner of the effect: PDJ_ with the character's id, the ally's tpIni, or the
// row with key 3 in the tracker.
TEST(DecisoesDano, TheSpellEffectIsStoredOnceForItsOwner)
{
    struct Caso {
        const char *orgRET;
        const char *efeito;
    } casos[] = {{"Ficha", "PDJ_7|Magia: Lentidão|<DES>-2|5"},
                 {"Aliados", "ALI_3|Magia: Lentidão|<DES>-2|5"},
                 {"", "chave 3|Lentidão|412|<DES>-2|5"}};
    for (const Caso &c : casos) {
        Vizinhos v;
        Orc(v, "20/20", "2");
        Orc(v, "20/20", "3");
        TDecisoesDano d = Acerto(v, 0, 0, c.orgRET);
        d.quadro.tpIni = SDecisoes("ALI_3");
        d.quadro.ataque.nm = SDecisoes("Lentidão");
        d.quadro.ataque.eft = SDecisoes("Anula");
        d.quadro.idMagia = SDecisoes("412");
        d.quadro.fracasso = SDecisoes("<DES>-2");
        d.quadro.rodadas = SDecisoes("5");
        EXPECT_TRUE(d.RetornoSalvamento(1).contains(SDecisoes("Fracasso no Teste")));
        // A repeated result and the ticks after it must not store the effect again; the expected
        // list holds a single entry.
        d.RetornoSalvamento(1);
        for (int i = 0; i < 5; ++i)
            d.Tique();
        EXPECT_EQ(v.ativos, QStringList{SDecisoes(c.efeito)}) << c.orgRET;
    }
    // A condition with its own rounds keeps them over the spell's (an instantaneous burst
    // stuns for one round).
    Vizinhos v;
    Orc(v, "20/20", "3");
    TDecisoesDano d = Acerto(v, 0, 0, "");
    d.quadro.ataque.nm = SDecisoes("Explosão Sonora");
    d.quadro.ataque.eft = SDecisoes("Parcial");
    // This benefit carries its own duration of 1, which wins over the rodadas of 0 set below. The
    // empty part in the expected string is the spell id, left unset here.
    d.quadro.fracasso = SDecisoes("<BC>|<STS>130|<ALV>1|<DUR>1|");
    d.quadro.rodadas = SDecisoes("0");
    d.RetornoSalvamento(1);
    EXPECT_EQ(v.ativos, QStringList{SDecisoes("chave 3|Explosão Sonora||<BC>|<STS>130|<ALV>1|<DUR>1||1")});
    // The next object reports to the same Vizinhos, so the entry recorded above has to go first.
    v.ativos.clear();
    TDecisoesDano salvo = Acerto(v, 0, 0, "");
    salvo.quadro.ataque.eft = SDecisoes("Parcial");
    salvo.quadro.fracasso = d.quadro.fracasso;
    // A passed save takes this benefit instead of the stun, and a lone dot stores nothing.
    salvo.quadro.beneficios = SDecisoes(".");
    EXPECT_TRUE(salvo.RetornoSalvamento(2).contains(SDecisoes("Sucesso no Teste")));
    EXPECT_TRUE(v.ativos.isEmpty()) << "a passed save: no stun";
}

// Damage falls on 3 units of a band of 10 with 60 hit points, 6 per unit. A unit can lose no more
// than its 6, so 8 damage counts as 6, and 3 x 6 = 18 leaves 42 hit points and 7 units.
TEST(DecisoesDano, AWarbandSpreadsTheDamageAndLogsWithoutAName)
{
    Vizinhos v;
    const int l = v.grade.Acrescenta(
        {{C::Nome, "10~Orcs"}, {C::Desconhecido, "10~Orcs"}, {C::PV, "60/60"}, {C::PVO, "60"}, {C::Bando, "10"}});
    TDecisoesDano d = Acerto(v, 8);
    // The record names a plain Orc, so the target has to be changed to the band's row name.
    d.quadro.ataque.alv = SDecisoes("10~Orcs");
    d.quadro.bando.ativo = true;
    d.quadro.bando.unidades = 3;
    d.quadro.aturdido = true;
    EXPECT_EQ(d.Confirmar(), TFimDecisao::Fecha);
    EXPECT_EQ(v.grade.Cell(C::PV, l), SDecisoes("42/60"));
    EXPECT_EQ(v.grade.Cell(C::Nome, l), SDecisoes("7~Orcs"));
    // The row's name carries the number of units and has just changed from 10 to 7, so the target
    // list is refreshed as well.
    EXPECT_EQ(v.listaAlvos, 1);
    EXPECT_EQ(v.gravaIni, 1);
    EXPECT_EQ(v.aturde, 0) << "no stun for a band";
    // The part before the first bar is empty because the line is logged without a character's
    // name, and the text gives the band's name without its count.
    EXPECT_EQ(v.logs, QStringList{SDecisoes("|Ataque em 3 unidades do Bando Orcs\rCausando 18 de dano total ao Bando.")});
}
