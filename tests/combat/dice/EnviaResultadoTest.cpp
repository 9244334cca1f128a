// Where a finished roll goes: the addressee look-ups, the sheet's answers, the master's
// attacks, the resisted disarm and sunder on the defender's copy, healing and the spell
// repetition, against a scripted outlet.
#include "EnviaResultado.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "RepeteMagia.h"

#include <QMap>
#include <gtest/gtest.h>

using Rolagem::TLinhaAlvo;

namespace {

// Stands in for the forms, the database and the channel. It notes what the delivery asks for, and
// the tests script its replies beforehand through recusaPV, pvItem and itensAtaque. Cases take a
// fresh one so that nothing recorded earlier counts.
struct Saida : Envio::ISaidaEnvio {
    QStringList envios;   // "DEST/id|text"
    QStringList ok, erro, alerta, debug, trace;
    QList<int> perguntas;
    QString textoPergunta;
    QList<Registro::TRegistro> danos;
    int preparos = 0, pedidosIni = 0;
    QList<int> repete;
    QString resposta;
    QMap<qint64, int> pvPersonagem, pvItem;
    bool recusaPV = false;
    QMap<QString, QString> campos;
    QString pvAliado;
    QMap<int, QString> itensAtaque;
    QList<QPair<QString, int>> curasCriatura;

    bool Enviar(const Envio::TEndereco &p, const QString &t) override
    {
        // One flat string for address and text, so that a whole delivery can be compared at once.
        // The texts themselves open with a bar, hence the double bar in expectations such as
        // "PDJ/8||8|ATQ|".
        envios << p.dest + '/' + p.id + '|' + t;
        return true;
    }
    void Ok(const QString &t) override { ok << t; }
    void Erro(const QString &t) override { erro << t; }
    void Alerta(const QString &t) override { alerta << t; }
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        // The question is only recorded and no answer comes back, so a test that needs the No
        // calls NaoRepetir itself.
        perguntas << n;
        textoPergunta = t;
    }
    void Debug(const QString &t) override { debug << t; }
    void Trace(const QString &t) override { trace << t; }
    void AbreDano(const Registro::TRegistro &r) override { danos << r; }
    void PreparaAcao() override { ++preparos; }
    void PedidosIniciativa() override { ++pedidosIni; }
    void RepeteMagia(int i) override { repete << i; }
    void GravaResposta(const QString &v) override { resposta = v; }
    bool GravaPVPersonagem(qint64 id, int pv) override
    {
        // Refuses before storing, so after a failed write pvPersonagem shows nothing.
        if (recusaPV)
            return false;
        pvPersonagem[id] = pv;
        return true;
    }
    std::optional<int> PVItem(qint64 id) override
    {
        // An item that was never scripted gives nullopt, which differs from an item stored with 0
        // hit points.
        if (!pvItem.contains(id))
            return std::nullopt;
        return pvItem[id];
    }
    bool GravaPVItem(qint64 id, int pv) override
    {
        pvItem[id] = pv;
        return true;
    }
    QString ItemDoAtaque(int l) override { return itensAtaque.value(l); }
    void MostraPV(const QString &c, const QString &t) override { campos[c] = t; }
    void GravaPVAliado(const QString &t) override { pvAliado = t; }
    bool CuraCriatura(const QString &n, int c) override
    {
        curasCriatura.append({n, c});
        return true;
    }
};

QStringList linhaLista(const QString &nome, const QString &tipo, const QString &id, const QString &pos)
{
    // The row gets its full width first, because the assignments below index into it; the columns
    // not named stay empty.
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = nome;
    l[ColAlvo::TIPO] = tipo;
    l[ColAlvo::ID_PER] = id;
    l[ColAlvo::POS] = pos;
    return l;
}

// AC carries the total being compared. For an attacker that is the attack roll, and defensor()
// uses the same part for the defending roll.
Registro::TParte parteAtaque(int ac, int dn = 6)
{
    Registro::TParte p;
    p.Campo(QStringLiteral("AC"), ac).Campo(QStringLiteral("DN"), dn).Campo(QStringLiteral("NM"), QStringLiteral("Espada"));
    return p;
}

// A campaign with players 7 (Aria) and 8 (Bran), an ally of 8 and an orc of the master.
Envio::TEntradaEnvio base()
{
    Envio::TEntradaEnvio e;
    // Has to be a valid campaign number, or the delivery returns before doing anything.
    e.idCmp = QStringLiteral("3");
    e.idPer = QStringLiteral("7");
    e.pdj = true;
    e.perNome = QStringLiteral("Aria");
    e.orgPDJ = QStringLiteral("Ficha");
    e.callingFormName = QStringLiteral("FrmFichas");
    e.tipo = QStringLiteral("001 - Espada Longa");
    // The positions 1 to 4 all differ, so a record shows which row it was built from. Lobo carries
    // the id of Bran's player and is therefore delivered to player 8.
    e.lista = {linhaLista("Aria", "PDJ", "7", "1"), linhaLista("Bran", "PDJ", "8", "2"),
               linhaLista("Lobo", "ALI", "8", "3"), linhaLista("Orc", "CRI", "0", "4")};
    // The roll is asked for through a callback with a text argument, which this one ignores, so
    // all targets get the same numbers unless a test replaces it.
    e.parte = [](const QString &) { return parteAtaque(18); };
    return e;
}

