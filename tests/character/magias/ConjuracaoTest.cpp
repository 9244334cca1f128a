// Casting on a fixture wizard with recording ports: the checks' order and the steps their
// answers resume, what a cast spends (once), concentration, the DC roll and the counters.
#include "Conjuracao.h"

#include <QMap>
#include <gtest/gtest.h>
#include <tuple>

namespace conjuracao_teste {
namespace {

// Records what a cast asks of its ports. The ports that can fail answer success by default, so a
// test only has to arrange the failure it wants. The lists are not cleared between calls to
// Conjura, which is why the tests make a fresh recorder for each call: one that was reused would
// mix the questions and writes of two steps.
struct TPortasGravadas : Magias::IPortasConjuracao {
    // Fed by alerts, errors, questions, logs, master notices, item writes, opened tests and
    // deliveries. Writes of points, uses, counters and prepared lists, the reading of charges and
    // the unmarking of targets leave no entry here, so their place in the order can't be checked
    // through this list.
    QStringList eventos; // everything in the order it happened
    QList<int> perguntas;
    QStringList textosPerguntas;
    QStringList logs, avisos, alertas, erros;
    QList<std::tuple<qint64, QString, double>> itens;
    // What LeCargas answers, whatever id it is asked for. Empty unless a test sets it, and it has
    // to be set again on the recorder of the resumed call.
    std::optional<Magias::TCargasItem> cargas;
    bool recusaItem = false;
    // A value that no tested cast writes, so "nothing was written" can be told from a real write
    // of 0, which is what spending more points than remain produces.
    int pontos = -99;
    QMap<QString, int> usos;
    QString contadores;
    QList<Magias::TPreparada> preparadas;
    bool gravouPreparadas = false;
    // Each opened test as its title, its DC and its bonus, in the order of AbreTeste's parameters.
    QList<std::tuple<QString, int, std::optional<int>>> testes;
    QStringList entregues;
    int entregas = 0, desmarcados = 0;
    bool rolaRM = false;

