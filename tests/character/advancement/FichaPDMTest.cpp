/*
 * Builds whole character sheets from a criteria list and checks the result: the section and key
 * values, the ledger lines, the pending choices and the hit points. The rules come from a source
 * made of lambdas over fixed rows, and the rolls from a die that follows a script, so each
 * expected value can be worked out by hand. A test makes an input, passes it with an optional
 * script to the build helper, and reads keys back from the sheet. Since the script is consumed in
 * order, expected values depend on the order in which the builder rolls.
 */
#include "FichaPDM.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Fixture rows: a human (no racial dice), an ogre race with two racial dice, three classes,
// a few skills and items.
TFontePDM FichaPDMFonte(bool comRaca = true)
{
    TFontePDM s;
    s.raca = [comRaca](const QString &id) -> TLinhaPDM {
        // An empty row means the creature has no playable race, which makes the builder refuse.
        if (!comRaca)
            return {};
        if (id == QStringLiteral("2"))
            return {{"ID", "20"}, {"RACA", "Ogro"}, {"ID_MON", "2"}, {"ID_CLA", "90"}, {"ADULTO", "15"},
                    {"MADURO", "40"}, {"ALTURA", "250"}, {"ALTURAF", "300"}, {"PESOF", "600"}};
        return {{"ID", "10"}, {"RACA", "Humano"}, {"ID_MON", "1"}, {"ID_CLA", ""}, {"ADULTO", "15"},
                {"MADURO", "35"}, {"ALTURA", "150"}, {"ALTURAF", "200"}, {"PESOF", "100"}};
    };
    s.classe = [](const QString &nome) -> TLinhaPDM {
        // The kit text lists item IDs, with a quantity in brackets: 30 twice, then 31, 32 and 33
        // once. The final x is no ID and has to be skipped.
        if (nome == QStringLiteral("Guerreiro"))
            return {{"ID", "5"}, {"CLASSE", "Guerreiro"}, {"DV", "d10"},
                    {"INICIAL", "<ITM>30[2],31,32,33,x</ITM>"}};
        if (nome == QStringLiteral("Clérigo"))
            return {{"ID", "3"}, {"CLASSE", "Clérigo"}, {"DV", "d8"}, {"INICIAL", ""}};
        if (nome == QStringLiteral("Ladino"))
            return {{"ID", "8"}, {"CLASSE", "Ladino"}, {"DV", "6"}, {"INICIAL", ""}};
        return {};
    };
    // Only class 90, the ogre's ID_CLA, counts as racial. The human's ID_CLA is empty, so it gets
    // no racial dice.
    s.classeRacial = [](const QString &, const QString &idCla) { return idCla == QStringLiteral("90"); };
    // At n = 1 this gives 0 for the XP column and 100 for the others; at n = 2, 1000 and 200. The
    // starting funds of 100.00 expected below come from here.
    s.xppo = [](const QString &coluna, int n) {
        return coluna == QStringLiteral("XP") ? 500.0 * n * (n - 1) : 100.0 * n;
    };
    s.tamanho = [](const QString &t) { return t == QStringLiteral("Grande") ? QString("6") : QString("5"); };
    s.pericias = [] {
        return QList<QPair<QString, QString>>{{"1", "Acrobacia"}, {"2", "Escalar"}, {"3", "Ofícios"}};
    };
    // Only Escalar (ID 2) is a class skill, and only when class 5, the Guerreiro, is among the
    // IDs.
    s.periciasDeClasse = [](const QStringList &ids) {
        return ids.contains(QStringLiteral("5")) ? QSet<QString>{"2"} : QSet<QString>{};
    };
    // The BENEFICIOS values cover the cases for improvement: empty, "." and a bare "<BF><ALV>0|"
    // still let an item be improved, while the effects of Espada Flamejante do not. The Tocha's
    // price uses a decimal comma on purpose, as both separators must be read.
    const QHash<QString, TLinhaPDM> itens{
        {"Espada Longa", {{"ID", "100"}, {"ITEM", "Espada Longa"}, {"BENEFICIOS", ""}, {"VALOR", "15"},
                          {"CATEGORIA", "Uma Mão"}, {"CLASSIFICACAO", "Arma"}, {"QUEBRA", "10"}, {"PV", "5"}}},
        {"Montante", {{"ID", "101"}, {"ITEM", "Montante"}, {"BENEFICIOS", "."}, {"VALOR", "50"},
                      {"CATEGORIA", "Duas Mãos"}, {"CLASSIFICACAO", "Arma"}}},
        {"Cota", {{"ID", "102"}, {"ITEM", "Cota"}, {"BENEFICIOS", "<BF><ALV>0|"}, {"VALOR", "150"},
                  {"CLASSIFICACAO", "Armadura Média"}}},
        {"Broquel", {{"ID", "103"}, {"ITEM", "Broquel"}, {"BENEFICIOS", ""}, {"VALOR", "15"},
                     {"CLASSIFICACAO", "Escudo"}}},
        {"Espada Flamejante", {{"ID", "104"}, {"ITEM", "Espada Flamejante"}, {"BENEFICIOS", "<FOGO>1,<X>2"},
                               {"VALOR", "8000"}, {"CLASSIFICACAO", "Arma"}}},
        {"Anel A", {{"ID", "105"}, {"ITEM", "Anel A"}, {"ESPACO", "Dedo"}, {"VALOR", "2000"}}},
        {"Anel B", {{"ID", "106"}, {"ITEM", "Anel B"}, {"ESPACO", "Dedo"}, {"VALOR", "2000"}}},
        {"Anel C", {{"ID", "107"}, {"ITEM", "Anel C"}, {"ESPACO", "Dedo"}, {"VALOR", "2000"}}},
        {"Tocha", {{"ID", "108"}, {"ITEM", "Tocha"}, {"ESPACO", "Off"}, {"VALOR", "0,5"}}},
        {"Elmo", {{"ID", "109"}, {"ITEM", "Elmo"}, {"ESPACO", "Cabeça"}, {"VALOR", "10"}}},
    };
    // The table is captured by value, because the lambda outlives this function. An unknown name
    // gives an empty row.
    s.item = [itens](const QString &nome) { return itens.value(nome); };
    // Serves the IDs of the starting kit: one common item, then a weapon, an armour and a shield,
    // which the kit must leave out.
    s.itemPorId = [](const QString &id) -> TLinhaPDM {
        if (id == QStringLiteral("30"))
            return {{"ID", "30"}, {"ITEM", "Ração"}, {"VALOR", "0.5"}, {"CLASSIFICACAO", "Comum"},
                    {"BENEFICIOS", "a,b"}};
        if (id == QStringLiteral("31"))
            return {{"ID", "31"}, {"ITEM", "Espada Curta"}, {"VALOR", "10"}, {"CLASSIFICACAO", "Arma"}};
        if (id == QStringLiteral("32"))
            return {{"ID", "32"}, {"ITEM", "Gibão"}, {"VALOR", "10"}, {"CLASSIFICACAO", "Armadura Leve"}};
        if (id == QStringLiteral("33"))
            return {{"ID", "33"}, {"ITEM", "Escudo Pequeno"}, {"VALOR", "3"}, {"CLASSIFICACAO", "Escudo"}};
        return {};
    };
    return s;
}