Registro::TRegistro lido(const QString &envio)
{
    // Skips the address that Saida put in front, up to the first bar, and parses the rest:
    // "PDJ/8||8|ATQ|..." is read from "|8|ATQ|...".
    return Registro::Ler(QStringView(envio).mid(envio.indexOf('|') + 1));
}

} // namespace

TEST(EnviaResultado, LookUpsFindTheLastMatchingRowAndRefuseWhatIsNoAddress)
{
    // Bran stands in two rows and the later one, player 9, wins. Orc and Lobo show that a creature
    // leads to the master whether its id is "MST" or "0". The id of Eco starts with a digit but is
    // not a number, and so gives no address.
    const QList<TLinhaAlvo> grade{{"", "Orc", "CRI", "MST", "", ""}, {"", "Bran", "PDJ", "8", "", ""},
                                  {"", "Bran", "PDJ", "9", "", ""},  {"", "Lobo", "CRI", "0", "", ""},
                                  {"", "Eco", "PDJ", "8 or 1=1", "", ""}};
    struct Caso {
        QString alvo;
        std::optional<Envio::TEndereco> esperado;
    };
    const Envio::TEndereco mestre = Envio::DoMestre();
    for (const Caso &c : {Caso{"Orc", mestre}, Caso{"Bran", Envio::TEndereco{"PDJ", "9"}}, Caso{"Lobo", mestre},
                          Caso{"Eco", std::nullopt}, Caso{"Ninguém", std::nullopt}})
        EXPECT_EQ(Envio::EnderecoGrade(grade, c.alvo), c.esperado) << c.alvo.toStdString();

    const Envio::TEntradaEnvio e = base();
    // The same name can lead elsewhere than in the grid above: here Lobo is an ally, so his player
    // is addressed and not the master.
    for (const Caso &c : {Caso{"Bran", Envio::TEndereco{"PDJ", "8"}}, Caso{"Lobo", Envio::TEndereco{"PDJ", "8"}},
                          Caso{"Orc", mestre}, Caso{"Ninguém", std::nullopt}})
        EXPECT_EQ(Envio::EnderecoLista(e.lista, c.alvo), c.esperado) << c.alvo.toStdString();
    // The head written into the message is not the id of the address: the master has id 0 in the
    // address but "MST" in the text, while a player's head is the bare id.
    EXPECT_EQ(mestre.Cabeca(), "MST");
    EXPECT_EQ(Envio::TEndereco({"PDJ", "8"}).Cabeca(), "8");
    // An empty return falls back to the master, but a return that is neither empty, "MST" nor a
    // number is refused.
    EXPECT_EQ(Envio::EnderecoRetorno(""), mestre);
    EXPECT_EQ(Envio::EnderecoRetorno("MST"), mestre);
    EXPECT_EQ(Envio::EnderecoRetorno("12"), (Envio::TEndereco{"PDJ", "12"}));
    EXPECT_EQ(Envio::EnderecoRetorno("x"), std::nullopt);
}

TEST(EnviaResultado, NoCampaignSendsNothing)
{
    // The third value begins with a valid number, so a check that reads only the leading digits
    // would let it through.
    for (const char *cmp : {"0", "", "3 or 1=1"}) {
        Envio::TEntradaEnvio e = base();
        e.idCmp = cmp;
        e.alvos = "Bran";
        e.aguardando = "Teste";
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        // Even the opening trace line is missing, so the campaign is checked before anything else
        // is recorded.
        EXPECT_TRUE(s.envios.isEmpty() && s.trace.isEmpty()) << cmp;
        // Nothing was delivered, so the pending wait must survive.
        EXPECT_EQ(e.aguardando, "Teste");
    }
}

TEST(EnviaResultado, AnAttackFromASheetGoesToEachTargetWithItsOwnRowKeyAndOurReturn)
{
    Envio::TEntradaEnvio e = base();
    // Three names with stray blanks around the middle one: the blanks do not matter, and the
    // unknown name must not stop the target after it.
    e.alvos = "Bran, Ninguém ,Orc";
    e.aguardando = "Agarrar";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    ASSERT_EQ(s.envios.size(), 2) << s.envios.join('\n').toStdString();
    EXPECT_TRUE(s.envios[0].startsWith("PDJ/8||8|ATQ|"));
    EXPECT_TRUE(s.envios[1].startsWith("MST/0||MST|ATQ|"));
    const Registro::TRegistro b = lido(s.envios[0]);
    EXPECT_EQ(b.alvo, "Bran");
    EXPECT_EQ(b.posicao, "2");
    // Our own player id travels as the return, which is how the defender's copy knows where to
    // send the outcome of a resisted roll.
    EXPECT_EQ(b.retorno, "7");
    EXPECT_EQ(b.atacante, "Aria");
    EXPECT_EQ(lido(s.envios[1]).posicao, "4");
    // The unmatched target is told, not sent to the previous target's addressee.
    ASSERT_EQ(s.alerta.size(), 1);
    EXPECT_TRUE(s.alerta[0].contains("Ninguém"));
    EXPECT_EQ(e.aguardando, "");
    // A full run leaves both trace lines. Tests of early returns look for the missing second one.
    EXPECT_EQ(s.trace, (QStringList{"FrmRolagens.EnviaCallBack", "FrmRolagens.EnviaCallBack_End"}));
}

