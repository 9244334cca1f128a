// The notes and logs panel and the master's sends to the players, without a window: the
// turn log as the master reads it, the counters, the notes save beside the stored house
// rules, the commands and the refusals, with the server answered by fakes.
#include "EnvioJogadores.h"
#include "NotasMestre.h"

#include "Anotacoes.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Comando.h"
#include "SelecaoGrade.h"
#include "Sessao.h"

#include "PrintQt.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <stdexcept>

using NotasMestre::TVista;

namespace {

class NotasMestreTest : public ::testing::Test {
protected:
    TFontesNotas notasAntes;
    TFontesEnvio envioAntes;
    TFontesPessoas pessoasAntes;
    TServicosCombate combateAntes;
    QHash<QString, QString> colunas; // the campaign row as stored
    QStringList gravados, enviados, anotados;
    QJsonArray membros;
    bool recusaGravar = false;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        notasAntes = FontesNotas();
        envioAntes = FontesEnvio();
        pessoasAntes = FontesPessoas();
        combateAntes = ServicosCombate();
        FontesNotas() = TFontesNotas{
            [this](const QString &c) { return colunas.value(c); },
            [this](const QString &a) {
                if (recusaGravar)
                    throw std::runtime_error("recusado");
                gravados << a;
                colunas[QStringLiteral("ANOTACOES")] = a;
            },
            [this](const QString &c) { colunas.remove(c); },
        };
        FontesEnvio() = TFontesEnvio{[this](qint64 id, const QString &texto) {
            if (id == 99)
                throw std::runtime_error("cabem mais 3");
            anotados << QString::number(id) + QLatin1Char(':') + texto;
        }};
        FontesPessoas() = TFontesPessoas{};
        FontesPessoas().Membros = [this](const QString &cmp) {
            EXPECT_EQ(cmp, QStringLiteral("12"));
            return membros;
        };
        ServicosCombate() = TServicosCombate{};
        ServicosCombate().Envia = [this](const QString &op, const QString &dest, const QString &grp, const QString &id,
                                         const QString &cmd) {
            enviados << QStringList{op, dest, grp, id, cmd}.join(QLatin1Char(' '));
        };
    }
    void TearDown() override
    {
        FontesNotas() = notasAntes;
        FontesEnvio() = envioAntes;
        FontesPessoas() = pessoasAntes;
        ServicosCombate() = combateAntes;
    }
    static QJsonObject membro(qint64 id, const char *nome)
    {
        return QJsonObject{{"ID_PER", id}, {"NOME", QString::fromUtf8(nome)}, {"USUARIO", "u"}};
    }
};

}