// Gives a complete input, so a test states only its criteria rows and the creature: ID 2 is the
// ogre with two dice, any other the human with one. Constitution is 14, which adds 2 hit points
// per level.
TEntradaPDM FichaPDMEntrada(TListaCriacao lista, const QString &idMonstro = QStringLiteral("1"))
{
    TEntradaPDM e;
    e.monstro = {{"ID", idMonstro}, {"MONSTRO", idMonstro == "2" ? "Ogro" : "Humano"}, {"AJUSTENIVEL", "0"},
                 {"QTD_DV", idMonstro == "2" ? "2" : "1"}, {"DV", "d8"}, {"TAMANHO", "Médio"}};
    e.nome = QStringLiteral("Bruno");
    e.usuario = QStringLiteral("mestre");
    e.atributos = {"14", "12", "14", "10", "10", "8"};
    // The attribute that receives the raises of levels 4 and 8.
    e.maximizar = QStringLiteral("Força");
    e.lista = std::move(lista);
    return e;
}

// A die that answers from a script, then the faces' maximum.
struct FichaPDMDado {
    std::deque<int> fila;
    int operator()(int faces)
    {
        // Past the end of the script the die shows its highest face, so a test needs to script
        // only the rolls it cares about.
        if (fila.empty())
            return faces;
        const int v = fila.front();
        fila.pop_front();
        // A scripted value above the die's faces is cut to the faces, so no roll leaves the die's
        // range.
        return std::min(v, faces);
    }
};

