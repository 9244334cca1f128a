// The detail of a picked action over a scratch rules database and faked look-ups: spell
// texts scaled to the caster level, the value list, the per-day suffix, class blocks of a
// feat, the panel's states, stances, manoeuvres and the action's dice.
#include "BancoMemoria.h"
#include "PrintQt.h"

#include "DetalheAcao.h"
#include "IniStore.h"
#include "Sessao.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Stands in for the look-ups behind Detalhe: answers come from the maps below, and the queries,
// active-row requests, trait ids and formulas asked for are logged so a test can check the
// question as well as the result. A key with no entry comes back as itself, as "#", "?" or as an
// empty string, depending on the look-up.
struct TFontesFalsas : Detalhe::IFontesDetalhe {
    QList<Acoes::TConsultaLista> consultas;
    QList<TLinhaAtivo> ativos;
    QStringList pedidosAtivo;
    QMap<qint64, QString> caracteristicas;
    QList<qint64> pedidasCar;
    QMap<QString, QString> valores; // formula -> value; others come back as they are
    QStringList formulas;
    QMap<QString, QString> talentos, itens, usos, tags;
    // Both values show up in the expected texts: level 10 gives terms such as (10/2), and 17
    // becomes "CD:17".
    int nivelConjurador = 10, cd = 17;
    QList<Detalhe::TClasse> classes;
    QList<qint64> marciais, disciplinas;
    QVector<QStringList> beneficios;

    // Not faked: the query is logged, then answered by its own Registros(), so the SQL really runs
    // against the scratch database.
    QString Local(const Acoes::TConsultaLista &c) override
    {
        consultas << c;
        return c.Registros();
    }
    // Builds a one-record answer whose source 2 and page 9 come out as "Fonte: Livro 2 Pag: 9".
    // The text goes in unescaped, so markup inside it must survive the reading. An unknown id
    // gives an empty string.
    QString Caracteristica(qint64 id) override
    {
        pedidasCar << id;
        const QString d = caracteristicas.value(id);
        return d.isEmpty() ? QString() : "<Reg_1><ID_FON>2</ID_FON><PAGINA>9</PAGINA><DESCRICAO>" + d + "</DESCRICAO></Reg_1>";
    }
    // The request is logged before the search, so misses are recorded too. Owner, action and
    // campaign must all match, and the first matching row wins.
    std::optional<TLinhaAtivo> Ativo(const QString &dono, int idAcao, qint64 cmp) override
    {
        pedidosAtivo << QStringLiteral("%1|%2|%3").arg(dono).arg(idAcao).arg(cmp);
        for (const TLinhaAtivo &l : ativos)
            if (l.tipo == dono && l.idAcao.toInt() == idAcao && l.idCmp == cmp)
                return l;
        return std::nullopt;
    }
    // Logged as formula@mode/class. A formula without an entry in valores returns unevaluated, so
    // any arithmetic seen in a result was done by the caller on the returned text.
    QString Valor(const QString &formula, int modo, int classe) override
    {
        formulas << QStringLiteral("%1@%2/%3").arg(formula).arg(modo).arg(classe);
        return valores.value(formula, formula);
    }
    QString MudaTag(const QString &t) override { return tags.value(t, t); }
    QString ExpandeTempo(const QString &t) override { return QString(t).replace("Rd", "Rodada(s)"); }
    QString Escola(const QString &id) override { return id == "1" ? "Evocação" : id == "12" ? "Espada" : "?"; }
    QString NomeClasse(const QString &id) override { return id == "426" ? "Espadachim" : "?"; }
    QString Livro(const QString &id) override { return "Livro " + id; }
    // Keys are "id.COLUMN", as in "8.DESCRICAO". The "#" for an unset column differs from a column
    // that is set but empty.
    QString Talento(const QString &id, const QString &c) override { return talentos.value(id + "." + c, "#"); }
    QString Item(const QString &id, const QString &c) override { return itens.value(id + "." + c, "#"); }
    QString UsosHoje(const QString &id) override { return usos.value(id); }
    int NivelConjurador() override { return nivelConjurador; }
    int CDMagia() override { return cd; }
    QList<Detalhe::TClasse> Classes() override { return classes; }
    QList<qint64> ClassesMarciais() override { return marciais; }
    QList<qint64> Disciplinas() override { return disciplinas; }
    const QVector<QStringList> &Beneficios() override { return beneficios; }
};

