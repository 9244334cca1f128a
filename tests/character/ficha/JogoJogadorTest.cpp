// What another participant aims at the character or its allies, through the player's
// dispatcher: manoeuvres and the touch attack, disarm and sunder, weapon attacks and
// spells against spell resistance, the save marks of a spell, actions with their stored
// row or their test, cures of the character (its real hit-point setter), of an undead
// character and of an ally, and the "<RET>" rule on who may send them.
#include "CanalJogador.h"
#include "JogoJogador.h"
#include "PontosVidaFicha.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *t) { return QString::fromUtf8(t); }

// The first field is the user id, matched against Donos in SetUp; the second is true for the
// master and false for a player.
const TRemetente kMestreJogo{"1", true, true};
const TRemetente kJog7Jogo{"2", false, true};  // owns character 7 (this sheet)
const TRemetente kJog8Jogo{"3", false, true};  // owns character 8

// Runs a command as it would arrive: roda gives it to the real dispatcher, whose Jogo and Acao
// hooks pass it to the real TJogoJogador, and that calls the neighbours set up here, which write
// to log. Cures go one step further, into the real TPontosVidaFicha, and its services write to the
// same log.
class JogoJogador_ : public ::testing::Test {
protected:
    QStringList log;
    // Feeds both the target's effect records and the active list of the hit-point setter, so one
    // entry here is seen by both.
    QStringList ativos;  // ID_AÇA of the target's active effects
    int rm = 0;
    // The number after T is the touch armour class, 12, which the manoeuvres compare with the AC
    // of the command.
    QString ca = "17 T:+12 S:-14";
    bool mortoVivo = false;
    // Answer to the lookup of an active row: 0 for none, a positive number for the row to update,
    // -1 for a lookup that failed.
    qint64 linhaExistente = 0;
    QString pvAliado = "18/20";
    int maximoAliado = 20;
    // Filled from SeparaEnvia, for effects applied at once, and from the test form, for those
    // waiting on a save.
    QList<TEfeitoJogador> efeitos;
    QList<TTesteJogador> testes;
    QList<QPair<qint64, QStringList>> gravados;
    std::unique_ptr<TPontosVidaFicha> pv;
    std::unique_ptr<TJogoJogador> jogo;
    std::unique_ptr<TCanalJogador> canal;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Sessao().vRodada = 2;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        // Hit points live outside the fixture, so without this the next test would start with the
        // wounds of the last.
        EstadoBeneficios().pv = TPontosVida{};
        Canal::Zera();
        Uteis::ErrorBuffer().clear();

        TServicosPV s;
        s.Ativos = [this] {
            QStringList l;
            for (const QString &a : ativos)
                l << U("AÇA_") + a;
            return l.join(',');
        };
        s.IdPersonagem = [] { return QStringLiteral("7"); };
        s.Campanha = [] { return qint64(3); };
        s.OrdemMestre = [] { return Sessao().vCallDano; };
        s.SetaAcao = [this](const QString &ad, const QString &id) { log << "SetaAcao " + ad + " " + id; };
        s.GravaPV = [this](int a) {
            log << QStringLiteral("GravaPV %1").arg(a);
            return true;
        };
        s.GravaGrupo = [this](int t, int d) {
            log << QStringLiteral("GravaGrupo %1 %2").arg(t).arg(d);
            return true;
        };
        s.MostraPV = [this](const QString &t) { log << "EdtPV " + t; };
        s.AvisaMestre = [this](const QString &cmp, const QString &t) { log << "Mestre " + cmp + " " + t; };
        pv = std::make_unique<TPontosVidaFicha>(s);