    void Alerta(const QString &t) override { alertas << t; eventos << "alerta"; }
    void Erro(const QString &t) override { erros << t; eventos << "erro"; }
    void Pergunta(int n, const QString &t) override
    {
        perguntas << n;
        textosPerguntas << t;
        eventos << QString("P%1").arg(n);
    }
    void Log(const QString &t) override { logs << t; eventos << "log"; }
    bool AvisaMestre(const QString &t) override { avisos << t; eventos << "mestre"; return true; }
    // A refusal returns before anything is recorded, so itens holds only the writes that were
    // accepted.
    bool GravaItem(qint64 id, const QString &col, double v) override
    {
        if (recusaItem)
            return false;
        itens << std::make_tuple(id, col, v);
        eventos << "item";
        return true;
    }
    std::optional<Magias::TCargasItem> LeCargas(qint64) override { return cargas; }
    bool GravaPontos(int p) override { pontos = p; return true; }
    bool GravaUsos(const QString &k, int u) override { usos[k] = u; return true; }
    // Keeps class and counts in one string, such as "8=0|0|0|1|0|0|0|0|0|0|", so that a single
    // comparison checks both. An empty string means the counters were never written.
    bool GravaContadores(qint64 c, const QString &t) override { contadores = QString("%1=%2").arg(c).arg(t); return true; }
    bool GravaPreparadas(const QList<Magias::TPreparada> &l) override { preparadas = l; gravouPreparadas = true; return true; }
    void AbreTeste(const QString &n, int cd, std::optional<int> b) override { testes << std::make_tuple(n, cd, b); eventos << "teste"; }
    void Entrega(const QStringList &a, bool rm) override { entregues = a; rolaRM = rm; ++entregas; eventos << "entrega"; }
    void Desmarcar() override { ++desmarcados; }
};

// A prepared wizard casting Bola de Fogo (circle 3) with slots left.
Magias::TPedidoConjuracao magoConj()
{
    // The baseline passes every check. The tests break one thing at a time from here, so a change
    // to these values shifts the numbers they expect.
    Magias::TPedidoConjuracao p;
    p.idMagia = 45;
    p.nome = "Bola de Fogo";
    p.conjurador = "Aria";
    p.circulo = 3;
    p.circuloMax = 5;
    p.idClasse = 8;
    p.fonte = Magias::TFonteConjuracao::Classe;
    p.arcano = true;
    // Indexed by circle, starting at circle 0: circle 2 allows 3 casts, circle 3 allows 3 and
    // circle 4 allows 2. The limit tests fill conjuradas up to these numbers.
    p.diarias = {4, 4, 3, 3, 2, 1, 0, 0, 0, 0};
    // The same four values as the text form "45[2][8][5]": the spell's id comes first and the
    // prepared count second. The count agrees with edtPrep below, and both go down with a cast.
    p.preparadas = {{45, 2, 8, 5}};
    p.edtPrep = "2";
    p.testeRM = "Sempre";
    p.cd = 15;
    p.nomeItem = [](qint64 i) { return QString("Item %1").arg(i); };
    // Item 5 is worth 1000 and every other item 5000. The feat cases rely on item 5 being cheap
    // enough to be waived.
    p.valorItem = [](qint64 i) { return i == 5 ? 1000 : 5000; };
    return p;
}

TEST(Conjuracao, PreparedAndSpontaneousCastersCastWithoutAQuestion)
{
    // The spontaneous pass empties the prepared list as well, so it is naoPrepara alone that keeps
    // question 105 from being asked.
    for (bool espontaneo : {false, true}) {
        SCOPED_TRACE(espontaneo);
        auto p = magoConj();
        if (espontaneo) {
            p.naoPrepara = true;
            p.preparadas.clear();
            p.edtPrep.clear();
        }
        Magias::TEstadoConjuracao e;
        TPortasGravadas io;
        const auto r = Magias::Conjura(p, e, 0, io);
        EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Concluida);
        EXPECT_TRUE(io.perguntas.isEmpty());
        EXPECT_EQ(io.logs, QStringList{"Conjurou Bola de Fogo"});
        EXPECT_TRUE(io.avisos.isEmpty());
        EXPECT_EQ(io.entregas, 1);
        // Class 8, then one count per circle, each closed by a bar. The fourth number is circle 3,
        // raised from 0 to 1 by this cast.
        EXPECT_EQ(io.contadores, "8=0|0|0|1|0|0|0|0|0|0|");
        // The prepared caster's box goes from 2 to 1. The spontaneous caster's box was empty and
        // stays empty instead of turning into a negative number.
        EXPECT_EQ(r.edtPrep, espontaneo ? "" : "1");
    }
}

// Every check failing at once: each answer resumes past the checks already answered,
// which then log and tell the master; the order is limit, preparation, components, focus.
TEST(Conjuracao, ChecksAskInTheirOrderAndAnswersResume)
{
    // Four faults at once: 3 of 3 casts used in circle 3, an empty prepared list, and an inventory
    // without item 5 or item 9. The waiver is off, since item 5 is worth only 1000 and would
    // otherwise not be missed.
    auto p = magoConj();
    p.conjuradas[3] = 3;
    p.preparadas.clear();
    p.material = "5[1]";
    p.foco = "9[1]";
    p.dispensaComponente = false;
    Magias::TEstadoConjuracao e;
    // Each row enters at the step that follows the question of the row before: question 100
    // resumes at 2, question 105 at 3 and question 110 at 4. The question a row expects is
    // therefore the first check not yet answered.
    const struct {
        int parte;
        int pergunta;
        int avisos;
        const char *texto;
    } casos[] = {
        {0, 100, 0, "Seu limite diário para magias de 3º círculo acabou, Deseja prosseguir?"},
        {2, 105, 0, "A magia Bola de Fogo não está na lista de magias preparadas, Deseja prosseguir?"},
        {3, 110, 0, "Faltam os Componentes materiais para conjurar a magia (Item 5), Deseja prosseguir?"},
        {4, 115, 0, "Falta o Foco Material para conjurar a magia (Item 9), Deseja prosseguir?"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.parte);
        TPortasGravadas io;
        const auto r = Magias::Conjura(p, e, c.parte, io);
        EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Pergunta);
        EXPECT_EQ(io.perguntas, QList<int>{c.pergunta});
        EXPECT_EQ(io.textosPerguntas, QStringList{QString::fromUtf8(c.texto)});
        // A call that ends on a question logs and tells nothing: the overrides are logged
        // once, by the call that goes on.
        EXPECT_EQ(io.avisos.size(), c.avisos);
        EXPECT_TRUE(io.logs.isEmpty());
        EXPECT_EQ(io.entregas, 0);
    }
    // The caller turns an accepted question into the step to pass to Conjura. These four are the
    // questions that the table above doesn't reach; a number that is no question gives 0, the step
    // a new cast starts from.
    EXPECT_EQ(Magias::PassoDaPergunta(95), 1);
    EXPECT_EQ(Magias::PassoDaPergunta(120), 6);
    EXPECT_EQ(Magias::PassoDaPergunta(125), 7);
    EXPECT_EQ(Magias::PassoDaPergunta(130), 8);
    EXPECT_EQ(Magias::PassoDaPergunta(96), 0); // an answer code is no question
    TPortasGravadas io;
    // Step 5 lies past the four answered checks, so this is the call that goes through. The
    // override lines take the place of the ordinary "Conjurou Bola de Fogo" line, and the circle's
    // count still rises, from 3 to 4 over a limit of 3.
    const auto r = Magias::Conjura(p, e, 5, io);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Concluida);
    EXPECT_EQ(io.logs, (QStringList{"#ATENÇÃO# Conjurou Bola de Fogo além do limite diário",
                                    "#ATENÇÃO# Conjurou Bola de Fogo sem ter preparado",
                                    "#ATENÇÃO# Magia Bola de Fogo Conjurada sem os componentes materiais",
                                    "#ATENÇÃO# Magia Bola de Fogo Conjurada sem o Foco material"}));
    EXPECT_EQ(io.avisos.size(), 4);
    EXPECT_EQ(io.avisos.value(0), "#Atenção# Magia Bola de Fogo Conjurada por Aria além do limite diário");
    EXPECT_EQ(r.conjuradas[3], 4);
}

