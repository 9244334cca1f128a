// The debug snapshots of the dice and test forms, against whole golden texts: a support
// reader compares them line by line, so every caption, order and separator counts.
#include "Depuracao.h"

#include <gtest/gtest.h>

namespace {

// Ends every line with a carriage return, the last one too, so {"a", ""} becomes "a\r\r". An empty
// string in a golden list therefore stands for one blank line, and the final "" of the dice golden
// is text that must be there. The literals are read as UTF-8 because captions such as "Não" hold
// accents.
QString linhasDepuracao(std::initializer_list<const char *> ls)
{
    QString t;
    for (const char *l : ls)
        t += QString::fromUtf8(l) + QLatin1Char('\r');
    return t;
}

// An attack state that fills many fields and leaves the rest at the struct's defaults. Those
// defaults are part of the golden text as well: "InfAc:0", "dCrit:" and "rAcOld:0" come from
// fields that are not set here, so changing a default breaks the comparison.
Depuracao::TEstadoRolagens ataqueDepuracao()
{
    Depuracao::TEstadoRolagens e;
    e.rAcao = 0;
    e.CmbRola = QStringLiteral("001 - Espada Longa");
    e.EdtCDT = QStringLiteral("0");
    e.CmbBase = QStringLiteral("FOR");
    // The choices are stored as indexes and printed as captions. For the roll, 0 gives Normal, 1
    // Com Vantagem and 2 Com Desvantagem, while an unset choice prints Null.
    e.rolagem = 1;
    e.ataque = 2;
    e.mostrarPara = 0;
    // This index is not a truth value: 1 prints "Com Teste: Não".
    e.comTeste = 1;
    // No selection and an empty text must stay distinguishable: nullopt prints "CmbTST (Null)",
    // while the empty EdtCD below prints "EdtCD := " with nothing after it.
    e.CmbTST = std::nullopt;
    e.EdtCD = QString();
    e.CmbEFT = std::nullopt;
    e.EdtDesc = QStringLiteral("Ataque");
    e.RbTstNrm = true;
    e.alvos = 0;
    // Each pair is the number of dice and the bonus. A box with either half filled gets a line,
    // and the missing half just stays empty: "2d20 + 5", "1d10 + " and "d3 + 1". The other boxes
    // are empty on both sides and print nothing.
    e.dados[1] = {QStringLiteral("2"), QStringLiteral("5")};   // d20
    e.dados[3] = {QStringLiteral("1"), QString()};              // d10
    e.dados[7] = {QString(), QStringLiteral("1")};              // d3
    e.EdtAc = QStringLiteral("17");
    e.dNorm = QStringLiteral("d8");
    e.TpArma = QStringLiteral("C");
    e.MgMon = QStringLiteral("19");
    e.UltimoAlvo = QStringLiteral("Goblin");
    e.sDADO = QStringLiteral("10");
    e.vPerguntar = true;
    e.DcMon = 2;
    e.sQTDD = 1;
    e.sDECISIVO = 2;
    e.sMARGEM = 19;
    e.sDANO = 10;
    e.uRola = 1001;
    e.QtdLin = 2;
    e.vID_CMP = QStringLiteral("7");
    e.vID_PER = QStringLiteral("42");
    e.PerNome = QStringLiteral("Aria");
    e.OrgPDJ = QStringLiteral("Ficha");
    e.vPDJ = true;
    e.MultiDn = 1;
    e.CmpSucFail = QStringLiteral("1");
    e.CmpQuebra = true;
    e.ShowForm = true;
    // These 52 characters are longer than two cuts of 25, so the golden line keeps the first 25
    // and the last 25 and loses the two in between, the "on" of "Longa".
    e.QrArma = QStringLiteral("<ID>12</ID><ITEM>Espada Longa</ITEM><DANO>1d8</DANO>");
    // At 13 characters this is shorter than one cut, so head and tail are both the whole record
    // and it appears twice in the golden line.
    e.QrPer = QStringLiteral("<FOR>16</FOR>");
    e.vAlvos = {QStringLiteral("Goblin"), QStringLiteral("Orc")};
    return e;
}

}