TEST(EnviaResultado, ATargetWhoseNameHoldsACommaIsOneTarget)
{
    // The tracker names a prepared creature "given name_creature_number", and creature
    // names hold commas.
    Envio::TEntradaEnvio e = base();
    // A plain split at the commas would give three names, two of them in no row, and so alerts and
    // a lost attack.
    const QString goblin = QString::fromUtf8("Goblin A_Goblin, Combatente de 1º Nível_1");
    e.lista << linhaLista(goblin, "CRI", "0", "5");
    e.alvos = goblin + QStringLiteral(",Bran");
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_TRUE(s.alerta.isEmpty()) << s.alerta.join('\n').toStdString();
    ASSERT_EQ(s.envios.size(), 2) << s.envios.join('\n').toStdString();
    EXPECT_TRUE(s.envios[0].startsWith("MST/0||MST|ATQ|"));
    EXPECT_EQ(lido(s.envios[0]).alvo, goblin);
    EXPECT_EQ(lido(s.envios[0]).posicao, "5");
    EXPECT_EQ(lido(s.envios[1]).alvo, "Bran");
}

TEST(EnviaResultado, SheetTestsGoToTheMasterWhenNoTargetAndOtherRollsSendNothing)
{
    struct Caso {
        QString tipo, aguardando, alvos;
        QStringList envios;
    };
    // In the first case there is no target and the answer goes to the master, with MST also
    // written as the target. The last roll is not a test, so it sends nothing even though a target
    // is named.
    const QList<Caso> casos{
        {"Teste de Força", "Teste de Força", "",
         {"MST/0||MST|RSP|<D20>15</D20><PER>7</PER><ALV>MST</ALV><TST>Teste de Força</TST>"}},
        // Any other test travels as an answer too, so a dispatcher can read it.
        {"Teste de Sorte", "", "Bran", {"PDJ/8||8|RSP|<D20>15</D20><PER>7</PER><ALV>Bran</ALV><TST>Teste de Sorte</TST>"}},
        {"Dado Livre", "", "Bran", {}},
    };
    for (const Caso &c : casos) {
        Envio::TEntradaEnvio e = base();
        e.tipo = c.tipo;
        e.aguardando = c.aguardando;
        e.alvos = c.alvos;
        e.d20 = "15";
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        EXPECT_EQ(s.envios, c.envios) << c.tipo.toStdString();
        // The wait is cleared in all three cases, including the one that sent nothing.
        EXPECT_EQ(e.aguardando, "");
    }
}

TEST(EnviaResultado, TheInitiativeAnswerReturnsEarlyAndClearsTheWait)
{
    for (const char *org : {"Ficha", "Aliados"}) {
        Envio::TEntradaEnvio e = base();
        e.orgPDJ = org;
        e.tpIni = "PDJ_7_2";
        e.tipo = "Iniciativa";
        e.aguardando = "Iniciativa";
        e.d20 = "17";
        // A target is set to show that it is ignored: the initiative answer goes to the master
        // whatever is selected.
        e.alvos = "Bran";
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        // tpIni is filled in both rounds, so it is the origin "Aliados", not the key being
        // present, that adds the ALI tag.
        const QString ali = QString(org) == "Aliados" ? "<ALI>PDJ_7_2</ALI>" : "";
        EXPECT_EQ(s.envios, QStringList{"MST/0||MST|INI|RSP|<D20>17</D20><PER>7</PER>" + ali});
        EXPECT_EQ(e.aguardando, "");
        EXPECT_FALSE(s.trace.contains("FrmRolagens.EnviaCallBack_End"));
    }
}

TEST(EnviaResultado, TheMastersAttackOnHisOwnCombatantOpensHisDamageFormWithoutASend)
{
    Envio::TEntradaEnvio e = base();
    // An empty origin together with the master flag makes this the master's own roll; the sheet
    // tests keep "Ficha" from base().
    e.orgPDJ = "";
    e.mestre = true;
    e.pdj = false;
    e.callingFormName = "FrmINI";
    e.atacanteMestre = "Ogro";
    // One target of each kind. Orc is the master's own, so its record goes to AbreDano, while
    // Bran's travels to player 8.
    e.alvos = "Orc,Bran";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    ASSERT_EQ(s.danos.size(), 1);
    EXPECT_EQ(s.danos[0].alvo, "Orc");
    EXPECT_EQ(s.danos[0].atacante, "Ogro");
    // The master is the return too, so an answer to this attack comes back to him.
    EXPECT_EQ(s.danos[0].retorno, "MST");
    ASSERT_EQ(s.envios.size(), 1);
    EXPECT_TRUE(s.envios[0].startsWith("PDJ/8||8|ATQ|"));

    // Through a targets grid (a special ability) the master's combatant is DEST MST, id 0.
    e.tipo = "AE_Sopro";
    e.grade = {{"»", "Orc", "CRI", "0", "", ""}};
    e.alvos = "Orc";
    // A fresh outlet, while e is reused with the changes above. The grid route sends even to the
    // master's own creature, unlike the tracker route before it.
    Saida g;
    Envio::EnviaCallBack(e, g, r);
    ASSERT_EQ(g.envios.size(), 1);
    EXPECT_TRUE(g.envios[0].startsWith("MST/0||MST|ATQ|"));
}