// Outside a campaign there is no master to tell: the overrides are logged and the cast goes
// on, even when the notice would have failed.
TEST(Conjuracao, WithoutACampaignTheOverridesTellNoMasterAndTheCastGoesOn)
{
    // Records the notice before failing it. An empty avisos then proves that the port was not
    // called at all, not merely that its failure was ignored.
    struct TPortasSemMestre : TPortasGravadas {
        bool AvisaMestre(const QString &t) override
        {
            avisos << t;
            return false;
        }
    };
    auto p = magoConj();
    p.circulo = 2;
    p.conjuradas[2] = 3;
    p.campanha = false;
    Magias::TEstadoConjuracao e;
    TPortasSemMestre io;
    // Step 2 is the answer to question 100: circle 2 has used 3 of its 3 casts. The override is
    // logged and the count becomes 4, while the port that would have failed is left alone.
    const auto r = Magias::Conjura(p, e, 2, io);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Concluida);
    EXPECT_TRUE(io.avisos.isEmpty());
    EXPECT_TRUE(io.erros.isEmpty()) << io.erros.join(" | ").toStdString();
    EXPECT_EQ(io.logs.size(), 1) << "the override is still logged";
    EXPECT_EQ(r.conjuradas[2], 4);

    // In a campaign the same failed notice still stops the cast.
    p.campanha = true;
    TPortasSemMestre na;
    // The request still has 3 casts used, because the new count came back in the result and was
    // not copied into it. The only difference from the cast above is the campanha flag.
    EXPECT_EQ(Magias::Conjura(p, e, 2, na).saida, Magias::TSaidaConjuracao::Recusada);
}