// GoogleTest builds a new fixture for each test, so the database, the logs and the state start
// clean every time; within one test they carry over from pick to pick.
class DetalheAcao : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    TFontesFalsas f;
    // Prepara reads and writes this state: the selected action, its benefits and the condition
    // label are checked here after a pick, and the next pick starts from what the last one left.
    Detalhe::TEstado e;

    // A failed ASSERT here keeps the test body from running, so no test works on a half-filled
    // database.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // Spells are picked with 5000 added to their ID, actions with the ID itself. Spell 1666
        // has NULL components. Rows 32, 33 and 34 are there to be left out of the stance list:
        // level too high, another school, and not a Postura.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into magias (ID,MAGIA,ID_ESC,ELEMENTO_TIPO,COMP_V,COMP_G,COMP_M,COMP_F,COMP_FD,COMP_XP,FORMULACAO,ALCANCE,
  AEA_DESC,AEA_FIXO,AEA_NUM,AEA_NIV,DUR_DESC,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,DISCIPAVEL,
  DANO_DESC,DANO_FIXO,DANO_NUM,DANO_NIV,DANO_MAX,TESTE,EFEITO,RM,DESCRICAO,ID_FON,PAGINA,AUTOMACAO) values
 (1,'Bola de Fogo',1,'Fogo','1','1','1','0','0',0,'1 ação padrão','Longo',
  'Explosão de $ m','6','','','Rd','1','1','2',3,'1',
  '$d6 de fogo','','1','1',10,'Reflexos','reduz à metade','Sim','Uma bola de fogo.',1,'231','0'),
 (2,'Toque Gélido',1,'','0','1','0','0','0',1,'1 ação padrão','Toque',
  'Uma criatura','','','','Instantânea','','','',0,'0',
  '','','','',0,'','','','Gelo.',NULL,'','2'),
 (1666,'Ataque Especial',1,'',NULL,NULL,NULL,NULL,NULL,NULL,'Livre','Pessoal',
  '','','','','','','','',0,'0','','','','',0,'','','','Recebido.',NULL,'',NULL);
insert into magias (ID,MAGIA,ID_ESC,ELEMENTO_TIPO,FOCO,FORMULACAO,ALCANCE,AEA_DESC,TESTE,EFEITO,DESCRICAO,BENEFICIOS) values
 (30,'Postura do Ferro',12,'Postura','Nenhum','1 ação rápida','Pessoal','Você','Nenhum','','Firme.','<CA>2|'),
 (31,'Postura d''Água',12,'Postura','Um golpe','1 ação rápida','Pessoal','Você','','','Fluida.','<REF>1|'),
 (32,'Postura Alta',12,'Postura','','','','','','','Alta.','<CA>4|'),
 (33,'Postura Outra',14,'Postura','','','','','','','Outra.',''),
 (34,'Golpe Baixo',12,'Golpe','','','','','','','Golpe.','');
insert into magias_cla (ID,ID_MAG,ID_CLA,NIVEL) values
 (1,30,426,1),(2,31,426,3),(3,32,426,5),(4,33,426,1),(5,34,426,1),(6,30,427,2);
insert into acoes (ID,ACAO,TEMPO,OPORTUNIDADE,BENEFICIOS,MAX,CD,AUTOMACAO,ID_ACAO_RAIZ,DESCRICAO,ID_FON,PAGINA) values
 (50,'Bônus do Mestre','Livre','0','','','',2,1,'Concedido.',NULL,''),
 (120,'Investida','Padrão','1','<BC>Correndo|<ATQ>2|','','',0,2,'Corre e ataca.',3,'154'),
 (123,'Falar','Livre','0','','','',0,1,'Fala.',NULL,''),
 (124,'Gritar','Livre','0','<ALV>1|<MED>1|','3','',1,1,'Grita.',NULL,''),
 (299,'Pontos de Fé','Livre','0','','5','',0,1,'',NULL,''),
 (309,'Magia','Livre','0','','5','',0,1,'',NULL,''),
 (311,'Liderança','Livre','0','','5','',0,1,'',NULL,''),
 (326,'Poder','Livre','0','','5','',0,1,'',NULL,'');
insert into habilidades (ID,HABILIDADE,DESCRICAO,ID_FON,PAGINA) values (12,'Flamejante','Chamas na lâmina.',4,'220');
insert into materiais (ID,NOME,DESCRICAO,ID_FON,PAGINA) values (7,'Mitral','Leve.',NULL,'');
)")));
        // Caller, character 7 and campaign 3 together with the owner key make the active-row
        // request "PDJ_7|action|3", which several tests compare literally.
        e.chamador = "FrmFichas";
        e.idPersonagem = "7";
        e.idCampanha = "3";
        e.selecionada.chaveDono = "PDJ_7";
    }

    Acoes::TItemLista Item(const QString &id, int tag = Acoes::ItemAcao)
    {
        Acoes::TItemLista i;
        i.tag = tag;
        i.tagString = id;
        return i;
    }
    Detalhe::TPainel Escolhe(const QString &id, int tag = Acoes::ItemAcao) { return Detalhe::Prepara(Item(id, tag), e, f); }
    // tipo holds the whole owner key, such as "PDJ_7", and cmp the campaign; a row differing in
    // either is not found by Ativo.
    static TLinhaAtivo Linha(const QString &tipo, const QString &idAcao, qint64 cmp, const QString &acao,
                             const QString &ben = QString(), const QString &org = QString())
    {
        TLinhaAtivo l;
        l.tipo = tipo;
        l.idAcao = idAcao;
        l.idCmp = cmp;
        l.acao = acao;
        l.beneficios = ben;
        l.org = org;
        return l;
    }
    // Appends one row in the column order that Detalhe reads by position. The order of the calls
    // matters, because an entry is picked by its index: "1000" is the first one here, and "13000"
    // plus the index works as well.
    void Entrada(const QString &nome, const QString &ben, const QString &max, const QString &org)
    {
        f.beneficios << QStringList{"5", nome, ben, max, "Livre", "0", "0", org};
    }
};