        TVizinhosJogoJogador j;
        j.OK = [this](const QString &t) { log << "OK " + t; };
        j.Alerta = [this](const QString &t) { log << "Alerta " + t; };
        j.formularios.Rolagens = [this](const QString &modo, const QString &tipo, bool bloqueia) {
            log << QStringLiteral("Rolagens %1 %2 %3").arg(modo, tipo).arg(bloqueia);
        };
        j.formularios.Teste = [this](const TTesteJogador &t, const TEfeitoJogador *e, bool bloqueia) {
            log << QStringLiteral("Teste %1|%2|%3").arg(t.nome).arg(t.valor).arg(bloqueia);
            testes << t;
            if (e)
                efeitos << *e;
        };
        j.formularios.Dano = [this](bool arma) { log << QStringLiteral("Dano %1").arg(arma); };
        j.ResistenciaMagia = [this] { return rm; };
        j.CA = [this] { return ca; };
        j.MortoVivo = [this] { return mortoVivo; };
        j.NomePericia = [](int id) { return id == 7 ? U("Equilíbrio") : QString(); };
        // Arithmetic only, as the rules evaluator: anything else is no number.
        j.ValorVariavel = [](const QString &f) { return f == "10+NIV" ? QStringLiteral("13") : f; };
        j.SeparaEnvia = [this](const TEfeitoJogador &e) {
            log << "SeparaEnvia " + e.idAcao;
            efeitos << e;
        };
        j.RecebeAca = [this](const Canal::TComando &c) { log << "RecebeAca " + c.Tag("ID"); };
        j.IdAtivo = [this](qint64 per, const QString &tipo, int id) {
            log << QStringLiteral("IdAtivo %1 %2 %3").arg(per).arg(tipo).arg(id);
            return linhaExistente;
        };
        j.GravaAtivo = [this](qint64 id, const QStringList &valores) {
            gravados << QPair<qint64, QStringList>{id, valores};
            return true;
        };
        // A cure of the character runs the real setter, so its arithmetic and its order of writes
        // are under test, not a stub.
        j.CuraFicha = [this](int q) { pv->Cura(q); };
        j.ChaveAliado = [] { return QStringLiteral("Ani_5_7"); };
        j.NomeAliado = [] { return QStringLiteral("Lobo"); };
        j.PVAliado = [this] { return pvAliado; };
        j.MaximoAliado = [this] { return maximoAliado; };
        j.GravaPVAliado = [this](const QString &t) { log << "PVAliado " + t; };
        j.CondicaoAliado = [this](const QString &ad, const QString &id) { log << "Aliado " + ad + " " + id; };
        j.EnviaMestre = [this](const QString &t) { log << "Mestre " + t; };
        jogo = std::make_unique<TJogoJogador>(j);

        TVizinhosCanalJogador v;
        v.Mensagem = [this](const QString &t) { log << "Mensagem " + t; };
        v.AtivosAlvo = [this](const QString &, qint64, qint64) {
            QString r;
            for (int i = 0; i < ativos.size(); ++i)
                r += QStringLiteral("<Reg_%1><ID_AÇA>%2</ID_AÇA></Reg_%1>").arg(i + 1, 4, 10, QChar('0')).arg(ativos[i]);
            return r;
        };
        // Lobo is the one name taken for an ally; a command aimed at it goes to the ally's
        // services and not to the sheet's.
        v.RecuperaAliado = [](const QString &a) { return a == "Lobo"; };
        v.Donos = [] { return QHash<qint64, QString>{{7, "2"}, {8, "3"}}; };
        v.Jogo = [this](const QStringList &cab, const Canal::TComando &c) { jogo->Executa(cab, c); };
        v.Acao = [this](const Canal::TComando &c) { jogo->Executa({U("AÇA")}, c); };
        canal = std::make_unique<TCanalJogador>(v);
        jogo->Vizinhos().Possui = [this](const TRemetente &r, qint64 id) { return canal->Possui(r, id); };
    }

    // Results and the pending request are cleared on each call, but ativos, rm, the hit points and
    // the ally's values are not: a test that changes one carries it into its next command until it
    // sets it back.
    QStringList roda(const QString &texto, const TRemetente &r = kMestreJogo)
    {
        log.clear();
        efeitos.clear();
        testes.clear();
        gravados.clear();
        Sessao().vCallDano.clear();
        canal->Despachar({texto, r});
        return log;
    }
};