TEST(Conjuracao, DailyLimitAsksAPlayerNeverTheMasterAndCountsInTheRaisedColumn)
{
    // Three rules of the daily limit: a player over it is asked, the master is not, and metamagic
    // moves both the limit and the count to the raised circle.
    auto p = magoConj();
    p.circulo = 2;
    p.conjuradas[2] = 3;
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    Magias::Conjura(p, e, 0, io);
    EXPECT_EQ(io.perguntas, QList<int>{100});
    TPortasGravadas sim;
    auto r = Magias::Conjura(p, e, 2, sim);
    EXPECT_EQ(sim.avisos.size(), 1);
    EXPECT_EQ(r.conjuradas[2], 4);

    // The same full circle as above. The master gets no question and no notice, and not even the
    // ordinary cast line is logged.
    p.mestre = true;
    TPortasGravadas mestre;
    r = Magias::Conjura(p, e, 0, mestre);
    EXPECT_TRUE(mestre.perguntas.isEmpty());
    EXPECT_TRUE(mestre.logs.isEmpty());
    EXPECT_TRUE(mestre.avisos.isEmpty());
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Concluida);

    // Metamagic +1 from circle 3: the limit and the count are both column 4.
    p = magoConj();
    p.aumentoMeta = 1;
    p.conjuradas[4] = 2; // 2 of 2 used
    TPortasGravadas meta;
    Magias::TEstadoConjuracao e2;
    // Circle 3 raised by 1 is checked against column 4, where 2 of 2 are used. Column 3 still has
    // all its casts free, so a check on the spell's own circle would have let this pass without a
    // question.
    Magias::Conjura(p, e2, 0, meta);
    EXPECT_EQ(meta.perguntas, QList<int>{100});
    p.conjuradas[4] = 0;
    TPortasGravadas meta2;
    r = Magias::Conjura(p, e2, 0, meta2);
    EXPECT_EQ(r.conjuradas[3], 0);
    EXPECT_EQ(r.conjuradas[4], 1);
    // Above the highest circle: an alert, nothing counted.
    p.circuloMax = 3;
    TPortasGravadas alto;
    // The raised circle is 3 + 1 = 4, above the highest circle of 3 set just before. This is a
    // refusal and not a question, so there is no step that resumes it, and it comes before the
    // counters are written.
    r = Magias::Conjura(p, e2, 0, alto);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Recusada);
    EXPECT_EQ(alto.alertas.size(), 1);
    EXPECT_TRUE(alto.contadores.isEmpty());
}

TEST(Conjuracao, PowerPointsRefusedAboveTheLevelAskedWhenShortAndSpent)
{
    // Choosing more points than the manifester level is refused outright, while choosing more than
    // remain is only asked about. The first case has 20 points left, so its refusal of 7 points
    // comes from level 5 alone.
    auto p = magoConj();
    p.poder = true;
    p.nivelManifestador = 5;
    p.pontosEscolhidos = 7;
    p.pontosRestantes = 20;
    Magias::TEstadoConjuracao e;
    TPortasGravadas alto;
    EXPECT_EQ(Magias::Conjura(p, e, 0, alto).saida, Magias::TSaidaConjuracao::Recusada);
    EXPECT_EQ(alto.alertas.size(), 1);
    EXPECT_EQ(alto.pontos, -99);

    p.pontosEscolhidos = 5;
    p.pontosRestantes = 3;
    TPortasGravadas curto;
    Magias::Conjura(p, e, 0, curto);
    EXPECT_EQ(curto.perguntas, QList<int>{95});
    TPortasGravadas sim;
    // Step 1 is where question 95 resumes. Spending 5 points out of 3 would leave -2, but 0 is
    // written: the reserve stops at zero. The override line replaces the ordinary "Manifestou"
    // line.
    EXPECT_EQ(Magias::Conjura(p, e, 1, sim).saida, Magias::TSaidaConjuracao::Concluida);
    EXPECT_EQ(sim.logs, QStringList{"#ATENÇÃO# manifestou Bola de Fogo sem Pontos de Poder Suficientes"});
    EXPECT_EQ(sim.pontos, 0);

    p.pontosRestantes = 9;
    TPortasGravadas ok;
    Magias::Conjura(p, e, 0, ok);
    EXPECT_EQ(ok.logs, QStringList{"Manifestou Bola de Fogo"});
    // 9 remaining less the 5 chosen leaves 4. The port receives the new total, not the amount
    // spent.
    EXPECT_EQ(ok.pontos, 4);
}