QString FichaPDMChave(const TPDM &p, const QString &secao, const QString &chave)
{
    for (const TChaveFicha &c : p.criacao.ficha)
        if (c.secao == secao && c.chave == chave)
            return c.valor;
    return QStringLiteral("<none>");
}

TPDM FichaPDMMonta(const TEntradaPDM &e, std::deque<int> dados = {})
{
    // The script is held through a shared pointer because the die is passed on as a copyable
    // function: every copy has to draw from the same queue, or each would start the script again.
    auto d = std::make_shared<FichaPDMDado>(FichaPDMDado{std::move(dados)});
    return FichaPDM::Monta(e, FichaPDMFonte(), [d](int f) { return (*d)(f); });
}

TLinhaCriacao L(const char *tipo, const char *nome, const char *valor = "")
{
    return {QString::fromUtf8(tipo), QString::fromUtf8(nome), QString::fromUtf8(valor)};
}

} // namespace

TEST(FichaPDM, PrimeiroNivelTemODadoCheioEXpDoNivelMaisUm)
{
    // The script holds the age roll and then the height roll. The first level uses no roll, as it
    // takes the full d10.
    const TPDM p = FichaPDMMonta(FichaPDMEntrada({L("Classe", "Guerreiro", "1")}), {5, 20});
    ASSERT_TRUE(p.erro.isEmpty());
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv1"), QString::fromUtf8("5|1|Guerreiro|10"));
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv2"), "<none>");
    EXPECT_EQ(p.criacao.pv, 12); // d10 + Constitution 14
    // The source gives 0 XP for level 1, and the sheet starts one point above that.
    EXPECT_EQ(p.criacao.xp, 1);
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "XP"), "1");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "NEP"), "1");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Ajuste"), "0");
    EXPECT_TRUE(p.criacao.pendentes.isEmpty());
    EXPECT_EQ(p.classes, (QList<QPair<QString, int>>{{"5", 1}}));
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Idade"), "20");  // 15 + 5
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Altura"), "1,70"); // 150 + 20 cm
    // Equal to the race's 100 scaled by height: 100 × 170 / 200 = 85.
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Peso"), "85");
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Tamanho"), "4");
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Sexo"), "4");
    EXPECT_EQ(FichaPDMChave(p, "Grupo", "Player"), "mestre");
    EXPECT_EQ(FichaPDMChave(p, QString::fromUtf8("Raça"), "ID_RAC"), "10");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Atributos_Iniciais"), "14|12|14|10|10|8");
    // Six empty attribute cells leave five separators.
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Atributos_Permantes"), "|||||");
    // The unarmed attack takes the first slot, so the weapons of a sheet start at ATQ_02.
    EXPECT_EQ(FichaPDMChave(p, "Ataques", "ATQ_01"), QString::fromUtf8("727|Ataque Desarmado|Hábil|BA||||"));
    ASSERT_FALSE(p.criacao.livro.isEmpty());
    EXPECT_EQ(p.criacao.livro.first().item, "Recursos Iniciais (Entrada)");
    EXPECT_EQ(p.criacao.livro.first().valor, "100.00");
}

TEST(FichaPDM, AlturaEmMetrosComVirgula)
{
    TEntradaPDM e = FichaPDMEntrada({L("Classe", "Guerreiro")});
    // Rolls of 1 for age and 25 for height: 150 + 25 = 175 cm, written in metres with a decimal
    // comma.
    const TPDM p = FichaPDMMonta(e, {1, 25});
    EXPECT_EQ(FichaPDMChave(p, "Persona", "Altura"), "1,75");
}

TEST(FichaPDM, AumentosDeAtributoACadaQuatroNiveis)
{
    // One raise is due at each multiple of 4: none at 3 levels, one at 7, a second at 8. They are
    // left as pending choices that name the level.
    const struct {
        int niveis;
        QList<QStringList> esperado;
    } casos[] = {
        {1, {}},
        {3, {}},
        {7, {{"Atributo", "Força", "4"}}},
        {8, {{"Atributo", "Força", "4"}, {"Atributo", "Força", "8"}}},
    };
    for (const auto &c : casos) {
        // Kept in a variable because constData() points into it and must stay valid until the row
        // is built.
        const QByteArray nv = QByteArray::number(c.niveis);
        const TPDM p = FichaPDMMonta(FichaPDMEntrada({L("Classe", "Guerreiro", nv.constData())}));
        EXPECT_EQ(p.criacao.pendentes, c.esperado) << c.niveis;
    }
}