TEST(EnviaResultado, TheMastersTestRequestGoesToMarkedPlayersOnlyWhenNoTargetIsNamed)
{
    Envio::TEntradaEnvio e = base();
    e.orgPDJ = "";
    e.mestre = true;
    e.callingFormName = "FrmINI";
    e.tipo = "Teste de Força";
    // These tags are sent as they are, behind the head of each addressee.
    e.pedidoTeste = Canal::TComando().AddTag("TST", "Força").AddTag("CD", "15");
    // One row for each reason to be chosen or skipped: a marked player, a marked creature and an
    // unmarked player. Only the first gets the request.
    e.grade = {{"»", "Bran", "PDJ", "8", "", ""}, {"»", "Orc", "CRI", "0", "", ""}, {"", "Aria", "PDJ", "7", "", ""}};
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_EQ(s.envios, QStringList{"PDJ/8||8|<TST>Força</TST><CD>15</CD>"});
    EXPECT_EQ(e.aguardando, "");

    e.tipo = "Iniciativa";
    e.aguardando = "";
    Saida i;
    Envio::EnviaCallBack(e, i, r);
    // Initiative is not sent as a test request but handed to the outlet's own call, once.
    EXPECT_EQ(i.pedidosIni, 1);
    EXPECT_EQ(e.aguardando, "");
}

TEST(EnviaResultado, ImprovedFeatsMarkSpecialAttacksAndDisarms)
{
    struct Caso {
        QString tipo, especial, talentos, arma, aguardando;
        bool ap;
    };
    // Each kind looks for its own number as a whole entry of the talent list: 173 for Agarrar, 170
    // for Encontrão, 153 for Desarme and 373 for Separar. A disarm is also marked when the
    // weapon's BASE is AD or when the wait is "Revide". The case of Separar with 153 checks that
    // the disarm number does not count for a sunder.
    const QList<Caso> casos{
        {"Outras Rolagens", "Agarrar", "12,173", "", "", true},
        {"Outras Rolagens", "Agarrar", "82", "", "", false},
        {"Outras Rolagens", "Encontrão", "170", "", "", true},
        {"001 - Espada", "Desarme", "", "<BASE>CC</BASE>", "", false},
        {"001 - Espada", "Desarme", "153", "<BASE>CC</BASE>", "", true},
        {"001 - Espada", "Desarme", "", "<BASE>CC</BASE>", "Revide", true},
        {"001 - Arco", "Desarme", "", "<BASE>AD</BASE>", "", true},
        {"001 - Espada", "Separar", "153", "<BASE>CC</BASE>", "", false},
        {"001 - Espada", "Separar", "373", "<BASE>CC</BASE>", "", true},
    };
    for (const Caso &c : casos) {
        Envio::TEntradaEnvio e = base();
        e.tipo = c.tipo;
        e.ataqueEspecial = c.especial;
        e.talentos = c.talentos;
        e.qrArma = c.arma;
        e.aguardando = c.aguardando;
        e.alvos = "Bran";
        e.grade = {{"»", "Bran", "PDJ", "8", "", ""}};
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        ASSERT_EQ(s.envios.size(), 1) << c.tipo.toStdString();
        EXPECT_EQ(lido(s.envios[0]).aprimorado, c.ap) << c.especial.toStdString() << " " << c.talentos.toStdString();
    }
}

namespace {

// This copy defends: the attacker's record arrived with its roll and return address.
Envio::TEntradaEnvio defensor(const QString &aguardando, int ataque, int defesa, const QString &ret, bool ap)
{
    // The roles are turned round from base(): this copy belongs to Bran, player 8, and Aria's
    // attack is already stored in callDano. The kind of resisted roll comes from the wait, and
    // anything other than "Desarme" builds a sunder record.
    Envio::TEntradaEnvio e = base();
    e.perNome = "Bran";
    e.idPer = "8";
    e.aguardando = aguardando;
    e.rAuto = "Ataque";
    e.tipo = "002 - Machado";
    Registro::TAtaqueArma a;
    a.ataque = ataque;
    a.dano = 12;
    a.especial = aguardando == "Desarme" ? Registro::TEspecialArma::Desarme : Registro::TEspecialArma::Separar;
    Registro::TAnexos anexos;
    anexos.aprimorado = ap;
    // ret becomes the record's return address. The verdict is sent there, so the tests can move it
    // between a player and the master without touching the rest.
    e.callDano = Registro::Ataque({"8", "Bran", "Aria", ret, "2"}, Registro::ParteArma(a), anexos).Texto();
    // The total is captured by value because the callback runs after this function has returned.
    e.parte = [defesa](const QString &) { return parteAtaque(defesa); };
    return e;
}

} // namespace

TEST(EnviaResultado, AResistedDisarmIsJudgedHereAndTheOutcomeGoesToTheRecordsReturn)
{
    struct Caso {
        int ataque, defesa;
        QString ret;
        bool ap;
        QString para, palavra, aguardando;
        int preparos;
    };
    // The defender needs to beat the attacker: 15 against 15 loses and 16 wins. A win opens a
    // counter-attempt, with the wait set to "Revide" and a new action prepared, unless the attack
    // was marked as improved.
    const QList<Caso> casos{
        {15, 15, "7", false, "PDJ/7", "PERDEU", "", 0},      // a tie goes to the attacker
        {15, 16, "7", false, "PDJ/7", "VENCEU", "Revide", 1},
        {15, 16, "7", true, "PDJ/7", "VENCEU", "", 0},
        {15, 10, "", false, "MST/0", "PERDEU", "", 0},      // no return: the master, as before
    };
    for (const Caso &c : casos) {
        Envio::TEntradaEnvio e = defensor("Desarme", c.ataque, c.defesa, c.ret, c.ap);
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        ASSERT_EQ(s.envios.size(), 1);
        // The text is written from the defender's side, so "PERDEU" means that the attacker got
        // through.
        EXPECT_TRUE(s.envios[0].startsWith(c.para + "||MSG|Bran " + c.palavra + " o Teste Resistido de Desarme|"))
            << s.envios[0].toStdString();
        EXPECT_EQ(e.aguardando, c.aguardando);
        EXPECT_EQ(s.preparos, c.preparos);
        // The defender sees exactly one dialog, Ok or Erro, whatever the outcome.
        EXPECT_EQ(s.ok.size() + s.erro.size(), 1);
        if (c.ap)
            EXPECT_TRUE(s.ok[0].contains("Desarme Aprimorado"));
        // The next roll is already set up as a disarm. An attack sent while waiting for "Revide"
        // is itself marked as improved, as the feats table shows, and an improved attack gives no
        // further counter, so the exchange ends there.
        if (c.aguardando == "Revide")
            EXPECT_EQ(e.ataqueEspecial, "Desarme");
        EXPECT_FALSE(s.trace.contains("FrmRolagens.EnviaCallBack_End"));
    }
}