TEST(Conjuracao, ComponentEntriesAndTheirQuantities)
{
    // The word "ou" between entries means that any one of them will do, while a comma means that
    // all are needed. The flag covers the whole text, not a single entry.
    auto k = Magias::LeComponentes("5[1] ou 9[1]");
    EXPECT_TRUE(k.alternativas);
    EXPECT_EQ(k.entradas, (QList<Magias::TEntradaComponente>{{5, 1}, {9, 1}}));
    k = Magias::LeComponentes("5[1],12[25]");
    EXPECT_FALSE(k.alternativas);
    EXPECT_EQ(k.entradas, (QList<Magias::TEntradaComponente>{{5, 1}, {12, 25}}));
    // No id, or an id that is no number: dropped; an unreadable quantity counts 1.
    k = Magias::LeComponentes("[2],x[1],7[a]");
    EXPECT_EQ(k.entradas, (QList<Magias::TEntradaComponente>{{7, 1}}));
    // A fraction is kept (a point: the comma parts the entries); nothing above 0 counts 1.
    k = Magias::LeComponentes("7[0.5],8[1.5],9[0]");
    EXPECT_EQ(k.entradas, (QList<Magias::TEntradaComponente>{{7, 0.5}, {8, 1.5}, {9, 1}}));
}

TEST(Conjuracao, ComponentsCheckedAndSpentFromOneRow)
{
    // An inventory row is its own id, the item's id and the quantity held. An expected write names
    // the row and not the item, and carries what is left: {70, 9, 3} less one gives {70, "ATUAL",
    // 2}.
    const struct {
        const char *material;
        QList<Magias::TLinhaInventario> inventario;
        bool dispensa;
        int pergunta; // 0 for none
        QList<std::tuple<qint64, QString, double>> gravados;
    } casos[] = {
        // Alternatives with only item 9: no question, only item 9 spent.
        {"5[1] ou 9[1]", {{70, 9, 3}}, false, 0, {{70, "ATUAL", 2}}},
        // Both needed, only item 9: asked; item 9 still spent after "Sim".
        {"5[1],9[1]", {{70, 9, 3}}, false, 110, {{70, "ATUAL", 2}}},
        // Two stacks of item 9: only the first.
        {"9[1]", {{70, 9, 3}, {71, 9, 3}}, false, 0, {{70, "ATUAL", 2}}},
        // The whole stack: 0, never below.
        {"9[3]", {{70, 9, 3}}, false, 0, {{70, "ATUAL", 0}}},
        // Feat 235: a component worth 1000 is there; still spent when held.
        {"5[1]", {}, true, 0, {}},
        {"5[1]", {{72, 5, 1}}, true, 0, {{72, "ATUAL", 0}}},
        // Too few in the only row: asked, nothing spent.
        {"9[4]", {{70, 9, 3}}, false, 110, {}},
        // Fractions: half a flask leaves what remains of the stack, fraction included.
        {"9[0.5]", {{70, 9, 2.5}}, false, 0, {{70, "ATUAL", 2}}},
        {"9[1]", {{70, 9, 1.5}}, false, 0, {{70, "ATUAL", 0.5}}},
        {"9[0.25]", {{70, 9, 0.5}}, false, 0, {{70, "ATUAL", 0.25}}},
        {"9[1]", {{70, 9, 0.5}}, false, 110, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.material);
        auto p = magoConj();
        p.material = c.material;
        p.inventario = c.inventario;
        p.dispensaComponente = c.dispensa;
        Magias::TEstadoConjuracao e;
        TPortasGravadas io;
        Magias::Conjura(p, e, 0, io);
        // An empty list expected here matters as much as a question: the alternatives and the
        // waived component must go through without asking.
        EXPECT_EQ(io.perguntas, c.pergunta ? QList<int>{c.pergunta} : QList<int>{});
        if (c.pergunta) {
            // The call that asks spends nothing, even for the components that are held. They are
            // written only by the call that resumes, so a player who declines loses none of them.
            EXPECT_TRUE(io.itens.isEmpty());
            TPortasGravadas sim;
            Magias::Conjura(p, e, Magias::PassoDaPergunta(c.pergunta), sim);
            EXPECT_EQ(sim.itens, c.gravados);
        } else {
            EXPECT_EQ(io.itens, c.gravados);
        }
    }
    // A divine caster spends no material components.
    auto p = magoConj();
    // The inventory is empty, so an arcane caster would get question 110 here. With arcano off,
    // the material text is neither checked nor spent.
    p.arcano = false;
    p.material = "9[1]";
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    Magias::Conjura(p, e, 0, io);
    EXPECT_TRUE(io.itens.isEmpty());
    EXPECT_TRUE(io.perguntas.isEmpty());
}