TEST(Depuracao, DiceFormAttackStateGolden)
{
    // The dice snapshot opens with two blank lines, the test form's with one. Crinado and
    // vMontando stay at their defaults here and have no line in this text.
    const QString esperado = linhasDepuracao({
        "",
        "",
        "Componentes:",
        "rAcao:0 Ataque",
        "CmbRola := 001 - Espada Longa",
        "EdtCDT := 0",
        "CmbBase := FOR",
        "Rolagem: Com Vantagem",
        "Ataque: Toque",
        "Mostrar Para: Personagem",
        "Com Teste: Não",
        "CmbTST (Null)",
        "EdtCD := ",
        "CmbEFT (Null)",
        "EdtDesc := Ataque",
        "RbTstNrm (Teste Normal)",
        "ChkBlocos (Iniciativa Normal)",
        "Alvos: Inimigos",
        "",
        "Dados",
        "2d20 + 5",
        "1d10 + ",
        "d3 + 1",
        "EdtAc: 17    EdtDn:     EdtCrit: ",
        "",
        "Variaveis Locais",
        "dNorm:d8",
        "dCrit:",
        "TpArma:C",
        "MgMon:19",
        "UltimoAlvo:Goblin",
        "DnExtra:",
        "sDADO:10",
        "CallQuebra:",
        "IS_ARM:",
        "vPerguntar: True",
        "InfAc:0",
        "InfCri:0",
        "InfDn:0",
        "DcMon:2",
        "sQTDD:1",
        "sDECISIVO:2",
        "sDNA:0",
        "sMARGEM:19",
        "sDANO:10",
        "uRola:1001",
        "QtdLin:2",
        "rAcOld:0",
        "",
        "Variaveis Gerais",
        "vID_CMP:7",
        "vID_PER:42",
        "PerNome:Aria",
        "OrgPDJ:Ficha",
        "vTPINI:",
        "vMetodo:",
        "vATQ_AE:",
        "vAguardando:",
        "vCallDano:",
        "vBENEFICIOS:",
        "vFRACASSO:",
        "vDNA:",
        "vElE:",
        "vAllAtivos:",
        "vAtivosAli:",
        "MetaAtivos:",
        "PerAllTal:",
        "PerAllItm:",
        "vPDJ: True",
        "Campanha:",
        "vSucesso:0",
        "MultiDn:1",
        "CmpOpsIni:0",
        "CmpSucFail:1",
        "CmpQuebra: True",
        "ShowForm: True",
        "",
        "QrArma:<ID>12</ID><ITEM>Espada L....ga</ITEM><DANO>1d8</DANO>",
        "QrPer:<FOR>16</FOR>....<FOR>16</FOR>",
        "",
        "vAlvos:",
        "Goblin",
        "Orc",
        "",
    });
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(Depuracao::TextoRolagens(ataqueDepuracao()).toStdString(), esperado.toStdString());
}