TEST_F(JogoJogador_, ManoeuvresTellAndOpenTheRightForm)
{
    // Shared by the grab cases but one: the improved grab that hits writes ataque with a small
    // letter, so its text is spelled out in that case.
    const QString agarra = "Aria foi alvo de um Ataque de Agarrar de Orc\r";
    const QString feitoAgarrar = "Por possuir o talento Agarrar Aprimorado ele NÂO provocou um ataque de Oportunidade";
    struct Caso {
        const char *nome;
        QString marcas;
        QStringList esperado;
    };
    // Each case gives the marks and the full list of calls. Without AP the target gets its attack
    // of opportunity through Rolagens, hit or miss. With AP, and a hit where a touch roll is made,
    // the resisted Teste opens with the number of the manoeuvre's mark, such as 14 for AGA. A grab
    // with AP that misses falls back to Rolagens. Disarm and sunder differ: the form opens before
    // the message, and with both marks sunder is taken.
    const QList<Caso> casos{
        // The touch attack hits when it equals the touch armour class (12).
        {"grab hits", "<AGA>14</AGA><AC>12</AC>",
         {"OK " + agarra + "Aria tem direito a um Ataque de Oportunidade", "Rolagens AtaqueOP Agarrar 1"}},
        {"grab misses", "<AGA>14</AGA><AC>11</AC>",
         {"OK " + agarra + U("Mas o ataque de toque falhou!\rAinda sim Aria tem direito a um Ataque de Oportunidade"),
          "Rolagens AtaqueOP Agarrar 1"}},
        {"improved grab hits", "<AGA>14</AGA><AC>13</AC><AP>1</AP>",
         {"OK Aria foi alvo de um ataque de Agarrar de Orc\r" + U(feitoAgarrar.toUtf8()),
          "Teste Ataque Resistido de Agarrar|14|0"}},
        {"improved grab misses", "<AGA>14</AGA><AC>11</AC><AP>1</AP>",
         {"OK " + agarra + U("Mas o ataque de toque falhou!\r") + feitoAgarrar, "Rolagens AtaqueOP Agarrar 1"}},
        {"pin hits", "<IMB>16</IMB><AC>12</AC>",
         {"OK Aria foi alvo de um Ataque de Imobilizar de Orc\rAria tem direito a um Ataque de Oportunidade",
          "Rolagens AtaqueOP Imobilizar 1"}},
        {"improved pin hits", "<IMB>16</IMB><AC>20</AC><AP>1</AP>",
         {U("OK Aria foi alvo de um Ataque de Imobilizar de Orc\rPor possuir o talento Imobilização Aprimorada ele NÂO "
            "provocou um ataque de Oportunidade"),
          "Teste Ataque Resistido de Imobilizar|16|0"}},
        {"overrun", "<ATP>11</ATP>",
         {"OK Aria foi alvo de um Ataque de Atropelar de Orc\rAria tem direito a um Ataque de Oportunidade",
          "Rolagens AtaqueOP Atropelar 1"}},
        {"improved overrun", "<ATP>11</ATP><AP>1</AP>",
         {U("OK Aria foi alvo de um Ataque de Atropelar de Orc\rPor possuir o talento Atropelar Aprimorado ele NÂO "
            "provocou um ataque de Oportunidade"),
          "Teste Ataque Resistido de Atropelar|11|0"}},
        // A bull rush is valued by its own field; with an overrun mark it is an overrun.
        {"improved bull rush", "<ENC>18</ENC><AP>1</AP>",
         {U("OK Aria foi alvo de um Ataque de Encontrão de Orc\rPor possuir o talento Encontrão Aprimorado ele NÂO "
            "provocou um ataque de Oportunidade"),
          U("Teste Ataque Resistido de Encontrão|18|0")}},
        {"bull rush", "<ENC>18</ENC>",
         {U("OK Aria foi alvo de um Ataque de Encontrão de Orc\rAria tem direito a um Ataque de Oportunidade"),
          U("Rolagens AtaqueOP Encontrão 1")}},
        {"overrun and bull rush", "<ENC>18</ENC><ATP>11</ATP><AP>1</AP>",
         {U("OK Aria foi alvo de um Ataque de Atropelar de Orc\rPor possuir o talento Atropelar Aprimorado ele NÂO "
            "provocou um ataque de Oportunidade"),
          "Teste Ataque Resistido de Atropelar|11|0"}},
        {"disarm and sunder", "<DSA>1</DSA><SEP>1</SEP>",
         {"Rolagens AtaqueOP Separar 0", "OK Aria foi alvo de um Ataque de Separar e tem direito a um Ataque de Oportunidade!"}},
        {"improved disarm", "<DSA>1</DSA><AP>1</AP>",
         {U("Rolagens Ataque Desarme 0"),
          U("OK Aria foi alvo de um Ataque de Desarme, mas não tem direito a um ataque de oportunidade, pois o atacante "
            "possui Desarme Aprimorado!")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString texto = "|9|ATQ|<ALV>Aria</ALV><ATC>Orc</ATC>" + c.marcas;
        EXPECT_EQ(roda(texto), c.esperado);
        // The form that opened holds the request; the poll waits for it.
        EXPECT_EQ(Canal::TComando::Ler(Sessao().vCallDano), Canal::TComando::Ler(texto));
        EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    }
    // A mark inside a value or a message selects nothing.
    EXPECT_EQ(roda("|9|ATQ|<NM>&lt;AGA&gt;5</NM><ATC>Orc</ATC>"), QStringList{"Dano 1"});
    EXPECT_EQ(roda("|MSG|cuidado <AGA>5|"), QStringList{"Mensagem cuidado <AGA>5"});
}

TEST_F(JogoJogador_, AttacksAndSpellsMeetSpellResistance)
{
    // The command's RM is compared with this: 14 is lost, 15 passes because equal is enough, and a
    // command with no RM is not tested at all.
    rm = 15;
    const QString perde = "Alerta Orc, Não superou sua RM, perdendo sua Magia";
    EXPECT_EQ(roda("|9|ATQ|<ATC>Orc</ATC><RM>14</RM>"), QStringList{U(perde.toUtf8())});
    // A lost attack leaves no request behind, as no form opened that would hold it; the attack
    // that opens Dano leaves one.
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_EQ(roda("|9|ATQ|<ATC>Orc</ATC><RM>15</RM>"), QStringList{"Dano 1"});
    EXPECT_EQ(roda("|9|ATQ|<ATC>Orc</ATC>"), QStringList{"Dano 1"});
    EXPECT_FALSE(Sessao().vCallDano.isEmpty());

    // The benefit is escaped inside BEN so that its own ALV and FOR marks are not read as tags of
    // the command.
    const QString magia = "|9|MAG|<ALV>Aria</ALV><ATC>Orc</ATC><NM>Bênção</NM><ID>3</ID><ROD>9</ROD>"
                          "<BEN>&lt;ALV&gt;1|&lt;FOR&gt;2|</BEN>";
    EXPECT_EQ(roda(magia + "<RM>14</RM>"), QStringList{U(perde.toUtf8())});
    // The spells form sends no RM: that spell is not lost on a character with resistance.
    EXPECT_EQ(roda(magia), QStringList{"SeparaEnvia 5003"});
    // An RM that is present but no number fails against the resistance; it is not treated as
    // absent.
    EXPECT_EQ(roda(magia + "<RM>x</RM>"), QStringList{U(perde.toUtf8())});
}

TEST_F(JogoJogador_, SpellsAppliedAtOnceOrBySave)
{
    // Each command below adds its own ID, benefit and saves to this; ROD 9 is the duration unless
    // the benefit names one.
    const QString base = U("|9|MAG|<ALV>Aria</ALV><ATC>Orc</ATC><NM>Bênção</NM><ROD>9</ROD>");
    // No save: applied now, success marks, the saved flag.
    roda(base + "<ID>3</ID><BEN>&lt;ALV&gt;1|&lt;FOR&gt;2|&lt;F&gt;A#</BEN>");
    ASSERT_EQ(efeitos.size(), 1);
    // The ALV value goes from 1 to 0, FOR is untouched, and the F mark with its A# is turned into
    // the S mark, since an effect without a save counts as passed.
    EXPECT_EQ(efeitos[0].beneficio, "<ALV>0|<FOR>2|<S>");
    // Spell ids are moved up by 5000 for the effect: 3 becomes 5003, and below 8 becomes 5008 and
    // 298 becomes 5298.
    EXPECT_EQ(efeitos[0].idAcao, "5003");
    EXPECT_EQ(efeitos[0].nomeAcao, U("Bênção (Magia)"));
    EXPECT_EQ(efeitos[0].origem, "MAG_3");
    EXPECT_EQ(efeitos[0].duracao, "9");
    EXPECT_TRUE(efeitos[0].salvo);
    // "." is nothing: the failure text applies; the duration from the benefit's "<ROD>".
    roda(base + "<ID>1666</ID><BEN>.</BEN><FRC>&lt;ROD&gt;4 rodadas|&lt;CA&gt;1|</FRC>");
    ASSERT_EQ(efeitos.size(), 1);
    // This text had no F mark to turn, so the S mark is added at the end, with its bar.
    EXPECT_EQ(efeitos[0].beneficio, "<ROD>4 rodadas|<CA>1|<S>|");
    EXPECT_EQ(efeitos[0].nomeAcao, U("Bênção (Ataque Especial)"));
    roda(base + "<ID>4</ID><BEN>&lt;ROD&gt;4 rodadas|</BEN>");
    // The 9 of the command gives way to the 4, taken as a number out of 4 rodadas.
    EXPECT_EQ(efeitos.value(0).duracao, "4");
    // Already active on the target: nothing more.
    ativos = {"5003"};
    EXPECT_EQ(roda(base + "<ID>3</ID><BEN>&lt;FOR&gt;2|</BEN>"), QStringList{});

    // A Fortitude save with a failure text: success and failure parts, the test form.
    ativos.clear();
    // Both FORT and VON are given, and Fortitude is the one asked. BEN carries an F mark and FRC
    // an S mark, and each has to come out turned into the other.
    const QString save = base + "<ID>3</ID><BEN>&lt;ALV&gt;2|&lt;F&gt;FOR&gt;2|</BEN><FRC>&lt;S&gt;lento|A#</FRC>"
                                "<FORT>15</FORT><VON>12</VON><EFT>anula</EFT><FT>Buff</FT>";
    EXPECT_EQ(roda(save), QStringList{"Teste Teste de Fortitude|15|1"});
    ASSERT_EQ(efeitos.size(), 1);
    EXPECT_EQ(efeitos[0].beneficio, "<ALV>0|<S>FOR>2|");
    // The S mark becomes F and the closing A# is dropped, so the failure text can be told from the
    // success text.
    EXPECT_EQ(efeitos[0].fracasso, "<F>lento|");
    EXPECT_FALSE(efeitos[0].salvo);
    EXPECT_TRUE(testes[0].descricao.startsWith(U("Aria foi alvo da Magia Bênção (Benéfica) conjurada por Orc")));
    EXPECT_EQ(Sessao().CallingFormName, "FrmAcoes");
    // The forms that follow see the effect on its holder.
    EXPECT_EQ(Canal::TComando::Ler(Sessao().vCallDano).Tag("BEN"), "<ALV>0|<F>FOR>2|");
    EXPECT_EQ(roda(base + "<ID>3</ID><BEN>x|</BEN><REF>11</REF>"), QStringList{"Teste Teste de Reflexos|11|1"});
    // With no failure text the benefit gets an F mark at its end, where an effect without a save
    // gets S.
    EXPECT_EQ(efeitos.value(0).beneficio, "x|<F>|");

    // A spell on a weapon: the whole command is the benefit, applied at once.
    EXPECT_EQ(roda("|MAG|ARMA|<ALV>Aria</ALV><ID>8</ID><MAGIA>Arma Mágica</MAGIA><ATQ>1</ATQ>"),
              QStringList{"SeparaEnvia 5008"});
    EXPECT_EQ(efeitos.value(0).nomeAcao, U("Arma Mágica (Magia)"));
    EXPECT_TRUE(efeitos.value(0).beneficio.contains("<ATQ>1</ATQ>"));
    EXPECT_TRUE(efeitos.value(0).salvo);
    // As the spells page sends it: the name in "<NM>", the weapon text in "<BEN>".
    EXPECT_EQ(roda(U("|MAG|ARMA|<ALV>Aria</ALV><ATC>Lia</ATC><RET>MST</RET><POS>2</POS><ROD>10</ROD>"
                     "<BEN>&lt;NM_ARM&gt;Adaga&lt;/NM_ARM&gt;&#124;BBA&#124;</BEN><NM>Lâmina Flamejante</NM>"
                     "<ID>298</ID><FT>Arma</FT>")),
              QStringList{"SeparaEnvia 5298"});
    EXPECT_EQ(efeitos.value(0).nomeAcao, U("Lâmina Flamejante (Magia)"));
    // The marks come first and the command follows from its header on; the doubled bar is the end
    // of S and the start of the command.
    EXPECT_TRUE(efeitos.value(0).beneficio.startsWith(U("<BC>|<ALV>0|<S>||MAG|ARMA|"))) << efeitos.value(0).beneficio.toStdString();
    EXPECT_TRUE(efeitos.value(0).beneficio.contains(U("<NM_ARM>Adaga</NM_ARM>|BBA|")));
    EXPECT_EQ(roda(base + "<ID>três</ID>"), QStringList{});
}

TEST_F(JogoJogador_, ActionsStoreTheirRowOrAskATest)
{
    const QString base = U("|AÇA|<ALV>Aria</ALV><ATC>Bran</ATC><NM>Inspirar</NM><RET>8</RET>");
    const QString ok = "OK Aria foi alvo de Bran usando Inspirar!";
    EXPECT_EQ(roda(base + "<ID>12</ID><BEN>&lt;ROD&gt;3|&lt;TAL&gt;Música (x)[2]|</BEN>", kJog8Jogo),
              (QStringList{ok, "IdAtivo 7 PDJ_7 12", "RecebeAca 12"}));
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0].first, 0);
    // In order: character, campaign, holder key, action, name, benefit, current round, last round
    // and origin. The round is 2 and ROD is 3, so the row ends at 2 + 3 = 5. The origin is TAL
    // plus the text of that mark, without the [2] after it.
    EXPECT_EQ(gravados[0].second,
              (QStringList{"7", "3", "PDJ_7", "12", "Inspirar", U("<ROD>3|<TAL>Música (x)[2]|"), "2", "5",
                           U("TAL_Música (x)")}));
    // An existing row is updated; without "<TAL>" the origin is the action's.
    linhaExistente = 44;
    roda(base + "<ID>12</ID><BEN>&lt;FOR&gt;1|</BEN>", kJog8Jogo);
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0].first, 44);
    // With no ROD nothing is added to the round, 2 + 0 = 2.
    EXPECT_EQ(gravados[0].second.value(7), "2");
    EXPECT_EQ(gravados[0].second.value(8), U("AÇA_12"));
    // A lookup that failed writes nothing, says so, and the effect still applies.
    linhaExistente = -1;
    EXPECT_EQ(roda(base + "<ID>12</ID><BEN>&lt;FOR&gt;1|</BEN>", kJog8Jogo),
              (QStringList{ok, "IdAtivo 7 PDJ_7 12", U("Alerta O efeito de Inspirar não foi gravado no servidor."),
                           "RecebeAca 12"}));
    // Treating -1 like 0 would write a new row beside one that may exist.
    EXPECT_TRUE(gravados.isEmpty());
    // The master's grant stores its own row.
    EXPECT_EQ(roda(base + "<ID>50</ID><BEN>&lt;FOR&gt;1|</BEN>", kJog8Jogo), (QStringList{ok, "RecebeAca 50"}));
    EXPECT_TRUE(gravados.isEmpty());
    // An id that is no whole number reaches no statement and is traced.
    Uteis::ErrorBuffer().clear();
    EXPECT_EQ(roda(base + "<ID>7 or 1=1</ID><BEN>x</BEN>", kJog8Jogo), QStringList{});
    EXPECT_TRUE(gravados.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(U("ação sem número válido"))) << Uteis::ErrorBuffer().toStdString();

    // With "<CDA>": the save or skill the benefit names, the difficulty by the evaluator.
    struct Caso {
        QString ben;
        QString teste;
    } casos[] = {
        {"&lt;CDA&gt;10+NIV|&lt;FORT&gt;A#|", "Teste Teste de Fortitude|13|1"},
        {"&lt;CDA&gt;10+NIV|&lt;VON&gt;A#|", "Teste Teste de Vontade|13|1"},
        {"&lt;CDA&gt;10+NIV|&lt;REF&gt;A#|", "Teste Teste de Reflexos|13|1"},
        {"&lt;CDA&gt;10+NIV|&lt;PRC&gt;A#07&gt;[A#1|", U("Teste Teste de Equilíbrio|13|1")},
        // A formula that does not evaluate gives 0.
        {"&lt;CDA&gt;system(x)|&lt;FORT&gt;A#|", "Teste Teste de Fortitude|0|1"},
    };
    // The difficulty 10+NIV goes through ValorVariavel, which answers 13. FORT, VON and REF name a
    // save; PRC names a skill, its number after A#, so 07 gives Equilíbrio. The text system(x)
    // comes back unchanged, is no number and counts as 0.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ben.toStdString());
        EXPECT_EQ(roda(base + "<ID>12</ID><BEN>" + c.ben + "</BEN>", kJog8Jogo), QStringList{c.teste});
        ASSERT_EQ(efeitos.size(), 1);
        EXPECT_FALSE(efeitos[0].beneficio.contains("A#"));
        EXPECT_EQ(efeitos[0].origem, U("AÇA_12"));
        EXPECT_TRUE(gravados.isEmpty());
        // Nothing is stored and no request is held while the test is open; the effect goes to the
        // form with the test. The save of a spell differs: it keeps its command in vCallDano.
        EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    }
}