TEST(Conjuracao, ARefusedItemWriteStopsTheCastWithTheError)
{
    // The item is written before the delivery and the counters. When that write fails the cast
    // ends there, with one error and with neither the effect delivered nor the slot counted.
    auto p = magoConj();
    p.material = "9[1]";
    p.inventario = {{70, 9, 3}};
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    io.recusaItem = true;
    const auto r = Magias::Conjura(p, e, 0, io);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Recusada);
    EXPECT_EQ(io.erros.size(), 1);
    EXPECT_EQ(io.entregas, 0);
    EXPECT_TRUE(io.contadores.isEmpty());
}

TEST(Conjuracao, SpellLikeDailyUsesAndItemCharges)
{
    // Two sources that bypass the class slots: daily uses, kept per ability, and charges, kept on
    // an item's own row.
    auto p = magoConj();
    p.fonte = Magias::TFonteConjuracao::Similares;
    p.similaresDaFicha = true;
    p.indiceSimilar = 0;
    p.similares = {{"RAC_3", 45, "3/dia", 0}};
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    Magias::Conjura(p, e, 0, io);
    EXPECT_EQ(io.perguntas, QList<int>{125});
    EXPECT_TRUE(io.usos.isEmpty());
    TPortasGravadas sim;
    auto r = Magias::Conjura(p, e, 7, sim);
    // The key joins the ability's origin and the spell's id: "RAC_3" and 45. The count goes from 0
    // to -1, so an allowed overuse stays visible here, unlike the power points, which stop at 0.
    EXPECT_EQ(sim.usos.value("RAC_3_45"), -1);
    EXPECT_EQ(r.similares[0].restantes, -1);
    // Spell-like uses are not counted in the class's slots.
    EXPECT_TRUE(sim.contadores.isEmpty());

    // An item's ability costing 2 charges with 1 left.
    p.similares = {{"ITM_812", 45, "2", 0}};
    TPortasGravadas item;
    item.cargas = Magias::TCargasItem{90, 1};
    Magias::TEstadoConjuracao e2;
    Magias::Conjura(p, e2, 0, item);
    EXPECT_EQ(item.perguntas, QList<int>{120});
    TPortasGravadas sim2;
    sim2.cargas = item.cargas;
    Magias::Conjura(p, e2, 6, sim2);
    // The row written is 90, the one LeCargas gave, and not the 812 in the ability's origin. One
    // charge less a cost of 2 gives -1, again without stopping at 0.
    EXPECT_EQ(sim2.itens, (QList<std::tuple<qint64, QString, double>>{{90, "CARGAS", -1}}));
    EXPECT_EQ(sim2.avisos.value(0),
              "#Atenção# Habilidades Similares à Magia Bola de Fogo Conjurada por Aria sem Cargas Suficientes");
}