TEST_F(NotasMestreTest, TheMasterSeesHisPartsOfTheTurnLogAndNotThePlayers)
{
    struct Caso {
        const char *turnos, *vista;
    };
    const Caso casos[] = {
        {"A <PDJ>b</PDJ> C <MST>d</MST> E", "A  C d E"},
        {"<PDJ>b</PDJ><PDJ>b2</PDJ>C", "C"},
        // An unclosed players' part is shown as it stands, marks and all.
        {"A <PDJ>b <MST>d</MST> C", "A <PDJ>b d C"},
        {"A <PDJ>b</PDJ> C <PDJ>e", "A  C <PDJ>e"},
        // A closing mark before any opening one is plain text, never a cut.
        {"x</PDJ>y<PDJ>z</PDJ>w", "x</PDJ>yw"},
        {"", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NotasMestre::VistaMestre(QString::fromUtf8(c.turnos)), QString::fromUtf8(c.vista)) << c.turnos;

    colunas[QStringLiteral("TURNOS")] = QStringLiteral("A <PDJ>b</PDJ> C");
    colunas[QStringLiteral("LOG")] = QStringLiteral("<PDJ>ficha</PDJ>");
    EXPECT_EQ(NotasMestre::Carrega(TVista::Turnos), QStringLiteral("A  C"));
    EXPECT_EQ(NotasMestre::Carrega(TVista::Fichas), QStringLiteral("<PDJ>ficha</PDJ>")) << "the sheet log is unfiltered";
}

TEST_F(NotasMestreTest, CountersInformAndTitlesNameTheViews)
{
    Campanha().vRegras = QString(130, QLatin1Char('r'));
    EXPECT_EQ(NotasMestre::ContadorAbertura(TVista::Notas, 120), QStringLiteral("120/64870"));
    Campanha().vRegras = QString(500, QLatin1Char('r'));
    EXPECT_EQ(NotasMestre::ContadorAbertura(TVista::Notas, 0), QStringLiteral("0/64500"));
    EXPECT_EQ(NotasMestre::ContadorEdicao(TVista::Notas, 1), QStringLiteral("1/4294966795"));
    EXPECT_EQ(NotasMestre::ContadorAbertura(TVista::Turnos, 7), QStringLiteral("7/60000"));
    EXPECT_EQ(NotasMestre::ContadorEdicao(TVista::Fichas, 7), QStringLiteral("7/4294967295"));
    for (TVista v : {TVista::Notas, TVista::Turnos, TVista::Fichas})
        EXPECT_EQ(NotasMestre::VistaDoTitulo(NotasMestre::Titulo(v)), v);
    EXPECT_EQ(NotasMestre::VistaDoTitulo(QStringLiteral("Outra")), TVista::Nenhuma);
    EXPECT_TRUE(NotasMestre::PerguntaLimpar(TVista::Notas).isEmpty());
}

TEST_F(NotasMestreTest, TheNotesSaveKeepsTheHouseRulesAsStoredAndTheMarkersTyped)
{
    // The campaign form saved new rules after the tracker loaded the old ones.
    Campanha().vRegras = QStringLiteral("regra velha");
    Campanha().vNotas = QStringLiteral("antes");
    colunas[QStringLiteral("ANOTACOES")] = Uteis::MontaAnotacoes(QStringLiteral("regra nova"), QStringLiteral("antes"));
    const QString notas = QStringLiteral("fim </NOTAS><REGRAS>x</REGRAS> & <b>");
    NotasMestre::SalvaNotas(notas);
    ASSERT_EQ(gravados.size(), 1);
    const Uteis::TAnotacoes lido = Uteis::LerAnotacoes(gravados[0]);
    EXPECT_EQ(lido.regras, QStringLiteral("regra nova"));
    EXPECT_EQ(lido.notas, notas);
    EXPECT_EQ(Campanha().vNotas, notas);
    EXPECT_EQ(Campanha().vRegras, QStringLiteral("regra nova"));

    // A refused save leaves the notes in memory as they were.
    recusaGravar = true;
    EXPECT_THROW(NotasMestre::SalvaNotas(QStringLiteral("perdida?")), std::runtime_error);
    EXPECT_EQ(Campanha().vNotas, notas);
}

TEST_F(NotasMestreTest, ClearingTouchesOnlyTheLogOfItsView)
{
    colunas = {{"TURNOS", "t"}, {"LOG", "l"}, {"ANOTACOES", "a"}};
    NotasMestre::LimpaLog(TVista::Notas);
    NotasMestre::LimpaLog(TVista::Fichas);
    EXPECT_EQ(colunas.keys().size(), 2);
    EXPECT_FALSE(colunas.contains(QStringLiteral("LOG")));
    NotasMestre::LimpaLog(TVista::Turnos);
    EXPECT_EQ(colunas.keys(), QStringList{QStringLiteral("ANOTACOES")});
}

TEST_F(NotasMestreTest, MessagesGoWholeAsOneEscapedFieldToOneOrAll)
{
    const QString t490(490, QLatin1Char('x'));
    EXPECT_TRUE(EnvioJogadores::RecusaTexto(t490, true).isEmpty());
    EXPECT_EQ(EnvioJogadores::RecusaTexto(t490 + QLatin1Char('y'), true),
              QStringLiteral("A Mensagem não pode ser maior que 490 Caracteres\rAtual: 491"));
    EXPECT_TRUE(EnvioJogadores::RecusaTexto(t490 + QLatin1Char('y'), false).isEmpty()) << "notes have no such limit";
    EXPECT_EQ(EnvioJogadores::RecusaTexto(QStringLiteral(" \r\n "), false),
              QStringLiteral("Selecione o trecho que deseja enviar!"));

    const TDestino todos{QStringLiteral("Todos"), 0}, aria{QStringLiteral("Aria"), 31};
    EnvioJogadores::Envia(EnvioJogadores::Mensagem(t490, todos));
    EnvioJogadores::Envia(EnvioJogadores::Mensagem(QStringLiteral("vá |TRN| <b>"), aria));
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_EQ(enviados[0], QStringLiteral("L GRP 12  |ALL|MSG|") + t490 + QLatin1Char('|'));
    const QString um = enviados[1].section(QLatin1Char(' '), 4);
    EXPECT_TRUE(enviados[1].startsWith(QStringLiteral("E PDJ 12 31 "))) << enviados[1].toStdString();
    const Canal::TComando lido = Canal::TComando::Ler(um).ComCabeca(1);
    EXPECT_EQ(lido.Cabeca(), QStringList{QStringLiteral("MSG")});
    EXPECT_EQ(lido.Campo(0), QStringLiteral("vá |TRN| <b>"));
    EXPECT_EQ(lido.QtdCampos(), 1);
    EXPECT_EQ(EnvioJogadores::Confirmacao(QStringLiteral("Mensagem"), todos), QStringLiteral("Mensagem enviada para todos"));
    EXPECT_EQ(EnvioJogadores::Confirmacao(QStringLiteral("Imagem"), aria), QStringLiteral("Imagem enviada para Aria"));
}

TEST_F(NotasMestreTest, PicturesGoOnlyAsWebAddressesUnderTheirTitle)
{
    const QString link = QStringLiteral("https://img.example.com/orc.png?a=1&b=2");
    EXPECT_EQ(EnvioJogadores::Imagem(link, QStringLiteral("PDM_01"), {QStringLiteral("Aria"), 31}).comando,
              QStringLiteral("|31|LNK|https://img.example.com/orc.png?a=1&amp;b=2|APP|TIT|PDM_01|"));
    const auto todos = EnvioJogadores::Imagem(link, QStringLiteral("Orc"), {QStringLiteral("Todos"), 0});
    EXPECT_EQ((QStringList{todos.op, todos.dest, todos.idDest}), (QStringList{"L", "GRP", ""}));
    EXPECT_TRUE(todos.comando.startsWith(QStringLiteral("|ALL|LNK|"))) << todos.comando.toStdString();

    struct Caso {
        const char *link;
        bool web;
    };
    const Caso casos[] = {
        {"http://a.example/x.png", true}, {"HTTPS://a.example/x.png", true}, {" https://a.example ", true},
        {"file:///etc/passwd", false},    {"file://host/x.png", false},      {"javascript:alert(1)", false},
        {"http:///semhost", false},       {"ftp://a.example/x.png", false},  {"a.example/x.png", false},
        {"", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EnvioJogadores::EnderecoWeb(QString::fromUtf8(c.link)), c.web) << c.link;

    TGradeIniciativa grade;
    QStringList orc(ColunaGrade::Total);
    orc[ColunaGrade::Nome] = QStringLiteral("Orc_Orc_1");
    orc[ColunaGrade::Desconhecido] = QStringLiteral("PDM_01");
    ASSERT_EQ(grade.Acrescenta(orc), 1);
    EXPECT_EQ(EnvioJogadores::TituloImagem(grade, 1, true), QStringLiteral("PDM_01"));
    EXPECT_EQ(EnvioJogadores::TituloImagem(grade, 1, false), QStringLiteral("Orc_Orc_1"));
}

TEST_F(NotasMestreTest, AnAppearanceThatTheNameAlreadyHoldsIsNone)
{
    struct Caso {
        const char *registro, *aparencia;
    };
    const Caso casos[] = {
        {"<MONSTRO>Lobo Atroz</MONSTRO><IDENTIFICAR>Um lobo enorme de pelo negro</IDENTIFICAR>",
         "Um lobo enorme de pelo negro"},
        {"<MONSTRO>Lobo Atroz</MONSTRO><IDENTIFICAR>Lobo Atroz</IDENTIFICAR>", ""},
        {"<MONSTRO>Lobo Atroz</MONSTRO><IDENTIFICAR> Atroz </IDENTIFICAR>", ""},
        {"<MONSTRO>Lobo Atroz</MONSTRO><IDENTIFICAR>  </IDENTIFICAR>", ""},
        {"<MONSTRO>Lobo Atroz</MONSTRO>", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EnvioJogadores::Aparencia(QString::fromUtf8(c.registro)), QString::fromUtf8(c.aparencia)) << c.registro;
}

TEST_F(NotasMestreTest, ANoteToAllGoesOncePerPlayerCharacterReadNowAndReportsWhoRefused)
{
    membros = {membro(31, "Aria"), QJsonObject{{"ID_PER", 0}, {"NOME", ""}}, membro(99, "Cheia"), membro(32, "Bran")};
    const QStringList falhas = EnvioJogadores::Anota(QStringLiteral("nota"), {QStringLiteral("Todos"), 0});
    EXPECT_EQ(anotados, QStringList({"31:nota", "32:nota"}));
    EXPECT_EQ(falhas, QStringList{QStringLiteral("Cheia: cabem mais 3")});

    anotados.clear();
    EXPECT_TRUE(EnvioJogadores::Anota(QStringLiteral("só"), {QStringLiteral("Bran"), 32}).isEmpty());
    EXPECT_EQ(anotados, QStringList{QStringLiteral("32:só")});

    membros = {};
    EXPECT_EQ(EnvioJogadores::Anota(QStringLiteral("nota"), {QStringLiteral("Todos"), 0}).size(), 1)
        << "a campaign without players is not told the note went";
}