TEST(FichaPDM, RecusasNaoEscrevemNada)
{
    TEntradaPDM e = FichaPDMEntrada({L("Classe", "Guerreiro")});
    // Calls the builder directly, since the helper always uses the source that has races.
    TPDM p = FichaPDM::Monta(e, FichaPDMFonte(false), [](int f) { return f; });
    EXPECT_EQ(p.erro, QString::fromUtf8("Lamento, Não há dados para montar uma ficha usando Humano como Raça jogável"));
    EXPECT_TRUE(p.criacao.ficha.isEmpty());
    EXPECT_TRUE(p.criacao.livro.isEmpty());

    // Neither a feat nor a prestige class counts as a class. A refused build has to leave both the
    // sheet and the ledger empty, not half written.
    p = FichaPDMMonta(FichaPDMEntrada({L("Talento", "Esquiva", "1"), L("Clas. Prestígio", "Arquimago", "1")}));
    EXPECT_EQ(p.erro, "Defina pelo menos uma Classe");
    EXPECT_TRUE(p.criacao.ficha.isEmpty());
    EXPECT_TRUE(p.criacao.livro.isEmpty());
}

TEST(FichaPDM, DadosRaciaisSeguidosDasClassesNumaSequencia)
{
    // The first two rolls go to age and height. The second racial level gets 4, half its d8,
    // without drawing from the script, so the 3 and the 4 go to class levels 1 and 2 as 1 + 3 and
    // 1 + 4. The script is then empty and the third level gets the full 10.
    const TPDM p = FichaPDMMonta(FichaPDMEntrada({L("Classe", "Guerreiro", "3")}, "2"), {1, 1, 3, 4});
    ASSERT_TRUE(p.erro.isEmpty());
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv1"), "90|1|Ogro|8");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv2"), "90|2|Ogro|4");
    // The run's first line had the full die: the class's first level is rolled.
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv3"), "5|1|Guerreiro|4"); // 1 + 3
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv4"), "5|2|Guerreiro|5");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv5"), "5|3|Guerreiro|10");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv6"), "<none>");
    // NEP counts racial dice and class levels, 2 + 3 = 5, while the level key and the class list
    // count only the three class levels.
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "NEP"), "5");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", QString::fromUtf8("Nível")), "3");
    // Every level adds its hit points and the Constitution modifier (+2).
    EXPECT_EQ(p.criacao.pv, 8 + 4 + 4 + 5 + 10 + 5 * 2);
    EXPECT_EQ(p.classes, (QList<QPair<QString, int>>{{"5", 3}}));
}

TEST(FichaPDM, MetodosDePontosDeVida)
{
    // Die answers 3 then 5 (lower than the faces), for the level after the first.
    const struct {
        int metodo, d;
        QString modelo;
        int esperado;
    } casos[] = {
        {0, 8, "", 4},   {0, 10, "", 4},  {1, 8, "", 6},   {1, 10, "", 6},  {2, 8, "", 4},   {2, 10, "", 5},
        {3, 8, "", 6},   {3, 10, "", 7},  {4, 8, "", 6},   {4, 10, "", 8},  {5, 8, "", 8},   {5, 10, "", 10},
        {0, 8, "46", 8}, {2, 10, "56", 10},
    };
    for (const auto &c : casos) {
        // A new die per case, because methods differ in how many rolls they take. With 3 and 5,
        // method 0 gives 1 + 3 = 4 and method 1 keeps the better roll, 1 + 5 = 6. Method 2 gives
        // half the faces, so 4 on a d8 and 5 on a d10.
        FichaPDMDado d{{3, 5}};
        // The model text can override the chosen method: with "46" a d8 under method 0 gives the
        // full 8 instead of 4, and with "56" a d10 under method 2 gives 10 instead of 5.
        const int metodo = FichaPDM::Metodo(c.metodo, c.modelo, QString());
        EXPECT_EQ(FichaPDM::PVNivel(c.d, 2, false, true, metodo, [&d](int f) { return d(f); }), c.esperado)
            << c.metodo << " d" << c.d << " " << c.modelo.toStdString();
    }
    const TDado sempre1 = [](int) { return 1; };
    // Method 4 ignores the die: a d10 gives 8 at level 2, as in the table above, and 7 at level 3.
    EXPECT_EQ(FichaPDM::PVNivel(10, 3, false, true, 4, sempre1), 7); // odd level
    EXPECT_EQ(FichaPDM::PVNivel(20, 2, false, true, 4, sempre1), 11); // no table entry: half + 1
    // The first level is full even with rolling turned off. For later levels the flag for maximum
    // hit points does the same; without it the result is empty, meaning still to be typed in.
    EXPECT_EQ(FichaPDM::PVNivel(10, 1, false, false, 0, sempre1), 10);
    EXPECT_EQ(FichaPDM::PVNivel(10, 2, true, false, 0, sempre1), 10); // PV Máximo
    EXPECT_EQ(FichaPDM::PVNivel(10, 2, false, false, 0, sempre1), std::nullopt);
}