TEST(Conjuracao, SpellResistanceRollByHouseRuleTargetsAndWarBands)
{
    // "Verifica" rolls only when a marked target has resistance, "Sempre" rolls whatever the
    // targets have. A spell that allows no resistance, or a war band present, turns the roll off
    // even so.
    const struct {
        const char *testeRM;
        QStringList marcados;
        bool bando;
        const char *rmMagia;
        bool rola;
    } casos[] = {
        {"Verifica", {"Orc"}, false, "Sim", false},
        {"Verifica", {"Orc", "Ogro"}, false, "Sim", true},
        {"Sempre", {"Orc"}, false, "Sim", true},
        {"Sempre", {"Orc"}, false, "Não", false},
        {"Sempre", {"Ogro"}, true, "Sim", false},
    };
    for (const auto &c : casos) {
        auto p = magoConj();
        p.painelAlvos = true;
        p.testeRM = c.testeRM;
        p.marcados = c.marcados;
        p.bandoPresente = c.bando;
        p.rmMagia = c.rmMagia;
        // Only Ogro has resistance. In the second row Orc's 0 and Ogro's 15 stand together, so one
        // resistant target among several is enough for the roll.
        p.rmAlvo = [](const QString &n) { return n == "Ogro" ? 15 : 0; };
        Magias::TEstadoConjuracao e;
        TPortasGravadas io;
        const auto r = Magias::Conjura(p, e, 0, io);
        EXPECT_EQ(r.rolaRM, c.rola) << c.testeRM << " " << c.marcados.join(',').toStdString();
        EXPECT_EQ(io.rolaRM, c.rola);
    }
    // The panel shown and nothing marked: an alert, nothing counted.
    auto p = magoConj();
    p.painelAlvos = true;
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    EXPECT_EQ(Magias::Conjura(p, e, 0, io).saida, Magias::TSaidaConjuracao::Recusada);
    EXPECT_EQ(io.alertas, QStringList{"Defina o(s) alvo(s) da magia, clicando no Grid"});
    EXPECT_TRUE(io.contadores.isEmpty());
}

TEST(Conjuracao, ConcentrationTestByActionAndItsFailure)
{
    // Actions 51 and 129 open the test at once, with DC 18 and 23. Action 136 asks question 130
    // first, and the answer picks the test: step 8 gives 18 and step 9 gives 13. All of them are
    // for a circle 3 spell.
    const struct {
        const char *acao;
        int parte;
        int cd; // 0: question 130 asked
    } casos[] = {{"51", 0, 18}, {"129", 0, 23}, {"136", 0, 0}, {"136", 8, 18}, {"136", 9, 13}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + "/" + std::to_string(c.parte));
        auto p = magoConj();
        p.acaoAtual = c.acao;
        p.testeAberto = true;
        p.concentracao = 9;
        Magias::TEstadoConjuracao e;
        TPortasGravadas io;
        const auto r = Magias::Conjura(p, e, c.parte, io);
        // No test was opened for this row, so the checks on testes below must be skipped.
        if (!c.cd) {
            EXPECT_EQ(io.perguntas, QList<int>{130});
            continue;
        }
        EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Teste);
        // ASSERT and not EXPECT, since the next lines index the list and would read past its end
        // if it were empty.
        ASSERT_EQ(io.testes.size(), 1);
        EXPECT_EQ(std::get<0>(io.testes[0]), "Teste de Concentração");
        EXPECT_EQ(std::get<1>(io.testes[0]), c.cd);
        EXPECT_EQ(std::get<2>(io.testes[0]), 9);
        EXPECT_EQ(io.entregas, 0);
    }
    // The dialog resumes with the test failed: the error, the slot spent, nothing delivered.
    auto p = magoConj();
    p.acaoAtual = "51";
    p.testeAberto = true;
    p.painelAlvos = true;
    p.marcados = {"Orc"};
    Magias::TEstadoConjuracao e;
    TPortasGravadas io;
    Magias::Conjura(p, e, 0, io);
    // Stands in for the dialog's answer. The state object still remembers the opened test, so the
    // next call with step 0 carries on from it; a fresh state would start the cast over and open
    // the test again.
    e.resultadoTeste = false;
    TPortasGravadas volta;
    const auto r = Magias::Conjura(p, e, 0, volta);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Falhou);
    EXPECT_EQ(volta.erros, QStringList{"A Conjuração Falhou, e Você perdeu o Limite Diário!"});
    EXPECT_EQ(volta.entregas, 0);
    EXPECT_EQ(volta.desmarcados, 1);
    EXPECT_EQ(r.conjuradas[3], 1);
    EXPECT_TRUE(volta.logs.isEmpty()); // the resumed call checks silently
}