TEST_F(DetalheAcao, SpellTextsScaleTheirGroupsToTheCasterLevel)
{
    // Level 10 throughout. The area has only its fixed 6 in place of "$". The duration is
    // 1+(1*(10/2)) = 6, held to 3 and put after the text because that text has no "$". The damage
    // is 1*(10/1) = 10, just at its maximum, so "$d6" becomes "10d6".
    const QString bola = "Evocação [Fogo]\r"
                         "Componentes: V, G, M, \r"
                         "Tempo de Execução: 1 ação padrão\r"
                         "Alcance: Longo\r"
                         "Alvos, Área ou Efeito: Explosão de 6 m\r"
                         "Duração: Rodada(s) 3(Dissipável)\r"
                         "Dano ou Cura: 10d6 de fogo\r"
                         "Teste de Resistência: Reflexos ( CD:17) reduz à metade\r"
                         "Resistência à Magia: Sim\r"
                         "\rDescrição\rUma bola de fogo.\r"
                         "Fonte: Livro 1 Pag: 231";
    // Empty damage, save and resistance columns drop their lines, an empty element drops the
    // brackets, and a NULL source drops the "Fonte" line. The space after "Instantânea" remains
    // although no value follows it.
    const QString toque = "Evocação\r"
                          "Componentes: G, XP,\r"
                          "Tempo de Execução: 1 ação padrão\r"
                          "Alcance: Toque\r"
                          "Alvos, Área ou Efeito: Uma criatura \r"
                          "Duração: Instantânea \r"
                          "\rDescrição\rGelo.";
    // "6666" is spell 1666, whose description is followed by the failure text and the benefits of
    // its active row.
    const struct {
        const char *id;
        QString texto;
    } casos[] = {
        {"5001", bola},
        {"5002", toque},
        {"6666", "Evocação\rComponentes: \rTempo de Execução: Livre\rAlcance: Pessoal\r\rDescrição\rRecebido. falhou <DAN>2|"},
    };
    e.fracasso = "falhou";
    // The row exists for 6666 alone, so the other two spells show no "falhou" although the state
    // holds it for all three picks.
    f.ativos << Linha("PDJ_7", "6666", 3, "Ataque Recebido", "<DAN>2|");
    for (const auto &c : casos) {
        const Detalhe::TPainel p = Escolhe(c.id);
        ASSERT_TRUE(p.memo) << c.id;
        EXPECT_EQ(*p.memo, c.texto) << c.id;
    }
    // The duration's formula, fixed part first; its value 6 is over DUR_MAX 3.
    EXPECT_TRUE(f.formulas.contains("1+(1*(10/2))@1/0")) << f.formulas.join(" ; ").toStdString();
    // The damage has no fixed part, so its formula starts at the scaled term with no leading "+".
    EXPECT_TRUE(f.formulas.contains("1*(10/1)@1/0"));
    // The spell's own fields after a pick.
    EXPECT_EQ(e.selecionada.ORG, "MAG_1666");
    // 6666 was the last pick. The name comes from the active row, not from the spell's own "Ataque
    // Especial"; a spell with no active row leaves ACAO empty.
    EXPECT_EQ(e.selecionada.ACAO, "Ataque Recebido");
    EXPECT_EQ(e.selecionada.ID_ACAO_RAIZ, "9");
    EXPECT_EQ(e.selecionada.TEMPO, "Livre");
}

// A group is given as fixed part, number, levels per step, text and maximum. At level 10 the first
// case is 2+(1*(10/2)) = 7. Without a "$" the value follows the text, and a number that is not
// numeric yields no formula at all.
TEST(GrupoEscalado, FormulaCapAndDollar)
{
    // Hands the formula back unevaluated, so the 7 in "7 rodadas" shows that TextoGrupo does the
    // arithmetic after the look-up.
    const auto eco = [](const QString &f) { return f; };
    const struct {
        Detalhe::TGrupo g;
        bool dano;
        const char *formula, *texto;
    } casos[] = {
        {{"2", "1", "2", "$ rodadas", ""}, false, "2+(1*(10/2))", "7 rodadas"},
        {{"", "1", "2", "rodadas", "4"}, false, "1*(10/2)", "rodadas 4"},
        {{"", "x", "2", "rodadas", ""}, false, "", "rodadas "},
        {{"3", "", "2", "$ m", ""}, false, "3", "3 m"},
        {{"", "1", "2", "$ de dano", "3"}, true, "1*(10/2)", "3 de dano"},
        {{"4", " ", "2", "$ de dano", "3"}, true, "4", "3 de dano"},
        {{"", "", "", "Sem valor $.", ""}, false, "", "Sem valor ."},
    };
    for (const auto &c : casos) {
        // The formula is compared apart from the text, because a maximum can hide a wrong one: any
        // value above 3 would still read "3 de dano".
        EXPECT_EQ(Detalhe::FormulaGrupo(c.g, 10, c.dano), QString::fromUtf8(c.formula)) << c.texto;
        EXPECT_EQ(Detalhe::TextoGrupo(c.g, 10, c.dano, eco), QString::fromUtf8(c.texto)) << c.texto;
    }
}