TEST(FichaPDM, DigitareiDepoisDeixaOsNiveisSemPV)
{
    TEntradaPDM e = FichaPDMEntrada({L("Classe", "Guerreiro", "2"), L("Classe", "Clérigo", "1")});
    e.sortearPV = false;
    const TPDM p = FichaPDMMonta(e);
    // Level 1 still has its full die. The others are written with an empty last cell, and a second
    // class starts again at its own level 1.
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv1"), "5|1|Guerreiro|10");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv2"), "5|2|Guerreiro|");
    EXPECT_EQ(FichaPDMChave(p, "Niveis", "Nv3"), QString::fromUtf8("3|1|Clérigo|"));
    // 10 + 2: levels without hit points add nothing yet, not even their Constitution modifier.
    EXPECT_EQ(p.criacao.pv, 12);
    EXPECT_EQ(p.classes, (QList<QPair<QString, int>>{{"5", 2}, {"3", 1}}));
}

TEST(FichaPDM, PericiasComCompras)
{
    // Escalar appears twice, as 2 and 6, and the sheet holds 6, not the sum of 8.
    const TPDM p = FichaPDMMonta(FichaPDMEntrada({L("Classe", "Guerreiro", "5"), L("Perícia", "Escalar", "2"),
                                                  L("Perícia", "Escalar", "6"), L("Perícia", "Acrobacia", "3")}));
    const QString prc = QString::fromUtf8("Perícias");
    EXPECT_EQ(FichaPDMChave(p, prc, "NumPRC"), "4");
    EXPECT_EQ(FichaPDMChave(p, prc, "PRC1"), "1|Acrobacia||3|N|3||");
    // After the total of 6 come pairs of class-skill flag and points bought, one pair per level: 4
    // at level 1, the most allowed there (1 + 3), then 1 and 1. A skill that was not chosen, such
    // as Ofícios, is still listed with 0.
    EXPECT_EQ(FichaPDMChave(p, prc, "PRC2"), "2|Escalar||6|S|4|S|1|S|1||");
    EXPECT_EQ(FichaPDMChave(p, prc, "PRC3"), QString::fromUtf8("3|Ofícios||0|N|0||"));
}