TEST_F(JogoJogador_, CuresHealTheCharacterAndTellTheMaster)
{
    struct Caso {
        int atual, dados, temporarios, cura;
        QString pv;
        QStringList condicoes;
    };
    // The calls when the result is above zero. At exactly 0 the letter for 145 is A and 300 is not
    // touched; at -6 it is A for 175 and 181.
    const QStringList fora{"SetaAcao D 145", "SetaAcao D 146", "SetaAcao D 175",
                           "SetaAcao D 181", "SetaAcao D 185", "SetaAcao D 300"};
    // The result is the sum held at the maximum: 24 + 5 = 29 stops at 24, the 20 plus 4 temporary,
    // while 18 + 5 = 23 stays below it. From -8 a cure of 2 gives -6, with no jump to zero.
    const QList<Caso> casos{
        {5, 20, 0, 10, "15/20", fora},
        {-3, 20, 0, 3, "0/20",
         {"SetaAcao A 145", "SetaAcao D 146", "SetaAcao D 175", "SetaAcao D 181", "SetaAcao D 185"}},
        {-8, 20, 0, 2, "-6/20", {"SetaAcao D 145", "SetaAcao D 146", "SetaAcao A 175", "SetaAcao A 181"}},
        // The temporary points stay: the cure stops at the maximum that counts them.
        {24, 20, 4, 5, "24/24", fora},
        {18, 20, 4, 5, "23/24", fora},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pv.toStdString());
        TPontosVida &p = EstadoBeneficios().pv;
        p = TPontosVida{};
        p.PV_DD = c.dados;
        p.PV_TMP = c.temporarios;
        p.PV_MAX = c.dados + c.temporarios;
        p.PV_ATU = c.atual;
        // The damage goes with the current points: 24 - 18 = 6 in the last case. The five fields
        // must agree before the setter runs.
        p.PV_DN = p.PV_MAX - c.atual;
        const QStringList l = roda(QStringLiteral("|9|CUR|<ALV>Aria</ALV><ATC>Bran</ATC><CUR>%1</CUR>").arg(c.cura));
        const QString total = c.pv.section('/', 1);
        const int atual = c.pv.section('/', 0, 0).toInt();
        // The second number of GravaGrupo is the damage left, maximum less current: 0 at 24/24, 1
        // at 23/24, and 26 at -6/20.
        const QStringList escritas{QStringLiteral("GravaPV %1").arg(atual),
                                   QStringLiteral("GravaGrupo %1 %2").arg(c.temporarios).arg(total.toInt() - atual),
                                   "EdtPV " + c.pv, "Mestre 3 |RSP|DN|<PER>7</PER><PV>" + c.pv + "</PV>",
                                   QStringLiteral("OK Aria recebeu uma cura de %1 PV").arg(c.cura)};
        // Conditions are set before the points are written and the master told; swapping the two
        // would fail here.
        EXPECT_EQ(l, c.condicoes + escritas);
        EXPECT_EQ(p.PV_TMP, c.temporarios);
    }
    // A cure that is no number heals one point.
    EXPECT_TRUE(roda("|9|CUR|<ALV>Aria</ALV><CUR>2d8</CUR>").contains("OK Aria recebeu uma cura de 1 PV"));

    // Dead: ignored. Spell resistance: only a cure that carries RM meets it.
    ativos = {"185"};
    EXPECT_EQ(roda("|9|CUR|<ALV>Aria</ALV><CUR>5</CUR>"), QStringList{});
    ativos.clear();
    rm = 12;
    EXPECT_EQ(roda("|9|CUR|<ALV>Aria</ALV><CUR>5</CUR><RM>11</RM>"), QStringList{U("Alerta A Cura, Não superou sua RM")});
    EXPECT_TRUE(roda("|9|CUR|<ALV>Aria</ALV><CUR>5</CUR>").contains("OK Aria recebeu uma cura de 5 PV"));
}