// A single maximum counts up from 0 and leaves a trailing comma, while a list with ";" just gets
// commas. A value that is not a number gives "0,1,", and a negative or empty maximum gives
// nothing.
TEST_F(DetalheAcao, ValueListFromMax)
{
    f.valores["NV/2"] = "2";
    f.valores["xyz"] = "muitos";
    // The part after "@" tells which mode and class were used: "NV/2" is asked as 1/5 for a
    // character and 2/9 otherwise. For "xyz" the answer "muitos" is itself looked up again, under
    // class 9.
    const struct {
        const char *max;
        bool personagem;
        const char *lista, *formula;
    } casos[] = {
        {"3", true, "0,1,2,3,", "3@1/9"},
        {"1;2;4", true, "1,2,4", nullptr},
        {"NV/2", true, "0,1,2,", "NV/2@1/5"},
        {"NV/2", false, "0,1,2,", "NV/2@2/9"},
        {"<3>", false, "0,1,2,3,", "3@2/9"},
        {"xyz", true, "0,1,", "muitos@1/9"},
        {"-1", true, "", nullptr},
        {"", true, "", nullptr},
    };
    for (const auto &c : casos) {
        // Without this, a formula logged by an earlier case could satisfy the check of a later
        // one.
        f.formulas.clear();
        EXPECT_EQ(Detalhe::ListaValores(c.max, c.personagem, 5, 9, f), QString::fromUtf8(c.lista)) << c.max;
        // A null formula skips this check; it does not claim that nothing was looked up.
        if (c.formula)
            EXPECT_TRUE(f.formulas.contains(QString::fromUtf8(c.formula))) << c.max << " " << f.formulas.join(";").toStdString();
        // "<3>" must lose its angle brackets before it reaches the look-up.
        for (const QString &fm : f.formulas)
            EXPECT_FALSE(fm.contains('<') || fm.contains('>')) << fm.toStdString();
    }
    // Items are trimmed and empty ones dropped, so the trailing comma left by ListaValores adds no
    // blank choice.
    EXPECT_EQ(Detalhe::ItensValores("0,1, 2,,"), QStringList({"0", "1", "2"}));
}