TEST(FichaPDM, EquipamentoMelhoradoEspacosEAtaques)
{
    const TPDM p = FichaPDMMonta(FichaPDMEntrada({
        L("Classe", "Guerreiro"), L("Talento", "Esquiva", "1"), L("Arma", "Espada Longa", "OP"),
        L("Arma", "Montante", "+3"), L("Armadura", "Cota", "+2"), L("Escudo", "Broquel", "OP"),
        L("Itens Mágicos", "Espada Flamejante", "2"), L("Itens Mágicos", "Anel A"), L("Itens Mágicos", "Anel B"),
        L("Itens Mágicos", "Anel C"), L("Itens Comuns", "Tocha", "[2]"), L("Itens Comuns", "Elmo", "3"),
    }));
    ASSERT_TRUE(p.erro.isEmpty());
    // A chosen feat is not written as final: it waits among the pending choices with its level.
    EXPECT_EQ(p.criacao.pendentes, (QList<QStringList>{{"Esquiva", "1", ""}}));
    // The unarmed attack plus the two rows of type Arma. Espada Flamejante came in as a magic item
    // and gets no attack line, although its classification is Arma.
    EXPECT_EQ(FichaPDMChave(p, "Ataques", "QTD"), "3");
    EXPECT_EQ(FichaPDMChave(p, "Ataques", "ATQ_02"), QString::fromUtf8("100|Espada Longa Obra Prima|Hábil|BA||||"));
    EXPECT_EQ(FichaPDMChave(p, "Ataques", "ATQ_03"), "101|Montante +3|Duas|BA||||");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "TorsoSobre"), "Cota +2");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "Escudo"), "Broquel Obra Prima");
    // There are two finger slots for three rings: Anel A takes the first, Anel B the second, and
    // Anel C then replaces Anel B. All three still have their ledger lines.
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "Dedo1"), "Anel A");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "Dedo2"), "Anel C");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", QString::fromUtf8("Cabeça")), "Elmo");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "Olhos"), "");

    const auto &livro = p.criacao.livro;
    ASSERT_EQ(livro.size(), 11);
    // An enhancement of n is n on the attack and damage, or on the armour class, as in quick
    // creation; a quantity is held in full and priced for all of it.
    const struct {
        // How the prices add up: the masterwork sword is 15 + 300, the Montante +3 is 50 + 300 +
        // 2000 × 9, the Cota +2 is 150 + 150 + 1000 × 4 and the masterwork shield is 15 + 150. Two
        // Espadas Flamejantes cost 2 × 8000. The Tocha's "[2]" is not read as a quantity, so it
        // stays at 1.
        int i;
        QString item, valor, custom, qtde;
    } casos[] = {
        {1, "Espada Longa Obra Prima", "315.00", "<BC>|<BTP>26|<TAM>4|<AC>1||", "1"},
        {2, "Montante +3", "18350.00", "<BC>|<BTP>26|<TAM>4|<AC>3|<DN>3||", "1"},
        {3, "Cota +2", "4300.00", "<BC>|<BTP>26|<TAM>4|<CA>2||", "1"},
        {4, "Broquel Obra Prima", "165.00", "<BC>|<BTP>26|<TAM>4|<CA>0||", "1"},
        // Its own benefits: never improved; commas turned for the ledger.
        {5, "Espada Flamejante", "16000.00", "<FOGO>1;<X>2", "2"},
        {9, "Tocha", "0.50", "", "1"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(livro[c.i].item, c.item) << c.i;
        EXPECT_EQ(livro[c.i].valor, c.valor) << c.i;
        EXPECT_EQ(livro[c.i].custom, c.custom) << c.i;
        EXPECT_EQ(livro[c.i].qtde, c.qtde) << c.i;
        EXPECT_EQ(livro[c.i].atual, c.qtde) << c.i;
        EXPECT_EQ(livro[c.i].origem, "C") << c.i;
    }
    EXPECT_EQ(livro[1].quebrar, "10");
    EXPECT_EQ(livro[1].pv, "5");
}

TEST(FichaPDM, KitInicialSemArmasNemArmaduras)
{
    // The Clérigo comes first and has no kit, so the items have to come from the second class.
    TEntradaPDM e = FichaPDMEntrada({L("Classe", "Clérigo"), L("Classe", "Guerreiro")});
    e.kit = true;
    const TPDM p = FichaPDMMonta(e);
    // Of the five kit entries only the Ração remains, after the starting funds: weapon, armour,
    // shield and the unreadable x are dropped.
    ASSERT_EQ(p.criacao.livro.size(), 2);
    const TLinhaLivro &r = p.criacao.livro[1];
    EXPECT_EQ(r.item, QString::fromUtf8("Ração"));
    EXPECT_EQ(r.qtde, "2");
    EXPECT_EQ(r.atual, "2");
    // The line holds the price of the whole quantity: 2 × 0.5.
    EXPECT_EQ(r.valor, "1.00");
    EXPECT_EQ(r.custom, "a;b");
    EXPECT_EQ(FichaPDMChave(p, "Ataques", "QTD"), "1");
    EXPECT_EQ(FichaPDMChave(p, "Espaco", "TorsoSobre"), "");

    e.kit = false;
    // Without the kit only the starting funds are left.
    EXPECT_EQ(FichaPDMMonta(e).criacao.livro.size(), 1);
}