TEST_F(JogoJogador_, AnUndeadCharacterSavesAgainstTheCure)
{
    mortoVivo = true;
    // The current points are 4, and the check after the command wants 4 again: the cure neither
    // heals nor hurts until the save is decided.
    EstadoBeneficios().pv = TPontosVida{10, 4, 0, 10, 0, 0, 6};
    const QString cura = "|9|CUR|<ALV>Aria</ALV><ATC>Bran</ATC><CUR>8</CUR><VON>14</VON><EFT>reduz</EFT>";
    EXPECT_EQ(roda(cura), QStringList{"Teste Teste de Vontade|14|1"});
    ASSERT_EQ(efeitos.size(), 1);
    EXPECT_TRUE(efeitos[0].beneficio.isEmpty());
    // The cure is turned into damage on a failed save: CUR 8 becomes DN 8, and no CUR is left in
    // the failure text.
    EXPECT_TRUE(efeitos[0].fracasso.contains("<DN>8</DN>")) << efeitos[0].fracasso.toStdString();
    EXPECT_FALSE(efeitos[0].fracasso.contains("<CUR>"));
    EXPECT_TRUE(testes[0].descricao.startsWith(U("Aria(Morto-Vivo) foi alvo de uma Cura conjurada por Bran")));
    EXPECT_EQ(Sessao().vCallDano, Canal::TComando::Ler(cura).Texto());
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 4);
    rm = 20;
    EXPECT_EQ(roda(cura + "<RM>3</RM>"), QStringList{U("Alerta O Ataque de Cura, Não superou sua RM")});
}