TEST_F(DetalheAcao, ConditionRowAndDefaultValues)
{
    // Empty MAX: no condition row; the benefit's condition is its label.
    Detalhe::TPainel p = Escolhe("120");
    EXPECT_FALSE(p.layCond);
    EXPECT_FALSE(p.valores);
    // The label takes its text from the <BC> tag of the benefits.
    EXPECT_EQ(e.rotuloCondicao, QString::fromUtf8("Condição: Correndo"));
    EXPECT_EQ(p.lbInf2, "Tempo: Padrão (Gera Ataque de Oportunidade)");
    ASSERT_TRUE(p.automacao);
    EXPECT_EQ(p.automacao->imagem, 32);
    EXPECT_EQ(*p.memo, QString::fromUtf8("Corre e ataca.\rFonte: Livro 3 Pag: 154"));

    // Four actions take their default from a tag: 299 from <PFE>, 309 from <MAC>, 311 from <LID>
    // and 326 from <PDA>. The "0" of <LID> is a real default, unlike the empty one of action 124.
    f.tags = {{"<PFE>", "2"}, {"<MAC>", "4"}, {"<LID>", "0"}, {"<PDA>", "9"}};
    const struct {
        const char *id, *padrao;
    } casos[] = {{"299", "2"}, {"309", "4"}, {"311", "0"}, {"326", "9"}, {"124", ""}};
    for (const auto &c : casos) {
        p = Escolhe(c.id);
        EXPECT_TRUE(p.layCond) << c.id;
        ASSERT_TRUE(p.valores) << c.id;
        EXPECT_EQ(p.valorPadrao, QString::fromLatin1(c.padrao)) << c.id;
    }
    // These two checks read the last pick, so "124" with its MAX of 3 must stay at the end of the
    // table.
    EXPECT_EQ(*p.valores, QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(e.selecionada.MAX, "0,1,2,3,");
}

// The count of remaining uses needs all of a sheet, a character and a feat origin; otherwise just
// the daily maximum is shown. An empty stored count means nothing is used yet, so 3 of 3 remain.
// Benefits without <DIA> give no suffix.
TEST_F(DetalheAcao, PerDaySuffix)
{
    f.valores["3"] = "3";
    const struct {
        const char *ben, *org;
        bool daFicha, personagem;
        const char *restam, *sufixo;
    } casos[] = {
        {"<DIA>3|", "TAL_8", true, true, "1", " 1 de 3/Dia"},
        {"<DIA>3|", "TAL_8", true, true, "", " 3 de 3/Dia"},
        {"<DIA>3|", "TAL_8", false, false, "1", " 3/Dia"},
        {"<DIA>3|", "ITM_8", true, true, "1", " 3/Dia"},
        {"<CA>1|", "TAL_8", true, true, "1", ""},
    };
    for (const auto &c : casos) {
        f.usos["8"] = QString::fromLatin1(c.restam);
        EXPECT_EQ(Detalhe::SufixoDia(c.ben, c.org, "8", c.daFicha, c.personagem, 0, f), QString::fromLatin1(c.sufixo)) << c.org;
    }
    // On the panel: the name, then the suffix.
    Entrada("Fúria", "<BC>Em Fúria|<DIA>3|", "", "TAL_8");
    f.talentos["8.DESCRICAO"] = "Raiva.";
    f.usos["8"] = "2";
    EXPECT_EQ(Escolhe("1000").lbAcao, QString::fromUtf8("Fúria 2 de 3/Dia"));
    // The stored 2 is still there, but with this caller the remaining count is left out.
    e.chamador = "FrmAliados";
    EXPECT_EQ(Escolhe("1000").lbAcao, QString::fromUtf8("Fúria 3/Dia"));
}

// Blocks open with "----Class----". A matching block is returned without its line breaks and its
// class id is passed out; with no match, the text before the first marker is returned, its closing
// "\r" included.
TEST(TextoClasse, OnlyTheBlockOfTheCharactersClass)
{
    const QString desc = "Geral.\r----Monge----\rLinha A\r\nLinha B\r----Guerreiro----\rLinha C";
    const struct {
        QList<Detalhe::TClasse> classes;
        const char *texto;
        int classe;
    } casos[] = {
        {{{3, "Ladino", false, 2}, {9, "Monge", false, 4}}, "Linha ALinha B", 9},
        {{{11, "Guerreiro", false, 2}}, "Linha C", 11},
        {{{9, "Monge", false, 4}, {11, "Guerreiro", false, 2}}, "Linha ALinha B", 9},
        {{{3, "Ladino", false, 2}}, "Geral.\r", 1},
        {{}, "Geral.\r", 1},
    };
    for (const auto &c : casos) {
        // Starts at 1, which is also what the cases without a matching block expect back.
        int classe = 1;
        EXPECT_EQ(Detalhe::TextoClasse(desc, c.classes, classe), QString::fromUtf8(c.texto)) << c.texto;
        EXPECT_EQ(classe, c.classe) << c.texto;
    }
    int classe = 0;
    // The marker on the last line leaves nothing: the whole text is shown.
    EXPECT_EQ(Detalhe::TextoClasse("A\r----Monge----", {{9, "Monge", false, 1}}, classe), "A\r----Monge----");
    // The closed block goes as a whole. An opening "{<" that is never closed loses just those two
    // characters, so "b{<X>c{<" becomes "bX>c".
    EXPECT_EQ(Detalhe::SemBlocos("a{<CA>1|}b{<X>c{<"), "abX>c");
}

TEST_F(DetalheAcao, ActiveActionOffersOnlyToSwitchOff)
{
    // A marker value: if an active action rewrote the condition label, it would be gone.
    e.rotuloCondicao = "antes";
    f.ativos << Linha("PDJ_7", "124", 3, "Gritar");
    const Detalhe::TPainel p = Escolhe("124");
    EXPECT_TRUE(p.ativo);
    EXPECT_EQ(p.lbAtivar, "Desativar");
    EXPECT_EQ(p.imgAtiva, 9);
    EXPECT_FALSE(p.layCond || p.layAlvos || p.btnSort);
    // The confirm row stays visible while the action is active, since switching off needs it too.
    EXPECT_TRUE(p.layFich);
    EXPECT_EQ(e.rotuloCondicao, "antes");
    EXPECT_TRUE(f.pedidosAtivo.contains("PDJ_7|124|3"));

    // Off: its targets, condition row and the confirm row; kind 1 only shows the entry.
    f.ativos.clear();
    Detalhe::TPainel q = Escolhe("124");
    EXPECT_EQ(q.lbAtivar, "Ativar");
    // Action 124 meets both conditions: <ALV>1 within a campaign opens the targets, and a MAX of 3
    // opens the condition row.
    EXPECT_TRUE(q.layAlvos && q.layCond && q.layFich);
    q = Escolhe("124", Acoes::ItemBonusOuGrupo);
    EXPECT_FALSE(q.layAlvos || q.layCond || q.layFich);
    EXPECT_EQ(q.lbAcao, "Gritar");
}

TEST_F(DetalheAcao, SpeechBoxOnlyForActionOneTwentyThree)
{
    Acoes::TItemLista magia = Item("5002");
    magia.nome = QString::fromUtf8("Toque Gélido");
    // For a spell the title comes from the list item's name, while the selected ACAO stays empty
    // because no active row exists.
    EXPECT_EQ(Detalhe::Prepara(magia, e, f).lbAcao, QString::fromUtf8("Toque Gélido"));
    EXPECT_EQ(e.selecionada.ACAO, "");

    EXPECT_TRUE(Escolhe("123").layFala);
    EXPECT_FALSE(Escolhe("124").layFala);
    EXPECT_FALSE(Escolhe("5001").layFala);
}

// Targets need a campaign: cmp 0 hides them even with <ALV>2. Feats 184 and 2371 show them despite
// <ALV>0. TAL_18 checks that the origin is compared whole, not as the start of TAL_184.
TEST(AlvosEDados, TargetAreaAndDiceButton)
{
    const struct {
        const char *ben, *org;
        qint64 cmp;
        bool alvos;
    } alvos[] = {
        {"<ALV>0|<CA>1|", "AÇA_5", 3, false}, {"<ALV>1|", "AÇA_5", 3, true},  {"<ALV>2|", "AÇA_5", 0, false},
        {"<ALV>0|", "TAL_184", 3, true},      {"<ALV>0|", "TAL_2371", 3, true}, {"<CA>1|", "TAL_2371", 0, false},
        {"<CA>1|", "TAL_18", 3, false},
    };
    for (const auto &c : alvos)
        EXPECT_EQ(Detalhe::MostraAlvos(QString::fromUtf8(c.ben), QString::fromUtf8(c.org), c.cmp), c.alvos) << c.ben << c.org;
    // A die in the label is enough for the button. In the benefits, one inside <DAN> does not
    // count, while one under another tag such as <CA> does.
    const struct {
        const char *rotulo, *ben;
        bool dados;
    } dados[] = {
        {"Condição: 1d6 rodadas", "<DAN>1d6|", true},
        {"", "<DAN>1d6|", false},
        {"", "<CA>1d4|", true},
        {"", "<CA>1|", false},
        {"Condição: Correndo", "<ATQ>2|", false},
    };
    for (const auto &c : dados)
        EXPECT_EQ(Detalhe::MostraDados(QString::fromUtf8(c.rotulo), QString::fromUtf8(c.ben)), c.dados) << c.rotulo << c.ben;
}

// The clearing item must return with the question alone, before any query or active-row request.
// The clearing itself is a separate call, which empties the action and feat favourites and leaves
// the item ones.
TEST_F(DetalheAcao, FavouritesItemOnlyAsks)
{
    const Detalhe::TPainel p = Escolhe("0", Acoes::ItemLimpar);
    EXPECT_TRUE(p.pergunta);
    EXPECT_TRUE(f.consultas.isEmpty());
    EXPECT_TRUE(f.pedidosAtivo.isEmpty());

    IniStore s;
    s.grava("FavACA", "Favoritos", "12");
    s.grava("FavTAL", "Favoritos", "TAL_8");
    s.grava("FavITM", "Favoritos", "ITM_3");
    Detalhe::LimpaFavoritos(s);
    EXPECT_EQ(s.doc.value("FavACA", "Favoritos"), "");
    EXPECT_EQ(s.doc.value("FavTAL", "Favoritos"), "");
    EXPECT_EQ(s.doc.value("FavITM", "Favoritos"), "ITM_3");
}

// An ally's row and another campaign's row of the same entry are not this owner's.
TEST_F(DetalheAcao, EntryActiveRowIsThisOwnersInThisCampaign)
{
    Entrada("Fúria", "<BC>Em Fúria|<FOR>4|", "", "TAL_8");
    f.talentos["8.DESCRICAO"] = "Raiva.";
    // Each row misses in one part of the key, the first in the owner and the second in the
    // campaign. Their own names, benefits and TAL_99 would show up in the checks if either were
    // taken.
    f.ativos << Linha("ALI_7", "1000", 3, "Fúria do lobo", "<FOR>9|", "TAL_99")
             << Linha("PDJ_7", "1000", 9, "Fúria antiga", "<FOR>9|", "TAL_99");
    Detalhe::TPainel p = Escolhe("1000");
    EXPECT_FALSE(p.ativo);
    EXPECT_EQ(p.lbAcao, QString::fromUtf8("Fúria"));
    EXPECT_EQ(e.selecionada.ORG, "TAL_8");
    EXPECT_EQ(e.beneficios, QString::fromUtf8("<BC>Em Fúria|<FOR>4|"));

    // Once owner, action and campaign all match, the row's name and benefits replace those of the
    // entry.
    f.ativos << Linha("PDJ_7", "1000", 3, "Fúria maior", "<FOR>6|", "TAL_8");
    p = Escolhe("1000");
    EXPECT_TRUE(p.ativo);
    EXPECT_EQ(p.lbAcao, QString::fromUtf8("Fúria maior"));
    EXPECT_EQ(e.beneficios, "<FOR>6|");
    // Covers both picks: no request may go out with another owner or campaign.
    for (const QString &pedido : f.pedidosAtivo)
        EXPECT_EQ(pedido, "PDJ_7|1000|3");
}

// Three names compete: the action's "Bônus do Mestre", the active row's "outra" and the list
// line's own. The line's name must win in the label, the selection and the state, while the active
// row still decides that the button switches off.
TEST_F(DetalheAcao, MastersGrantIsNamedByItsRow)
{
    Acoes::TItemLista i = Item("50", Acoes::ItemBonusOuGrupo);
    i.acaoLinha = QString::fromUtf8("Bênção do Mestre");
    i.idLinha = 77;
    f.ativos << Linha("PDJ_7", "50", 3, "outra");
    const Detalhe::TPainel p = Detalhe::Prepara(i, e, f);
    EXPECT_EQ(p.lbAcao, QString::fromUtf8("Bênção do Mestre"));
    EXPECT_EQ(e.selecionada.ACAO, QString::fromUtf8("Bênção do Mestre"));
    EXPECT_EQ(e.idLinha, 77);
    EXPECT_EQ(e.nomeLinha, QString::fromUtf8("Bênção do Mestre"));
    EXPECT_EQ(p.lbAtivar, "Desativar");
}

TEST_F(DetalheAcao, EntryDescriptionsByOriginWithBoundIds)
{
    // The prefix picks the source of the text: HAB_ and MAT_ read the scratch tables, ITM_ and
    // CAR_ the faked look-ups. An unknown prefix gives an empty memo, and a row with no source
    // gives no "Fonte" line.
    const struct {
        const char *org, *memo;
    } casos[] = {
        {"HAB_12", "Chamas na lâmina.\rFonte: Livro 4 Pag: 220"},
        {"MAT_7", "Leve."},
        {"ITM_5", "Espada.\rFonte: Livro 2 Pag: 10"},
        {"CAR_4", "Um <b>traço</b>.\rFonte: Livro 2 Pag: 9"},
        {"DEF_x", ""},
        {"OUT_1", ""},
    };
    f.itens = {{"5.DESCRICAO", "Espada."}, {"5.ID_FON", "2"}, {"5.PAGINA", "10"}};
    f.caracteristicas[4] = "Um <b>traço</b>.";
    // Entries are added in table order, so the pick 13000 + i below meets casos[i].
    for (const auto &c : casos)
        Entrada("E", "<CA>1|", "", QString::fromLatin1(c.org));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        f.consultas.clear();
        const Detalhe::TPainel p = Escolhe(QString::number(13000 + i));
        ASSERT_TRUE(p.memo);
        EXPECT_EQ(*p.memo, QString::fromUtf8(casos[i].memo)) << casos[i].org;
        // A digit right after "= " would mean an id written into the SQL instead of being bound.
        for (const auto &c : f.consultas)
            EXPECT_FALSE(c.sql.contains(QRegularExpression("= \\d"))) << c.sql.toStdString();
    }
    // The 4 is from CAR_4. The 0 is from DEF_x, which uses the same look-up and whose "x" is no
    // number.
    EXPECT_EQ(f.pedidasCar, QList<qint64>({4, 0}));
    // A position past the list: nothing more is prepared.
    const Detalhe::TPainel p = Escolhe("13099");
    EXPECT_TRUE(p.parcial);
}