TEST(Depuracao, DiceFormCaptionsForEachChoiceAndNone)
{
    Depuracao::TEstadoRolagens e;
    // A default state, in which no choice has been made. The fragments below carry a carriage
    // return on both sides, so a match means the whole line and not just the start of a longer
    // one.
    const QString nada = Depuracao::TextoRolagens(e);
    for (const char *l : {"\rRolagem: Null\r", "\rAtaque: Null\r", "\rMostrar Para: Null\r", "\rCom Teste: Null\r",
                          "\rAlvos: Null\r", "\rCmbRola (Null)\r", "\rCmbBase (Null)\r", "\rRbTstVer (Teste Visivel)\r"})
        EXPECT_TRUE(nada.contains(QString::fromUtf8(l))) << l;
    // Nothing in any dice box: the dice heading stands alone.
    EXPECT_TRUE(nada.contains(QStringLiteral("\rDados\r\rVariaveis Locais\r")));

    struct Caso {
        int rAcao;
        const char *linha;
    };
    // An index without a caption, here 9, still prints its number alone instead of failing or
    // borrowing another caption.
    for (const Caso &c : {Caso{1, "rAcao:1 Ataque Especial"}, Caso{2, "rAcao:2 Teste de Resistência"},
                          Caso{3, "rAcao:3 Teste de Habilidade"}, Caso{4, "rAcao:4 Teste de Perícia"},
                          Caso{5, "rAcao:5 Outros"}, Caso{9, "rAcao:9"}}) {
        e.rAcao = c.rAcao;
        EXPECT_TRUE(Depuracao::TextoRolagens(e).contains(QLatin1Char('\r') + QString::fromUtf8(c.linha) + QLatin1Char('\r')))
            << c.linha;
    }

    // Both flags are set on purpose: the secret caption has to appear even though the normal one
    // is also on. With neither set, the default state above printed the visible caption.
    e.RbTstSec = true;
    e.RbTstNrm = true;
    e.ChkBlocos = true;
    e.rolagem = 2;
    e.mostrarPara = 2;
    e.alvos = 1;
    const QString t = Depuracao::TextoRolagens(e);
    for (const char *l : {"\rRbTstSec (Teste Secreto)\r", "\rChkBlocos (Iniciativa em Blocos)\r",
                          "\rRolagem: Com Desvantagem\r", "\rMostrar Para: Mestre\r", "\rAlvos: Todos\r"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(l))) << l;
}