TEST(EnviaResultado, ALostSunderDamagesTheWeaponByTheHouseRule)
{
    struct Caso {
        bool quebra;
        QString arma;
        int pvItem;
        QString mensagem;          // the attacker's notice contains
        QString dialogo;           // the defender's error contains ("" none)
        std::optional<int> gravado;
    };
    // The damage is 12 throughout. Untracked, it is taken from the maximum of 10: hardness 2 lets
    // 10 through and breaks the item, hardness 5 lets 7 through and leaves 3. Tracked, it is taken
    // from the stored points: hardness 15 still costs 1, so 9 becomes 8, and 10 points against 6
    // stop at 0 instead of going negative.
    const QList<Caso> casos{
        // Hardness 15 against 12 damage, untracked: 0 points, no dialog.
        {false, "<DUR>15</DUR><PV>10</PV>", 0, "se levou 0 pontos", "", std::nullopt},
        {false, "<DUR>2</DUR><PV>10</PV>", 0, "se quebrou", "e se quebrou!", std::nullopt},
        {false, "<DUR>5</DUR><PV>10</PV>", 0, "restando 3 PVs", "O PV máximo do item é 10", std::nullopt},
        // Tracked: at least 1 point; the rest stored.
        {true, "<DUR>15</DUR><PV>10</PV>", 9, "restando 8 PVs", "O PV ATUAL do item é 8", 8},
        {true, "<DUR>2</DUR><PV>10</PV>", 6, "se quebrou", "e se quebrou!", 0},
    };
    for (const Caso &c : casos) {
        Envio::TEntradaEnvio e = defensor("Separar", 15, 10, "7", false);
        e.quebraItens = c.quebra;
        e.qrArma = c.arma;
        Saida s;
        // Links attack 2 to item 55, whose stored points the next line sets. The untracked cases
        // get the link as well, so an unwanted write would show.
        s.itensAtaque[2] = "55";
        s.pvItem[55] = c.pvItem;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        ASSERT_EQ(s.envios.size(), 1);
        EXPECT_TRUE(s.envios[0].startsWith("PDJ/7||MSG|"));
        EXPECT_TRUE(s.envios[0].contains(c.mensagem)) << s.envios[0].toStdString();
        if (c.dialogo.isEmpty())
            EXPECT_TRUE(s.erro.isEmpty());
        else
            EXPECT_TRUE(s.erro.value(0).contains(c.dialogo)) << s.erro.value(0).toStdString();
        // Without an expected value the stored points must be just what the case put in.
        if (c.gravado)
            EXPECT_EQ(s.pvItem.value(55), *c.gravado);
        else
            EXPECT_EQ(s.pvItem.value(55), c.pvItem);
        EXPECT_EQ(e.aguardando, "");
    }

    // The master's creature: the item's hit points by its size class, nothing stored.
    Envio::TEntradaEnvio e = defensor("Separar", 15, 10, "7", false);
    // The empty origin turns the defender into the master's creature. This record has no PV tag,
    // so the two-handed class supplies the maximum of 30.
    e.orgPDJ = "";
    e.quebraItens = true;
    e.qrArma = "<DUR>5</DUR><CATEGORIA>Duas Mãos</CATEGORIA>";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_TRUE(s.erro.value(0).contains("O PV máximo do item é 30"));
    // Tracking is on, yet nothing may be written for a creature's weapon.
    EXPECT_TRUE(s.pvItem.isEmpty());

    // The size classes as the catalogue spells them ("Uma Mão"), and in other cases.
    const struct {
        const char *categoria;
        int pv;
    } classes[] = {{"Leve", 20}, {"Uma Mão", 25}, {"Uma mão", 25}, {"UMA MÃO", 25}, {"Duas Mãos", 30},
                   {"Dupla", 40}, {"Exótica", 0}};
    // The comparison has to ignore case for accented letters too, or "UMA MÃO" would miss its 25.
    // A class that is not known gives 0.
    for (const auto &k : classes)
        EXPECT_EQ(Envio::PVPorCategoria(QString::fromUtf8(k.categoria)), k.pv) << k.categoria;
}