TEST_F(DetalheAcao, StancesUpToHalfTheHighestMartialLevel)
{
    // The Guerreiro's 9 must not count, as that class is not among the martial ones. The level
    // limit comes from the Espadachim's 5, halved and rounded up to 3; from 9 it would be 5 and
    // let "Postura Alta" in.
    f.classes = {{426, "Espadachim", true, 5}, {2, "Guerreiro", false, 9}};
    f.marciais = {426};
    f.disciplinas = {12, 13};
    Detalhe::TListaMTT m = Detalhe::ListaMTT("Texto", "<BC>|<MTT>Postura|", f);
    EXPECT_EQ(m.itens, QStringList({"Postura do Ferro", QString::fromUtf8("Postura d'Água")}));
    EXPECT_EQ(m.tag, 1);
    EXPECT_EQ(m.resultado, "");
    // Level, classes, disciplines and ids are bound values.
    ASSERT_GE(f.consultas.size(), 2);
    // One class gives one placeholder; the class ids never stand in the SQL text itself.
    EXPECT_EQ(f.consultas[0].sql, "Select ID_MAG From magias_cla Where NIVEL <= ? and ID_CLA in (?)");
    EXPECT_EQ(std::get<qint64>(f.consultas[0].valores[0]), 3);

    // No martial class: an empty list, the choice shown anyway.
    f.marciais.clear();
    m = Detalhe::ListaMTT("Texto", "<MTT>Postura|", f);
    EXPECT_TRUE(m.itens.isEmpty());
    EXPECT_EQ(m.tag, 1);

    // The detail of a stance, found by its name as a bound value.
    f.marciais = {426};
    // The apostrophe in the name would end a quoted SQL string early, so finding this stance
    // depends on the name being bound.
    Detalhe::TVariante v = Detalhe::Variante(1, QString(), QString::fromUtf8("Postura d'Água"), f);
    EXPECT_EQ(v.memo, QString::fromUtf8("Postura d'Água\rEspada (Postura)\rNivel: Espadachim 3\rPré-Requisito: Um golpe\r"
                                        "Ação de Iniciação: 1 ação rápida\rAlcance: Pessoal\rAlvo/Área: Você\r"
                                        "Teste de Resistência:  \r\rFluida."));
    EXPECT_EQ(v.beneficios, "<REF>1|");
    // Stance 30 belongs to both classes, at levels 1 and 2. With more than one martial class the
    // "Nivel" line is left out.
    f.marciais = {426, 427};
    v = Detalhe::Variante(1, QString(), "Postura do Ferro", f);
    EXPECT_FALSE(v.memo.contains("Nivel:"));
    EXPECT_EQ(v.beneficios, "<CA>2|");
    v = Detalhe::Variante(1, QString(), "Nenhuma", f);
    EXPECT_EQ(v.beneficios, "");
}