TEST(Conjuracao, PreparedEntriesLoweredByTheirParsedId)
{
    // Each entry is the spell's id followed by bracketed numbers, the first being the prepared
    // count. Spell 5 is chosen because a 5 also stands inside both entries: a search in the text
    // would hit it, while a comparison of parsed ids leaves both counts alone.
    const QString lista = "45[1][8][5],12[2][8][5]";
    const struct {
        qint64 id;
        const char *edt;
        const char *depois;
        const char *edtDepois;
    } casos[] = {{45, "1", "12[2][8][5]", ""}, {12, "2", "12[1][8][5],45[1][8][5]", "1"}, {5, "", "12[2][8][5],45[1][8][5]", ""}};
    for (const auto &c : casos) {
        auto p = magoConj();
        p.idMagia = c.id;
        p.preparadas = Magias::LePreparadas(lista);
        p.edtPrep = c.edt;
        p.naoPrepara = true; // spell 5 is not prepared; the count is what is looked at
        Magias::TEstadoConjuracao e;
        TPortasGravadas io;
        const auto r = Magias::Conjura(p, e, 0, io);
        // An entry whose count reaches 0 disappears, as 45 does in the first case. Spell 12 comes
        // out ahead of 45 although the input has them the other way round, even when no count
        // changed.
        EXPECT_EQ(Magias::TextoPreparadas(r.preparadas), c.depois) << c.id;
        EXPECT_EQ(r.edtPrep, c.edtDepois) << c.id;
    }
}

TEST(Conjuracao, DCRollOnEveryCastAndAResumedCastSpendsNothingTwice)
{
    auto p = magoConj();
    p.rolaCD = true;
    p.material = "9[1]";
    p.inventario = {{70, 9, 3}};
    p.fonte = Magias::TFonteConjuracao::Classe;
    Magias::TEstadoConjuracao e;
    // Two full casts on one state object. If the first left its state half done, the second would
    // open no roll or spend no component.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TPortasGravadas io;
        auto r = Magias::Conjura(p, e, 0, io);
        EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Teste);
        ASSERT_EQ(io.testes.size(), 1);
        // The roll has no DC of its own to beat, hence 0. Its bonus of 5 is ten less than the
        // request's DC of 15.
        EXPECT_EQ(io.testes[0], std::make_tuple(QString("CD da Magia"), 0, std::optional<int>(5)));
        EXPECT_EQ(io.itens.size(), 1);
        // False while the cast waits for the dialog and true again once it is finished. This is
        // what makes the second call skip the spending and the next cast check everything anew.
        EXPECT_FALSE(e.checagens);
        // The dialog resumes with the rolled DC: nothing spent again, delivered and counted.
        p.inventario = r.inventario;
        // The component was already spent by the call that opened the roll, and the inventory it
        // returned was carried into the request above. Over the two casts the stack goes 3, 2, 1,
        // with one write for each cast.
        TPortasGravadas volta;
        r = Magias::Conjura(p, e, 0, volta);
        EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Concluida);
        EXPECT_TRUE(volta.itens.isEmpty());
        EXPECT_TRUE(volta.testes.isEmpty());
        EXPECT_TRUE(volta.logs.isEmpty());
        EXPECT_EQ(volta.entregas, 1);
        EXPECT_TRUE(e.checagens);
    }
}

}
}