TEST(Depuracao, DiceFormBeforeItsSetUpEndsStopsAfterTheBusyFlags)
{
    Depuracao::TEstadoRolagens e = ataqueDepuracao();
    // The same filled state as the golden, so the records and targets missing below are left out
    // because of this flag and not because they are empty.
    e.ShowForm = false;
    // The field is spelt Crinado but its caption is "Criando"; the text follows the caption.
    e.Crinado = true;
    e.vMontando = true;
    const QString t = Depuracao::TextoRolagens(e);
    EXPECT_TRUE(t.endsWith(QStringLiteral("CmpQuebra: True\rCriando: True\rvMontando: True\r"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("QrArma")));
    EXPECT_FALSE(t.contains(QStringLiteral("vAlvos")));
    // The snapshot ends before the ShowForm line itself, so a reader recognises this state by its
    // absence, not by a False.
    EXPECT_FALSE(t.contains(QStringLiteral("ShowForm")));
}

TEST(Depuracao, RecordTextsAreCutHeadAndTail)
{
    // Head and tail are taken separately, with no check for overlap, so a text shorter than the
    // cut is written twice around the dots.
    EXPECT_EQ(Depuracao::Recorte(QStringLiteral("abc"), 25), QStringLiteral("abc....abc"));
    // 54 characters with a cut of 25: the four in the middle are dropped and the four dots take
    // their place.
    const QString longo = QString(25, QLatin1Char('a')) + QStringLiteral("MEIO") + QString(25, QLatin1Char('z'));
    EXPECT_EQ(Depuracao::Recorte(longo, 25), QString(25, QLatin1Char('a')) + QStringLiteral("....") + QString(25, QLatin1Char('z')));
    const QString trinta = QString(30, QLatin1Char('x')) + QStringLiteral("-") + QString(30, QLatin1Char('y'));
    EXPECT_EQ(Depuracao::Recorte(trinta, 30), QString(30, QLatin1Char('x')) + QStringLiteral("....") + QString(30, QLatin1Char('y')));

    // Empty records write no line at all; the block of targets is still written.
    Depuracao::TEstadoRolagens e;
    // Without this flag the text would stop before the records and the targets.
    e.ShowForm = true;
    e.QrMagia = QStringLiteral("<ID>3</ID>");
    // The golden has a blank line between ShowForm and QrArma; with no QrArma there is none here.
    // An empty target list still leaves its heading and the closing blank line.
    EXPECT_TRUE(Depuracao::TextoRolagens(e).endsWith(QStringLiteral("ShowForm: True\rQrMagia:<ID>3</ID>....<ID>3</ID>\r\rvAlvos:\r\r")));
}

TEST(Depuracao, TestFormStateGolden)
{
    // The state before the roll. TstRes is left alone and prints its default of -99, and the
    // golden holds no TstResult line.
    Depuracao::TEstadoTeste e;
    e.rolagem = 0;
    e.EdtBon = QStringLiteral("+4");
    e.TstTit = QString::fromUtf8("Teste de Resistência de Fortitude");
    e.TstCD = 15;
    e.TstMod = 1;
    e.vConta = 5;
    e.vTestar = true;
    e.vID_CMP = QStringLiteral("7");
    e.vID_PER = QStringLiteral("42");
    e.PerNome = QStringLiteral("Aria");
    e.OrgRET = QStringLiteral("Ficha");
    e.OrgPDJ = QStringLiteral("Ficha");
    e.IniRow = 3;
    e.vCallDano = QStringLiteral("|ATQ|...");
    e.vPDJ = true;
    // 66 characters. The test form cuts this record at 30 from either end, where the dice form
    // cuts at 25, so exactly the six of "<MEIO>" are lost.
    e.QrTAM = QString(30, QLatin1Char('t')) + QStringLiteral("<MEIO>") + QString(30, QLatin1Char('u'));
    const QString esperado = linhasDepuracao({
        "",
        "Componentes:",
        "Rolagem: Normal",
        "EdtBon := +4",
        "EdtManual := ",
        "",
        "Variaveis Locais",
        "TstTit:Teste de Resistência de Fortitude",
        "TstCD:15",
        "TstRes:-99",
        "TstMod:1",
        "vConta:5",
        "ContAli:0",
        "vTestar: True",
        "",
        "Variaveis Gerais",
        "vID_CMP:7",
        "vID_PER:42",
        "PerNome:Aria",
        "OrgRET:Ficha",
        "OrgPDJ:Ficha",
        "vTPINI:",
        "IniRow:3",
        "vAguardando:",
        "vCallDano:|ATQ|...",
        "vIniciAlvo:",
        "PerAllTal:",
        "PerAllItm:",
        "vNega: False",
        "vPDJ: True",
        "QrTAM:tttttttttttttttttttttttttttttt....uuuuuuuuuuuuuuuuuuuuuuuuuuuuuu",
    });
    EXPECT_EQ(Depuracao::TextoTeste(e).toStdString(), esperado.toStdString());

    // After the roll: the total, the result flag, vNega set and no size record.
    e.TstRes = 18;
    // With the roll made, the result gets a line that the first golden did not have.
    e.TstResult = true;
    e.vNega = true;
    e.QrTAM.clear();
    // A value of -1 counts as no choice and prints Null.
    e.rolagem = -1;
    const QString depois = Depuracao::TextoTeste(e);
    for (const char *l : {"\rTstRes:18\r", "\rTstResult: True\r", "\rvNega: True\r", "\rRolagem: Null\r"})
        EXPECT_TRUE(depois.contains(QString::fromUtf8(l))) << l;
    EXPECT_FALSE(depois.contains(QStringLiteral("QrTAM")));
    // Nothing in this test sets vMestre, and it must not leave a line behind.
    EXPECT_FALSE(depois.contains(QStringLiteral("vMestre")));
}

TEST(Depuracao, OnlyWhenAskedFor)
{
    // Either flag alone is enough to switch the snapshot on.
    EXPECT_FALSE(Depuracao::Ativa(false, false));
    EXPECT_TRUE(Depuracao::Ativa(true, false));
    EXPECT_TRUE(Depuracao::Ativa(false, true));
}