// Manoeuvres are written in the description as "{benefits}Name:text". ListaMTT collects the names
// and keeps the whole description in tagString; Variante, called with tag 2 and that description,
// cuts out the chosen part up to the next "{".
TEST(Manobras, NamesFromTheDescriptionAndTheChosenOne)
{
    TFontesFalsas f;
    const QString desc = "Escolha uma.{<CA>1|}Golpe A:texto a.{<ATQ>2|<DAN>1d6|}Golpe B:texto b.";
    Detalhe::TListaMTT m = Detalhe::ListaMTT(desc, "<MTT>Manobra|", f);
    EXPECT_EQ(m.itens, QStringList({"Golpe A", "Golpe B"}));
    EXPECT_EQ(m.tag, 2);
    EXPECT_EQ(m.tagString, desc);
    EXPECT_EQ(m.resultado, "");

    Detalhe::TVariante v = Detalhe::Variante(2, desc, "Golpe B", f);
    EXPECT_EQ(v.memo, "Golpe B:texto b.");
    EXPECT_EQ(v.beneficios, "<ATQ>2|<DAN>1d6|");
    v = Detalhe::Variante(2, desc, "Golpe A", f);
    EXPECT_EQ(v.memo, "Golpe A:texto a.");
    EXPECT_EQ(v.beneficios, "<CA>1|");

    // A "}" with no name before a ":" ends the list.
    EXPECT_EQ(Detalhe::ListaMTT("x{<CA>1|}Golpe A:a{<X>|}: nada{<Y>|}Golpe C:c", "", f).itens, QStringList({"Golpe A"}));
    EXPECT_EQ(Detalhe::ListaMTT("x{<CA>1|}Golpe A:a{<X>|} sem dois pontos", "", f).itens, QStringList({"Golpe A"}));
    // Nothing braced: the description stays.
    m = Detalhe::ListaMTT("Sem manobras.", "", f);
    // Tag -1 means there is no choice to offer, and the description is handed back as the result
    // to show.
    EXPECT_EQ(m.tag, -1);
    EXPECT_EQ(m.resultado, "Sem manobras.");
}