TEST_F(JogoJogador_, AnAllyIsHealedUpToItsMaximum)
{
    // 18 + 5 would be 23, held at the ally's maximum of 20. The master is told with the ally's
    // key, not its name.
    EXPECT_EQ(roda("|9|CUR|<ALV>Lobo</ALV><ATC>Bran</ATC><CUR>5</CUR>"),
              (QStringList{"Aliado D 145", "Aliado D 146", "Aliado D 175", "Aliado D 181", "Aliado D 185",
                           "Aliado D 300", "PVAliado 20/20", "Mestre |RSP|DN|<ALI>Ani_5_7</ALI><PV>20/20</PV>",
                           "OK Lobo recebeu uma cura de 5 PV"}));
    // The maximum of the ally's own text when the allies form knows none.
    maximoAliado = 0;
    pvAliado = "2/30";
    EXPECT_TRUE(roda("|9|CUR|<ALV>Lobo</ALV><CUR>5</CUR>").contains("PVAliado 7/30"));
    ativos = {"185"};
    EXPECT_EQ(roda("|9|CUR|<ALV>Lobo</ALV><CUR>5</CUR>"), QStringList{});
}

TEST_F(JogoJogador_, OnlyTheSendersOwnAddressCounts)
{
    struct Caso {
        QString ret;
        TRemetente de;
        bool age;
    } casos[] = {
        {"<RET>8</RET>", kJog8Jogo, true},
        {"<RET>7</RET>", kJog8Jogo, false},   // another player's character
        {"<RET>MST</RET>", kJog8Jogo, false}, // the master's address
        {"", kJog8Jogo, false},               // no address: only the master's relay
        {"", kMestreJogo, true},
        {"<RET>8</RET>", kMestreJogo, true},
        {"<RET>7</RET>", kJog7Jogo, true},
    };
    // A player acts only through the address of a character it owns, and must give one; the master
    // passes with an address or without. The refused cases have to leave a trace, the accepted
    // ones none.
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.ret + " " + c.de.idUsuario).toStdString());
        Uteis::ErrorBuffer().clear();
        const QStringList l = roda("|9|ATQ|<ALV>Aria</ALV>" + c.ret, c.de);
        EXPECT_EQ(l, c.age ? QStringList{"Dano 1"} : QStringList{});
        EXPECT_EQ(Uteis::ErrorBuffer().contains(U("<RET> não é dele")), !c.age);
    }
}

}