TEST(EnviaResultado, AnAttackOfOpportunityBeforeAResistedRollKeepsTheWait)
{
    struct Caso {
        QString aguardando, rAuto, depois, rAutoDepois;
        int preparos;
    };
    // After an attack of opportunity both resisted waits stay. For Desarme the automatic action
    // also moves on to "Ataque" and a new roll is prepared at once, while Agarrar leaves both
    // alone. An ordinary attack simply clears its wait.
    for (const Caso &c : {Caso{"Desarme", "AtaqueOP", "Desarme", "Ataque", 1},
                          Caso{"Agarrar", "AtaqueOP", "Agarrar", "AtaqueOP", 0},
                          Caso{"Teste", "Ataque", "", "Ataque", 0}}) {
        Envio::TEntradaEnvio e = base();
        e.aguardando = c.aguardando;
        e.rAuto = c.rAuto;
        e.alvos = "Bran";
        e.categoria = 3;
        // Any value other than 0 would do: it shows that uRola is reset only when a new action is
        // prepared.
        e.uRola = 99;
        e.repetindo = true;
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        EXPECT_EQ(s.envios.size(), 1);
        EXPECT_EQ(e.aguardando, c.depois);
        EXPECT_EQ(e.rAuto, c.rAutoDepois);
        EXPECT_EQ(s.preparos, c.preparos);
        EXPECT_EQ(e.uRola, c.preparos ? 0 : 99);
        // The repetition mark is dropped in all three cases, even when the wait is kept.
        EXPECT_FALSE(e.repetindo);
    }
}

TEST(EnviaResultado, HealingAppliesHereForOneselfAndOnesAllyAndTravelsOtherwise)
{
    // A heal of 9 that hits automatically, shared by the three deliveries below.
    const auto cura = [](const QString &) {
        Registro::TParte p;
        p.Campo("AC", Registro::AcertoAutomatico).Campo("CUR", 9);
        return p;
    };
    Envio::TEntradaEnvio e = base();
    e.callingFormName = "FrmFichas,FrmMagias";
    e.magia.filtro = "Cura";
    e.magia.nome = "Curar Ferimentos Leves";
    e.parte = cura;
    // 15 plus 9 would be 24, so the maximum of 20 decides the result.
    e.pvAtual = 15;
    e.pvMaximo = 20;
    e.alvos = "Aria,Bran";
    e.grade = {{"»", "Aria", "PDJ", "7", "", ""}, {"»", "Bran", "PDJ", "8", "", ""}};
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_EQ(s.pvPersonagem.value(7), 20);
    EXPECT_EQ(s.campos.value("Ficha"), "20/20");
    // Healing oneself sends no heal record. The first message reports Aria's new hit points to the
    // master, and the second is Bran's heal, which his own copy applies.
    ASSERT_EQ(s.envios.size(), 2);
    EXPECT_EQ(s.envios[0], "MST/0||RSP|DN|<PER>7</PER><PV>20/20</PV>");
    EXPECT_TRUE(s.envios[1].startsWith("PDJ/8||8|CUR|"));

    // A refused write shows nothing new and tells nobody.
    Saida recusa;
    // The write comes before the display and the report, so a refusal leaves both undone.
    recusa.recusaPV = true;
    Envio::TEntradaEnvio e2 = base();
    e2.callingFormName = "FrmMagias";
    e2.magia.filtro = "Cura";
    e2.parte = cura;
    e2.pvAtual = 5;
    e2.pvMaximo = 20;
    e2.alvos = "Aria";
    Envio::EnviaCallBack(e2, recusa, r);
    EXPECT_TRUE(recusa.envios.isEmpty());
    EXPECT_TRUE(recusa.campos.isEmpty());

    // The ally's field, capped at its maximum, and the reply with its key.
    Envio::TEntradaEnvio a = base();
    a.orgPDJ = "Aliados";
    a.callingFormName = "FrmMagias";
    a.nomeAliado = "Lobo";
    a.tpIni = "PDJ_7_2";
    // 4 plus 9 is cut to the maximum of 10. The maximum is read from the field text, not from
    // pvMaximo, which belongs to the character.
    a.pvAliado = "4/10";
    a.magia.filtro = "Cura";
    a.parte = cura;
    a.alvos = "Lobo";
    Saida sa;
    Envio::EnviaCallBack(a, sa, r);
    EXPECT_EQ(sa.campos.value("Aliados"), "10/10");
    EXPECT_EQ(sa.pvAliado, "10/10");
    // The ally is reported by its tracker key in ALI, where a character is reported by its id in
    // PER.
    EXPECT_EQ(sa.envios, QStringList{"MST/0||RSP|DN|<ALI>PDJ_7_2</ALI><PV>10/10</PV>"});
}

TEST(EnviaResultado, HitPointFieldsHealUpToTheirMaximum)
{
    EXPECT_EQ(Envio::CuraCampo("4/10", 3), QString("7/10"));
    EXPECT_EQ(Envio::CuraCampo("8/10", 5), QString("10/10"));
    EXPECT_EQ(Envio::CuraCampo("12/10", 5), QString("12/10")); // above the maximum (temporary) stays
    // The current value may be below zero, so the minus sign must be read as part of the number.
    EXPECT_EQ(Envio::CuraCampo("-3/10", 2), QString("-1/10"));
    // A current value that is no number, or a field without a slash, gives no result instead of
    // counting as 0.
    EXPECT_EQ(Envio::CuraCampo("x/10", 2), std::nullopt);
    EXPECT_EQ(Envio::CuraCampo("10", 2), std::nullopt);
}

