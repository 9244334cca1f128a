// Who a board command reaches and the token rows' save and load forms, as tables.
#include "EnvioQuadro.h"

#include "Sessao.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

QString uEnvio(const char *s) { return QString::fromUtf8(s); }

// Destinos spreads a group address over the tokens, taking the character id from the part after
// the underscore in PDJ_12. Two tokens of one character give one entry, in order of first
// appearance.
TEST(EnvioQuadro, EachAddresseeOnceAndTombstonesNobody)
{
    // Character 12 has two tokens, 15 one, 20 a tombstone; the creature reaches nobody.
    const QList<TTokenDestino> tokens = {
        {uEnvio("Aria"), uEnvio("PDJ"), uEnvio("PDJ_12")},    {uEnvio("Orc"), uEnvio("CRI"), uEnvio("CRI_4")},
        {uEnvio("Aria 2"), uEnvio("PDJ"), uEnvio("PDJ_12")},  {uEnvio("Bran"), uEnvio("PDJ"), uEnvio("PDJ_15")},
        {TokenLinha::Lapide, uEnvio("PDJ"), uEnvio("PDJ_20")},
    };
    // Character 7 has no token in the list, yet the address "7" still reaches it: a plain id is
    // not checked against the board.
    const TDestinoQuadro j12{uEnvio("PDJ"), uEnvio("12")}, j15{uEnvio("PDJ"), uEnvio("15")}, j7{uEnvio("PDJ"), uEnvio("7")}, m{uEnvio("MST"), uEnvio("0")};
    // A leading minus means all but that character, so -12 leaves 15 and the master. A bare 0
    // reaches nobody, since the master is addressed as MST, and "3 or 1=1" gives an empty list
    // instead of being read as 3.
    struct {
        const char *para;
        QList<TDestinoQuadro> destinos;
    } casos[] = {
        {"PDJ", {j12, j15}}, {"ALL", {j12, j15, m}}, {"-12", {j15, m}}, {"7", {j7}},
        {"MST", {m}},        {"0", {}},              {"", {}},          {"x", {}},
        {"3 or 1=1", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Destinos(uEnvio(c.para), tokens), c.destinos) << c.para;
    EXPECT_TRUE(Destinos(uEnvio("PDJ"), {}).isEmpty());
}

TEST(EnvioQuadro, ASendPurgesFirstAndOnlyWhatCanBeSuperseded)
{
    // This id comes back as the 3 in the recorded calls, so the expected texts below depend on it.
    Sessao().vID_CMP = uEnvio("3");
    TTokensVTT tokens;
    TNovoToken n;
    n.Nome = uEnvio("Aria");
    n.ALI = uEnvio("PDJ");
    n.TPINI = uEnvio("PDJ_12");
    tokens.CriaToken(n);
    QStringList chamadas;
    TCanalQuadro canal;
    // Both callbacks append to one list, so comparing it also checks the order: D for the purge
    // has to stand before E for the send.
    canal.Descarta = [&](const QString &cmp, const QString &c) { chamadas << uEnvio("D ") + cmp + u' ' + c; };
    canal.Envia = [&](const QString &tipo, const QString &cmp, const QString &id, const QString &c) {
        chamadas << uEnvio("E ") + tipo + u' ' + cmp + u' ' + id + u' ' + c;
    };
    // The purge depends on the calling form as well as the command: |VTT|PDJ| is purged from
    // FrmINI but not from FrmAcoes. The only token belongs to 12, so -12 leaves just the master,
    // sent as MST with id 0.
    struct {
        const char *para, *comando, *calling;
        QStringList esperado;
    } casos[] = {
        {"PDJ", "|VTT|POS|0|1|1|0|0|", "FrmINI", {"D 3 |VTT|POS|0|1|1|0|0|", "E PDJ 3 12 |VTT|POS|0|1|1|0|0|"}},
        {"-12", "|VTT|DES|V|0|", "FrmFichas", {"E MST 3 0 |VTT|DES|V|0|"}},
        {"PDJ", "|VTT|PDJ|", "FrmINI", {"D 3 |VTT|PDJ|", "E PDJ 3 12 |VTT|PDJ|"}},
        {"PDJ", "|VTT|PDJ|", "FrmAcoes", {"E PDJ 3 12 |VTT|PDJ|"}},
    };
    for (const auto &c : casos) {
        chamadas.clear();
        Sessao().CallingFormName = uEnvio(c.calling);
        EnviaCallBack(uEnvio(c.para), uEnvio(c.comando), tokens, canal);
        EXPECT_EQ(chamadas, c.esperado) << c.comando << " " << c.calling;
    }
    // A purge that fails is noted; the command still goes.
    canal.Descarta = [](const QString &, const QString &) { throw std::runtime_error("sem conexão"); };
    chamadas.clear();
    // The replaced purge throws without recording anything, so the E entry alone shows that the
    // exception stayed inside EnviaCallBack.
    EnviaCallBack(uEnvio("12"), uEnvio("|VTT|POS|0|1|1|0|0|"), tokens, canal);
    EXPECT_EQ(chamadas, QStringList{uEnvio("E PDJ 3 12 |VTT|POS|0|1|1|0|0|")});
    // The session outlives this test; without the reset, later tests would start with id 3 and the
    // last calling form.
    Sessao() = TSessao{};
}

TEST(EnvioQuadro, SavedFieldsKeepTheirCommasAndNumbersGetPoints)
{
    // Only the decimal columns change their comma. 0,12345 loses its last digit, and ESPACO
    // becomes 1.5 when it is zero, empty or no number, while 3,000 keeps its zeros.
    struct {
        int coluna;
        const char *em, *sai;
    } casos[] = {
        {ColToken::PX, "1,5", "1.5"},          {ColToken::PY, "0,12345", "0.1234"},
        {ColToken::ESPACO, "0,000", "1.5"},    {ColToken::ESPACO, "", "1.5"},
        {ColToken::ESPACO, "x", "1.5"},        {ColToken::ESPACO, "3,000", "3.000"},
        {ColToken::ANGULO, "-12,5", "-12.5"},  {ColToken::PROPORCAO, "80", "80"},
        {ColToken::CONTROLE, "12,15", "12,15"}, {ColToken::VISIVEL, "12,15", "12,15"},
        {ColToken::NOME, "Orc, o Grande", "Orc, o Grande"}, {ColToken::STATUS, "Caído, Cego", "Caído, Cego"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TokenLinha::ValorGravacao(c.coluna, uEnvio(c.em)), uEnvio(c.sai)) << c.coluna << " " << c.em;
    QStringList linha(ColToken::Total);
    linha[ColToken::NOME] = uEnvio("Orc, o Grande");
    EXPECT_EQ(TokenLinha::ValoresGravacao(linha).value(ColToken::ESPACO), uEnvio("1.5"));
    EXPECT_EQ(TokenLinha::ValoresGravacao(linha).value(ColToken::NOME), uEnvio("Orc, o Grande"));
}

TEST(EnvioQuadro, LoadedNumbersTakeACommaAndThreeDecimals)
{
    // The way back from ValorGravacao: decimal columns are padded to three places, and empty or
    // unreadable text becomes 0,000. PROPORCAO stays as typed in both directions.
    struct {
        int coluna;
        const char *em, *sai;
    } casos[] = {
        {ColToken::ESPACO, "1.5", "1,500"}, {ColToken::PX, "", "0,000"},  {ColToken::VOO, "12", "12,000"},
        {ColToken::ANGULO, "x", "0,000"},   {ColToken::NOME, "1.5", "1.5"}, {ColToken::CONTROLE, "12.15", "12.15"},
        {ColToken::PROPORCAO, "80", "80"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TokenLinha::ValorCarga(c.coluna, uEnvio(c.em)), uEnvio(c.sai)) << c.coluna << " " << c.em;
}

TEST(EnvioQuadro, APlayerSavesOnlyTheChangedColumnsHeMay)
{
    QStringList antes(ColToken::Total), depois(ColToken::Total);
    depois[ColToken::PX] = uEnvio("4");
    depois[ColToken::VISIVEL] = uEnvio("S");
    // Both PX and VISIVEL differ here, yet neither is returned: a column must be changed and also
    // be one a player may save.
    EXPECT_TRUE(TokenLinha::ColunasJogador(antes, depois).isEmpty());
    depois[ColToken::STATUS] = uEnvio("Caído");
    depois[ColToken::PROPORCAO] = uEnvio("80");
    EXPECT_EQ(TokenLinha::ColunasJogador(antes, depois), (QList<int>{ColToken::STATUS, ColToken::PROPORCAO}));
}

TEST(EnvioQuadro, FreeTokenSizesKeysAndLoadTexts)
{
    const char *tabela[][2] = {{"0,1", "0"}, {"0,3", "0"},   {"0,5", "0"},   {"0,75", "1,5"}, {"1,5", "1,5"},
                               {"3", "1,5"}, {"4,5", "3"},   {"6", "4,5"},   {"9", "6"},      {"12", "6"}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(TokenLinha::TamanhoAvulso(i).espaco, uEnvio(tabela[i][0])) << i;
        EXPECT_EQ(TokenLinha::TamanhoAvulso(i).alcance, uEnvio(tabela[i][1])) << i;
    }
    // The sizes run from 0 to 9; the indexes just past either end give empty texts.
    for (const int nenhum : {-1, 10}) {
        EXPECT_TRUE(TokenLinha::TamanhoAvulso(nenhum).espaco.isEmpty());
        EXPECT_TRUE(TokenLinha::TamanhoAvulso(nenhum).alcance.isEmpty());
    }
    EXPECT_EQ(TokenLinha::ChaveAvulso(7), uEnvio("Avulso_7"));
    EXPECT_EQ(TokenLinha::ChaveLapide(31), uEnvio("4p494d0_31"));
    EXPECT_EQ(TokenLinha::TextoCarga(true, 0), uEnvio("Criando os Token 0"));
    EXPECT_EQ(TokenLinha::TextoCarga(true, 12), uEnvio("Criando os Token 12"));
    // The fifth entry repeats the first because the sign turns in a cycle of four, so n = 4 shows
    // the bar again.
    const char *giro[] = {"|", "/", "—", "\\", "|"};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(TokenLinha::TextoCarga(false, n), uEnvio("Criando os Token ") + uEnvio(giro[n])) << n;
}

}