TEST_F(DetalheAcao, FeatWithStancesListsThemAndShowsNoDescription)
{
    // Level 1 halved must round up to 1; rounded down it would be 0 and the list would be empty.
    // "Postura Outra" is also level 1 but belongs to school 14.
    f.classes = {{426, "Espadachim", true, 1}};
    f.marciais = {426};
    f.disciplinas = {12};
    Entrada("Postura Marcial", "<BC>|<MTT>Postura|", "", "TAL_36");
    f.talentos["36.DESCRICAO"] = "Escolha uma postura.{<CA>1|}";
    const Detalhe::TPainel p = Escolhe("1000");
    ASSERT_TRUE(p.mtt);
    EXPECT_EQ(p.mtt->itens, QStringList({"Postura do Ferro"}));
    EXPECT_EQ(*p.memo, "");
}

// A missing count means one die, and a count may have two digits, as in "12d4". In "1d20+2d6" the
// second die is ignored, and the "d" inside "abcdefg" is not taken for a die.
TEST(Dados, CountAndFacesOfTheFirstDie)
{
    const struct {
        const char *texto;
        int faces, quantidade;
    } casos[] = {
        {"Condição: 2d6 rodadas", 6, 2}, {"<CA>3|d8", 8, 3},  {"d6", 6, 1},
        {"1d20+2d6", 20, 1},             {"12d4", 4, 12},     {"abcdefg 1d3", 3, 1},
    };
    for (const auto &c : casos) {
        const auto d = Detalhe::PrimeiroDado(c.texto);
        ASSERT_TRUE(d) << c.texto;
        EXPECT_EQ(d->faces, c.faces) << c.texto;
        EXPECT_EQ(d->quantidade, c.quantidade) << c.texto;
    }
    EXPECT_FALSE(Detalhe::PrimeiroDado("<CA>1|"));
}

TEST(Dados, LabelSelectsTheTotalElseTheBenefitTextTakesIt)
{
    QList<int> roladas;
    QList<int> faces;
    // Logs the faces asked for and deals the queued results in order. Once the queue is empty it
    // gives 1, so an extra roll changes the total instead of stopping the test.
    auto rola = [&](int f) {
        faces << f;
        return roladas.isEmpty() ? 1 : roladas.takeFirst();
    };
    roladas = {3, 5};
    Detalhe::TRolagem r = Detalhe::RolaDados(QString::fromUtf8("Condição: 2d6"), "<DAN>1d8|", rola);
    // The label's die goes first: 3 + 5 = 8, and the benefits keep their own 1d8 unrolled, as the
    // logged faces 6 and 6 confirm.
    EXPECT_TRUE(r.doRotulo);
    EXPECT_EQ(r.total, 8);
    EXPECT_EQ(r.beneficios, "<DAN>1d8|");
    EXPECT_EQ(faces, QList<int>({6, 6}));

    roladas = {2, 6};
    r = Detalhe::RolaDados("", "<FOR>2D6|<CA>2d6|", rola);
    EXPECT_FALSE(r.doRotulo);
    // One roll of 2 + 6 = 8 serves both places, and "2D6" matches in either case. A second roll
    // would find the queue empty and give 2.
    EXPECT_EQ(r.beneficios, "<FOR>8|<CA>8|");

    roladas = {4};
    r = Detalhe::RolaDados("", "<CA>d6|", rola);
    EXPECT_EQ(r.beneficios, "<CA>d6|");

    r = Detalhe::RolaDados("", "<CA>2|", rola);
    EXPECT_FALSE(r.rolou);
}

}