TEST(EnviaResultado, ADamageSpellOffersItsRepetitionAndNoTakesBackWhatWasAdded)
{
    struct Caso {
        int rodadas;
        QString ativos, preparada;
        bool repetindo;
        int entradas;       // after the question
        int depoisNao;
    };
    // One entry is made when the spell repeats, and a second when the talent 353 is active or
    // prepared as well. With 353 alone there is a single entry. The number of rounds does not
    // change the number of entries: 3 rounds still give one.
    const QList<Caso> casos{
        {0, "", "", false, 0, 0},      // nothing repeats: no question
        {3, "", "", false, 1, 0},
        {0, "353", "", false, 1, 0},   // one round by the metamagic alone
        {2, "353", "", false, 2, 0},   // doubled
        {1, "", "353", false, 2, 0},
        {3, "", "", true, 0, 0},       // cast during a repetition: no question
    };
    for (const Caso &c : casos) {
        Envio::TEntradaEnvio e = base();
        e.callingFormName = "FrmMagias";
        e.magia.filtro = "Dano";
        e.magia.nome = "Bola de Fogo";
        e.rodadasRepete = c.rodadas;
        e.metaAtivos = c.ativos;
        e.metaPreparada = c.preparada;
        e.repetindo = c.repetindo;
        e.rodada = 4;
        e.alvos = "Bran";
        e.grade = {{"»", "Bran", "PDJ", "8", "", ""}};
        Saida s;
        QList<TRepeticaoMagia> r;
        Envio::EnviaCallBack(e, s, r);
        ASSERT_EQ(s.envios.size(), 1);
        EXPECT_EQ(r.size(), c.entradas) << c.rodadas << c.ativos.toStdString() << c.preparada.toStdString();
        // The caster's key is built from the player id when none was set, and the entries use it
        // as their owner.
        EXPECT_EQ(e.tpIni, "PDJ_7");
        // The metamagic is used up by the cast, so both fields are emptied even in the cases that
        // ask nothing.
        EXPECT_EQ(e.metaAtivos, "");
        EXPECT_EQ(e.metaPreparada, "");
        // Must leave here, because the checks below read r[0], which does not exist in these
        // cases.
        if (c.entradas == 0) {
            EXPECT_TRUE(s.perguntas.isEmpty());
            continue;
        }
        EXPECT_EQ(s.perguntas, QList<int>{Envio::PerguntaRepeteNumero});
        EXPECT_TRUE(s.textoPergunta.startsWith("A Magia Bola de Fogo parece repetir o dano por "));
        // "Não" is stored along with the question, so until somebody answers, the reply on record
        // is a refusal.
        EXPECT_EQ(s.resposta, "Não");
        EXPECT_EQ(r[0].dono, "PDJ_7");
        EXPECT_EQ(r[0].rodada, 4);
        // The entry keeps the complete text of the delivery, head included.
        EXPECT_TRUE(r[0].teste.startsWith("|8|ATQ|"));
        // The entries were added before the question was answered, so a No has to remove them. The
        // list began empty, which is why nothing may be left, not even from the doubled cases.
        Envio::NaoRepetir(r);
        EXPECT_EQ(r.size(), c.depoisNao);
    }
}

TEST(EnviaResultado, ADamageSpellRepeatsTheCastersPendingEntryOfAnotherRound)
{
    Envio::TEntradaEnvio e = base();
    e.callingFormName = "FrmMagias";
    e.magia.filtro = "Dano";
    e.rodada = 5;
    e.alvos = "Bran";
    e.grade = {{"»", "Bran", "PDJ", "8", "", ""}};
    // One entry for each reason: another caster's, our own from the current round 5, and our own
    // from round 4. Only the last may be repeated, and the outlet gets its index in this list.
    QList<TRepeticaoMagia> r(3);
    r[0].dono = "PDJ_9";
    r[1].dono = "PDJ_7";
    r[1].rodada = 5;
    r[2].dono = "PDJ_7";
    r[2].rodada = 4;
    Saida s;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_EQ(s.repete, QList<int>{2});
}

TEST(EnviaResultado, ThePointQuestionDefersTheWholeDelivery)
{
    Envio::TEntradaEnvio e = base();
    e.alvos = "Bran";
    e.perguntaPontos = true;
    Saida s;
    QList<TRepeticaoMagia> r;
    std::optional<Envio::TEntradaEnvio> guardada;
    // The callback receives a copy of the whole input to keep until the question is answered.
    Envio::EnviaCallBack(e, s, r, [&](const Envio::TEntradaEnvio &g) { guardada = g; });
    EXPECT_TRUE(s.envios.isEmpty());
    ASSERT_TRUE(guardada);
    // The flag must be off in the copy, or delivering it would ask the same question again without
    // end.
    EXPECT_FALSE(guardada->perguntaPontos);
    Envio::EnviaCallBack(*guardada, s, r);
    EXPECT_EQ(s.envios.size(), 1);
}

TEST(EnviaResultado, DebugLinesAndEscapedNamesInMessages)
{
    Envio::TEntradaEnvio e = base();
    e.debug = true;
    e.alvos = "Bran";
    // An empty roll still gets its D20 line in the debug text.
    e.d20 = "";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    ASSERT_EQ(s.debug.size(), 1);
    EXPECT_EQ(s.debug[0], "EnviaCallBack:\rALVOS:Bran\rD20:\rDANOS:<AC>18</AC><DN>6</DN><NM>Espada</NM>\r");

    // A name cannot add a head or a field to the message.
    const Canal::TComando m = Envio::Mensagem("Bran|ALL|<X>1</X> VENCEU");
    // Written out and read back, because the bars and angle brackets in the name could otherwise
    // be taken for separators and tags. The name must return as one single word.
    const Canal::TComando l = Canal::TComando::Ler(m.Texto());
    EXPECT_EQ(l.Palavras(), (QStringList{"MSG", "Bran|ALL|<X>1</X> VENCEU"}));
    EXPECT_TRUE(l.Tags().isEmpty());
}

namespace {
// A tracker grid held in memory, with the column as first argument and the row as second. Reading
// outside it gives an empty text, but SetCell indexes directly, so the row and column must exist.
struct GradeEnvio : IGradeIniciativa {
    QVector<QStringList> linhas;
    int atual = 0;
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int l) const override { return linhas.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { linhas[l][c] = t; }
    int CurrentRow() const override { return atual; }
    bool ListarPorNomes() const override { return true; }
};
}

TEST(EnviaResultado, TheMastersCreatureHealsOnItsTrackerRow)
{
    GradeEnvio g;
    // The rows are made wide enough for the name and hit point columns before anything is written
    // into them. Row 0 stays without a name.
    g.linhas = {QStringList(44), QStringList(44), QStringList(44)};
    g.linhas[1][ColunaGrade::Nome] = "Ogro";
    g.linhas[1][ColunaGrade::PV] = "10/30";
    g.linhas[2][ColunaGrade::Nome] = "Ogro";
    g.linhas[2][ColunaGrade::PV] = "25/30";
    // Two rows share the name, so the current row decides: row 2 goes from 25 to 33 and is cut to
    // 30, and row 1 must not move.
    g.atual = 2;
    EXPECT_TRUE(Envio::CuraNaGrade(g, "Ogro", 8));
    EXPECT_EQ(g.linhas[2][ColunaGrade::PV], "30/30");
    EXPECT_EQ(g.linhas[1][ColunaGrade::PV], "10/30");
    // The current row no longer carries the name, so the first row that does is healed: 10 plus 8
    // gives 18.
    g.atual = 0;
    EXPECT_TRUE(Envio::CuraNaGrade(g, "Ogro", 8));
    EXPECT_EQ(g.linhas[1][ColunaGrade::PV], "18/30");
    EXPECT_FALSE(Envio::CuraNaGrade(g, "Lobo", 8));

    Envio::TEntradaEnvio e = base();
    e.mestre = true;
    e.orgPDJ = "";
    e.perNome = "Ogro";
    e.callingFormName = "FrmINI,FrmMagias";
    e.magia.filtro = "Cura";
    e.parte = [](const QString &) { return Registro::TParte().Campo("CUR", 6); };
    e.alvos = "Ogro";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    // The master's creature is healed through the outlet with its name and the plain amount of 6,
    // and no message is sent.
    EXPECT_EQ(s.curasCriatura, (QList<QPair<QString, int>>{{"Ogro", 6}}));
    EXPECT_TRUE(s.envios.isEmpty());
}

TEST(EnviaResultado, ASelfHealInAShapeRepliesWithTheShapesFieldAndNeedsAKnownMaximum)
{
    Envio::TEntradaEnvio e = base();
    e.orgPDJ = "Forma";
    e.callingFormName = "FrmFormas,FrmMagias";
    e.magia.filtro = "Cura";
    e.parte = [](const QString &) { return Registro::TParte().Campo("CUR", 9); };
    // The heal of 9 is applied twice, each time with its own limit: the character goes from 10 to
    // 19 of 30, and the shape from 3 to its maximum of 8.
    e.pvAtual = 10;
    e.pvMaximo = 30;
    e.pvForma = "3/8";
    e.alvos = "Aria";
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    EXPECT_EQ(s.pvPersonagem.value(7), 19);
    EXPECT_EQ(s.campos.value("Ficha"), "19/30");
    EXPECT_EQ(s.campos.value("Forma"), "8/8");
    // The report carries the shape's 8/8, not the character's 19/30, though it is still keyed by
    // the player's id.
    EXPECT_EQ(s.envios, QStringList{"MST/0||RSP|DN|<PER>7</PER><PV>8/8</PV>"});

    // Hit points not loaded: nothing is written and the player is told.
    e.pvMaximo = 0;
    Saida v;
    Envio::EnviaCallBack(e, v, r);
    // A maximum of 0 counts as unknown. Healing against it could store a wrong value, so the
    // delivery stops before the write and the report.
    EXPECT_TRUE(v.pvPersonagem.isEmpty());
    EXPECT_TRUE(v.envios.isEmpty());
    EXPECT_EQ(v.erro.size(), 1);
}

TEST(EnviaResultado, AnEffectSpellSendsItsEffectRecordAndAsksNothing)
{
    Envio::TEntradaEnvio e = base();
    e.callingFormName = "FrmFichas,FrmMagias";
    e.magia.filtro = "Buff";
    e.magia.nome = "Bênção";
    e.magia.id = "41";
    // A damage spell with 3 rounds would ask about repeating. Set here, it proves that the
    // question depends on the kind of spell and not on the rounds alone.
    e.rodadasRepete = 3;
    e.alvos = "Orc,Bran";
    e.grade = {{"»", "Orc", "CRI", "0", "", ""}, {"»", "Bran", "PDJ", "8", "", ""}};
    Saida s;
    QList<TRepeticaoMagia> r;
    Envio::EnviaCallBack(e, s, r);
    ASSERT_EQ(s.envios.size(), 2);
    EXPECT_TRUE(s.envios[0].startsWith("MST/0||MST|MAG|"));
    EXPECT_TRUE(s.envios[1].startsWith("PDJ/8||8|MAG|"));
    // The record must also be read back as a spell, not merely carry MAG in its head.
    EXPECT_EQ(lido(s.envios[1]).forma, Registro::TForma::Magia);
    EXPECT_TRUE(s.perguntas.isEmpty());
    EXPECT_TRUE(r.isEmpty());
}
