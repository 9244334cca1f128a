// An evening of play, as a master and a player live it: two copies of the program, each in
// its own process through the program's own start-up, and one real tavro-server. Every
// step clicks and types through the forms' widgets and checks what the screen shows and
// what the server stored. The chapters run in order on the same server and copies; one
// that stops short stops the chapters after it.

#include "ArtefatoFaltando.h"
#include "Copia.h"
#include "ServerHarness.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <vector>

namespace {

using e2e::Copia;

struct TPessoa {
    QString nome, email, senha, fone;
};
const TPessoa kMestre{QStringLiteral("Mestra Ana"), QStringLiteral("ana@example.com"), QStringLiteral("Dados!20"),
                      QStringLiteral("(11)98765-4321")};
const QString kCampanha = QStringLiteral("A Cripta do Goblin");
const TPessoa kJogador{QStringLiteral("Bruno"), QStringLiteral("bruno@example.com"), QStringLiteral("Espada#5"),
                       QStringLiteral("(21)91234-5678")};

// What happens on a copy's own screen after a click: it should be at once.
const int kInstante = 5000;

class NoiteDeJogo : public ::testing::Test {
protected:
    static inline std::unique_ptr<test::Server> servidor;
    static inline std::unique_ptr<Copia> mestre, jogador;
    // Where each one's story stopped short: it cannot go on past that chapter.
    static inline std::map<std::string, std::string> parou;
    static inline std::string faltando;

    static void SetUpTestSuite()
    {
        faltando = e2e::FaltaArtefato().toStdString();
        if (!QFile::exists(QString::fromStdString(test::Server::binary())))
            faltando = "tavro-server";
        if (!faltando.empty())
            return;
        servidor = std::make_unique<test::Server>();
        mestre = std::make_unique<Copia>(QStringLiteral("mestre"), servidor->port());
        jogador = std::make_unique<Copia>(QStringLiteral("jogador"), servidor->port());
    }
    static void TearDownTestSuite()
    {
        mestre.reset();
        jogador.reset();
        servidor.reset();
    }
    void SetUp() override
    {
        if (!faltando.empty()) {
            ArtefatoFaltando(faltando.c_str());
            GTEST_SKIP() << faltando << " was not built";
        }
        // TAVRO_E2E_SEGUIR=1 carries on from whatever the screens show, to see what a later
        // chapter meets while an earlier one is still broken.
        if (qEnvironmentVariableIsSet("TAVRO_E2E_SEGUIR"))
            return;
        for (const std::string &papel : Papeis())
            if (parou.count(papel))
                FAIL() << "the " << papel << "'s story stopped in " << parou[papel]
                       << ": this chapter needs what it should have left";
    }
    // Whose story a chapter carries on: its copies' screens are where the next chapter starts.
    static std::vector<std::string> Papeis()
    {
        std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A chapter still waiting for its faults to be mended runs only on request.
        if (nome.rfind("DISABLED_", 0) == 0)
            nome = nome.substr(9);
        if (nome.rfind("AMestra", 0) == 0 && nome.find("Jogador") == std::string::npos)
            return {"mestre"};
        if (nome.rfind("Ayla", 0) == 0 || nome.rfind("Thorin", 0) == 0)
            return {"jogador"};
        return {"mestre", "jogador"};
    }
    void TearDown() override
    {
        bool primeira = true;
        for (const std::string &papel : Papeis())
            primeira = primeira && !parou.count(papel);
        if (HasFatalFailure() && primeira) {
            for (const std::string &papel : Papeis())
                parou[papel] = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // What each copy had on screen, to see where the story went astray.
            for (Copia *c : {mestre.get(), jogador.get()}) {
                if (!c || !c->Viva())
                    continue;
                std::string tela;
                for (const QString &janela : c->Janelas())
                    tela += "\n" + janela.toStdString() + ":\n  " +
                            c->Arvore(janela).join(QStringLiteral("\n  ")).toStdString();
                ADD_FAILURE() << c->Nome().toStdString() << " logged: " << c->Erros().toStdString()
                              << "\nscreen:" << tela;
            }
        }
    }

    // The account's id (e-mails are stored scrambled; the master signed up first).
    static std::string IdDe(const TPessoa &p)
    {
        return Guardado(&p == &kMestre ? "SELECT MIN(ID) FROM logins.usuario" : "SELECT MAX(ID) FROM logins.usuario");
    }

    // What the server stored.
    static std::string Guardado(const std::string &sql) { return servidor->scalar(sql); }

    // The key the server mailed to `email` (the last one), as the user reads it in the mail.
    static QString ChaveMandada(const QString &email)
    {
        QDir caixa(QString::fromStdString(servidor->dataDir()) + QStringLiteral("/outbox"));
        QString chave;
        for (const QString &f : caixa.entryList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile arq(caixa.filePath(f));
            arq.open(QIODevice::ReadOnly);
            const QString texto = QString::fromUtf8(arq.readAll());
            if (!texto.contains(email, Qt::CaseInsensitive))
                continue;
            static const QRegularExpression re(QStringLiteral("Sua Chave de liberação é ([0-9A-Z]{6})"));
            const auto m = re.match(texto);
            if (m.hasMatch())
                chave = m.captured(1);
        }
        return chave;
    }

    // The master's way onto the board: the tracker (from the campaign form), the board
    // opened, its loading waited out and the notices of a scene without a link read.
    static testing::AssertionResult AbreTabuleiro(Copia &m);

    // The message on screen says `contem`; its one button closes it.
    static testing::AssertionResult Ciente(Copia &c, const QString &contem)
    {
        if (auto r = c.Espera(QStringLiteral("mensagem"), {}, contem); !r)
            return r;
        for (const QJsonValue &b : c.Mensagem().value("botoes").toArray())
            if (!b.toString().isEmpty())
                return c.Responde(contem, b.toString());
        return testing::AssertionFailure() << "a mensagem não tem botão";
    }

    // A poll that met the server away says so; the user reads it and goes on.
    static testing::AssertionResult CienteDaQueda(Copia &c)
    {
        for (const QString &aviso : {QStringLiteral("Falha ao Conectar"), QStringLiteral("Servidor encerrando"),
                                     QStringLiteral("Não foi possível executar o comando.")})
            if (c.Mensagem().value("texto").toString().contains(aviso))
                return Ciente(c, aviso);
        return testing::AssertionSuccess();
    }

    static void Cadastra(Copia &c, const TPessoa &p)
    {
        SCOPED_TRACE(c.Nome().toStdString());
        // The sign-in form is usable once it has looked for updates.
        ASSERT_TRUE(c.Espera(QStringLiteral("oculto"), QStringLiteral("FrmLogin/PAguarde")));
        ASSERT_TRUE(c.Clica(QStringLiteral("FrmLogin/BtnCadastro")));
        ASSERT_TRUE(c.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLogin/EdtNomeC")));
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtNomeC"), p.nome));
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtEmailC"), p.email));
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtSenhaC"), p.senha));
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtSenhaCC"), p.senha));
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtFoneC"), p.fone));
        ASSERT_TRUE(c.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmLogin/BtnChaveC")));
        ASSERT_TRUE(c.Clica(QStringLiteral("FrmLogin/BtnChaveC")));
        ASSERT_TRUE(Ciente(c, QStringLiteral("Chave enviada para ") + p.email));
        const QString chave = ChaveMandada(p.email);
        ASSERT_FALSE(chave.isEmpty()) << "no key was mailed to " << p.email.toStdString();
        ASSERT_TRUE(c.Escreve(QStringLiteral("FrmLogin/EdtChave"), chave));
        ASSERT_TRUE(c.Clica(QStringLiteral("FrmLogin/BtnConcluir")));
        // The new account signs in at once and the hub greets it.
        ASSERT_TRUE(c.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
        EXPECT_TRUE(c.Espera(QStringLiteral("contem"), QStringLiteral("FrmInter/LbBemVindo"), p.nome));
    }
};

TEST_F(NoiteDeJogo, AMestraEOJogadorSeCadastramEEntram)
{
    Cadastra(*mestre, kMestre);
    ASSERT_FALSE(HasFatalFailure());
    Cadastra(*jogador, kJogador);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM logins.usuario"), "2");
}

TEST_F(NoiteDeJogo, AMestraCriaACampanhaComRegrasDaCasa)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmInter/BtnCamp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmInter/LbNovo"), QStringLiteral("Nova Campanha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmInter/BtnNovo")));
    // A new campaign opens on its settings.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtNome")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtNome"), kCampanha));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Uma noite de teste")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtPDJQDT"), QStringLiteral("4")));
    // The house rule: a natural 20 always hits and a natural 1 always misses.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/RbSucessoAuto")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCampanha/LbTopo"), kCampanha));
    // The settings document is written after the title shows: the save has to end first.
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));

    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'"), "1");
    EXPECT_EQ(Guardado("SELECT ID_USU FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'"),
              IdDe(kMestre));
    // The chosen rule is the one stored.
    const std::string configs = Guardado("SELECT CONFIGS FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    EXPECT_NE(configs.find("SecessoFalahas=Automático"), std::string::npos) << configs;
}

TEST_F(NoiteDeJogo, ThorinNasceDaCriacaoRapida)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmInter/LbNovo"), QStringLiteral("Novo Personagem")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Thorin")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/PainelCriacao/CmbAddTp")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAdd"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnAdd")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAdd"), QStringLiteral("Clérigo")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/PainelCriacao/CmbAddNv"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/PainelCriacao/GridPDJ"), QStringLiteral("Clérigo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/PainelCriacao/BtnCriar")));
    // A level-1 dwarf cleric.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNEP")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtAjuste")).trimmed().toInt(), 0);
    // With rolled or standard scores: none empty or zero.
    for (const char *atributo : {"For", "Des", "Con", "Int", "Sab", "Car"}) {
        const int valor = j.Le(QStringLiteral("FrmNiveis/Edt") + QLatin1String(atributo) + QLatin1Char('1')).trimmed().toInt();
        EXPECT_TRUE(valor >= 3 && valor <= 18) << atributo << " is " << valor;
    }
    // Closed, it is on the hub's list at once.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
}

TEST_F(NoiteDeJogo, AMestraConvidaEOJogadorAceitaComUmPersonagemFeitoAMao)
{
    Copia &m = *mestre, &j = *jogador;
    const QString idJogador =
        QString::fromStdString(IdDe(kJogador));
    // The player tells the master his user id; she invites him by it.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), idJogador));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));
    EXPECT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridConvites"), kJogador.nome));
    EXPECT_EQ(Guardado("SELECT SIT FROM campanha.convite WHERE ID_USU = " + idJogador.toStdString()), "1");

    // The player opens his invitations; the new one asks him at once.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    // A character made by hand: its name, then the character window.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovoPer")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Ayla' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    EXPECT_EQ(Guardado("SELECT SIT FROM campanha.convite WHERE ID_USU = " + idJogador.toStdString()), "8");
}

TEST_F(NoiteDeJogo, OServidorReiniciaEANoiteContinua)
{
    Copia &m = *mestre, &j = *jogador;
    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
    servidor->stop();
    // The master saves while the server is away: refused, said once, what she typed stays on
    // screen, and a notice along the bottom says the server does not answer.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Depois do reinício")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Falha ao salvar. Tente novamente.")));
    ASSERT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("*/AvisoServidor")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("*/AvisoServidor"), QStringLiteral("não responde"),
                         kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCampanha/EdtDesc")), "Depois do reinício");
    servidor->startAgain();
    // A poll that fell in the stop says the connection failed; each one reads the notice
    // once its calls have ended, and goes on.
    // Or it met the server while it was stopping, which says so (a statement the stop cut
    // short is still reported as a failed command); a timer's call may say it only a
    // little later.
    const auto ciente = CienteDaQueda;
    // The probe finds the server again and the notice goes; the player's copy, if a poll of
    // its own met the server away, loses its notice as well.
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    ASSERT_TRUE(ciente(m));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(ciente(j));
    if (j.Passo({{"passo", "le"}, {"alvo", "*/AvisoServidor"}}).value("ok").toBool())
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
    // Both copies go on with their sessions against the restarted server: the master presses
    // the same button again, the player closes Ayla and finds her on his list.
    ASSERT_TRUE(ciente(m));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    // Salvar turns off as the save starts; the save itself goes on while the copy answers,
    // so the check waits for it to end before it reads the server.
    ASSERT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The same campaign, changed: not a second one.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.campanha"), "1");
    EXPECT_EQ(Guardado("SELECT group_concat(RESUMO, '|') FROM campanha.campanha"), "Depois do reinício");
    ASSERT_TRUE(ciente(j));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The list is filled right after a character closes.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
}

TEST_F(NoiteDeJogo, AMestraPreparaDoisGoblinsDoBestiario)
{
    // After the restart too, the master's copy works on: the bestiary reads and writes.
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Goblin"), true));
    const QString goblin = QStringLiteral("Goblin, Combatente de 1º Nível");
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), goblin));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), goblin, true));
    // Its page: a goblin warrior is challenge 1/3.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), goblin));
    const QString pagina = m.Le(QStringLiteral("FrmMonstros/WBMonstro"));
    static const QRegularExpression nd(QStringLiteral("(ND|Nível de Desafio)[^\\n]*?([0-9]+(/[0-9]+)?)"));
    const auto achado = nd.match(pagina);
    EXPECT_EQ(achado.captured(2), "1/3") << pagina.left(600).toStdString();
    // The name and the other choices are under the expand button.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    // The templates offered fit a small neutral evil goblin warrior of level 1 with Wisdom 9;
    // the second list waits for a first template.
    QStringList modelos;
    for (const QJsonValue &v : m.Descreve(QStringLiteral("FrmMonstros/CmbMod")).value("itens").toArray())
        modelos << v.toString();
    for (const char *oferecido : {"Zumbi", "Abissal", "Meio-Abissal", "Licantropo (Urso)"})
        EXPECT_TRUE(modelos.contains(QString::fromUtf8(oferecido))) << oferecido << " not among " << modelos.join(", ").toStdString();
    for (const char *recusado : {"Celestial", "Meio-Celestial", "Axiomático", "Anárquico", "Demilich", "Cavaleiro Sepulcral",
                                 "Marcado por Runas"})
        EXPECT_FALSE(modelos.contains(QString::fromUtf8(recusado))) << recusado << " offered to a goblin warrior";
    EXPECT_EQ(m.Descreve(QStringLiteral("FrmMonstros/CmbMod2")).value("itens").toArray(), (QJsonArray{QString()}));
    for (const QString &nome : {QStringLiteral("Goblin A"), QStringLiteral("Goblin B")}) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), nome));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvar")));
        ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura adicionada à Lista")));
    }
    // Both are prepared: the second did not replace the first.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Goblin B")));
    QStringList preparadas;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMonstros/Grid")))
        preparadas << l.join(QLatin1Char('|'));
    for (const char *nome : {"Goblin A", "Goblin B"})
        EXPECT_TRUE(preparadas.join('\n').contains(QLatin1String(nome))) << nome << " is not among\n"
                                                                         << preparadas.join('\n').toStdString();
    // An ogre's catalogue feats count: Toughness gives its 4d8+8 three more hit points. It is
    // searched and opened with a double click from the prepared list, the choices left open.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Ogro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro Mago")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro"), true));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("4d8+8 (29 PV)")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).left(600).toStdString();
    // Prepared, the summary the server keeps holds the same hit points.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    // The master gives Grud a +1 greatclub: the attack line shows it beside his Weapon Focus
    // (Strength 5 × 1,5 deals 7).
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/CmbARM1"), QStringLiteral("Clava Grande")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbARM1B"), QStringLiteral("+1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"),
                         QStringLiteral("Clava Grande +1: +9 (Dano: 2d8+8 [20: 4d8+16])")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    // His listed hide armour opens in the armour box; made +1, the armour class follows.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/CmbARD"), QStringLiteral("Gibão de Peles")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("CA: 16 (")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbARDB"), QStringLiteral("+1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"),
                         QStringLiteral("CA: 17 (+5 Natural, -1 Tamanho, -1 Des, +4 Gibão de Peles +1), Toque 8, Surpresa 17")))
        << m.Le(QStringLiteral("FrmMonstros/WBMonstro")).toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), QStringLiteral("Grud")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura adicionada à Lista")));
    const std::string guardado = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(guardado.find("<PV>29</PV>"), std::string::npos);
    // Its attack entry as the tracker and the dice form will read it: his Weapon Focus, and the
    // +1 in attack and damage.
    EXPECT_NE(guardado.find("<AR1>|85||BA|F|1|1|1.50||1|</AR1>|"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("BARM1"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<ARD>Gibão de Peles</ARD><BARD>+1</BARD>"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<CA>17 T:8 S:17</CA>"), std::string::npos) << guardado;
    // "Voltar" goes back to the list, then to the campaign's settings.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/Grid")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER")));
    // The player will bring a second character tonight: she invites him again for it.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), QString::fromStdString(IdDe(kJogador))));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));
}

// The master starts a creature of her own from the catalogue's ogre: the editor shows the
// ogre's statistics and rows under an empty name, and reading it stored nothing; named and
// saved, the server holds it as hers.
TEST_F(NoiteDeJogo, AMestraComecaUmaCriaturaBaseadaNoOgro)
{
    Copia &m = *mestre;
    const std::string comunsAntes = Guardado("SELECT COUNT(*) FROM comum.monstro");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/BtnNovas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnNovas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNewMon/CmbBasear")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbBasear"), QStringLiteral("Ogro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbTIPO"), QStringLiteral("Gigante")));
    const struct {
        const char *campo, *visto;
    } campos[] = {{"EdtMONSTRO", ""},         {"CmbTAMANHO", "Grande"},      {"EdQTD_DV", "4"},
                  {"CmbDV", "d8"},            {"EdtFORCA", "21"},            {"CmbORGANIZACAO", "Solitário"},
                  {"CmbTENDENCIA1", "Caótico"}, {"CmbRaça", "Não"}};
    for (const auto &c : campos)
        EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/") + QString::fromUtf8(c.campo)), QString::fromUtf8(c.visto)) << c.campo;
    EXPECT_TRUE(m.Descreve(QStringLiteral("FrmNewMon/RbB")).value("marcado").toBool());
    // The lists: its great club and javelin, its feats and its skills, under their title rows.
    QStringList ataques, talentos, pericias;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridAtaques")))
        ataques << l.join(QLatin1Char('|'));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridTAL")))
        talentos << l.join(QLatin1Char('|'));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmNewMon/GridPRC")))
        pericias << l.join(QLatin1Char('|'));
    EXPECT_TRUE(ataques.join('\n').contains(QStringLiteral("Clava Grande"))) << ataques.join('\n').toStdString();
    EXPECT_TRUE(ataques.join('\n').contains(QStringLiteral("Azagaia"))) << ataques.join('\n').toStdString();
    EXPECT_TRUE(talentos.join('\n').contains(QStringLiteral("Vitalidade"))) << talentos.join('\n').toStdString();
    EXPECT_TRUE(pericias.join('\n').contains(QStringLiteral("Escalar"))) << pericias.join('\n').toStdString();
    // The loaded creature keeps its own challenge; a larger size and another type give the
    // editor's estimate: 2 for four dragon hit dice, 3 for a colossal size, 1 for its senses.
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "3");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbTAMANHO"), QStringLiteral("Colossal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbESPACO"), QStringLiteral("9")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/CmbALCANCE")), "9");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/LbProg2")), "Colossal+");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "5");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbTIPO"), QStringLiteral("Dragão")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmNewMon/CmbDV"), QStringLiteral("d12")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/CmbREFLEXOS")), "Bom");
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtND")), "6");
    // She has shared no creature yet: nothing to reopen, and reading wrote nothing.
    EXPECT_EQ(m.Descreve(QStringLiteral("FrmNewMon/CmbReabrir")).value("itens").toArray(), QJsonArray());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro"), comunsAntes);

    // A masterwork longsword: she types the mark the attack list shows for one.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmNewMon/CmbATAQUE"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtMAGICO"), QStringLiteral("op")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNewMon/EdtMAGICO")), "OP");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/BtnAddATQ")));

    // She names it and saves: the server holds her ogre, now a dragon, under a user's id, with its
    // attacks and every item it carries, and a second save updates the same creature.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtMONSTRO"), QStringLiteral("Ogro da Mestra, o Faminto")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/Rectangle88")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Salva e Adicionada a Sua Lista!")));
    const std::string onde = " FROM comum.monstro WHERE MONSTRO = 'Ogro da Mestra, o Faminto'";
    const std::string id = Guardado("SELECT ID" + onde);
    EXPECT_GE(QString::fromStdString(id).toLongLong(), 10001);
    EXPECT_EQ(Guardado("SELECT ID_FON || '/' || PAGINA || '/' || TIPO || '/' || FORCA" + onde), "99/" + IdDe(kMestre) + "/Dragão/21");
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_atq WHERE ID > 1000000 AND ID_MON = " + id),
              std::to_string(m.Linhas(QStringLiteral("FrmNewMon/GridAtaques")).size() - 1));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_atq WHERE MAGICO = 'OP' AND ID_MON = " + id), "1");
    // Its hide armour, great club and javelins.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.monstro_item WHERE ID_MON = " + id), "3");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmNewMon/EdtFORCA"), QStringLiteral("23")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/Rectangle88")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Salva e Adicionada a Sua Lista!")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) || '/' || MAX(FORCA)" + onde), "1/23");
    // "Voltar" hides the editor; the bestiary is where she left it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmNewMon/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmNewMon")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/Grid")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
    // Back on the campaign's settings, where her evening goes on.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER")));
}

const QStringList kAtributos{"For", "Des", "Con", "Int", "Sab", "Car"};

// The levels page of a new character: the six scores, then the first level of `classe`, saved.
testing::AssertionResult PrimeiroNivel(Copia &j, const QStringList &valores, const QString &classe)
{
    const QString pagina = QStringLiteral("FrmNiveis/");
    testing::AssertionResult r = j.Clica(QStringLiteral("*/BtnTNIV"));
    if (r)
        r = j.Espera(QStringLiteral("visivel"), pagina + QStringLiteral("EdtFor1"));
    for (int i = 0; r && i < 6; ++i)
        r = j.Escreve(pagina + QStringLiteral("Edt") + kAtributos[i] + QLatin1Char('1'), valores.value(i));
    if (r)
        r = j.Escreve(pagina + QStringLiteral("EdtCLasses"), classe);
    if (r)
        r = j.Escolhe(pagina + QStringLiteral("CmbNiveis"), QStringLiteral("1"));
    if (r)
        r = j.Clica(pagina + QStringLiteral("BtnSetCla"));
    if (r)
        r = j.Espera(QStringLiteral("mostra"), pagina + QStringLiteral("GridCLA"), classe);
    if (r)
        r = j.Espera(QStringLiteral("habilitado"), pagina + QStringLiteral("BtnSalvar"));
    if (r)
        r = j.Clica(pagina + QStringLiteral("BtnSalvar"));
    return r;
}

TEST_F(NoiteDeJogo, AylaGanhaRacaEAtributosNasPaginasDeIdentidadeENiveis)
{
    Copia &j = *jogador;
    // A new character opens on its identity page: a human, whose age is a human's starting age.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetRac")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));
    const int idade = j.Le(QStringLiteral("FrmPersona/EdtIdade")).trimmed().toInt();
    EXPECT_GE(idade, 15) << "a human's starting age";
    EXPECT_LT(idade, 35) << "no middle age for a new character";
    // Height and weight say their units, and the race's figures are in them.
    for (const char *rotulo : {"Altura (m)", "Peso (kg)"})
        EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/@") + QLatin1String(rotulo), {}, kInstante));
    const auto numero = [&j](const char *campo) {
        return j.Le(QLatin1String(campo)).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double altura = numero("FrmPersona/EdtAltura"), peso = numero("FrmPersona/EdtPeso");
    EXPECT_TRUE(altura >= 1.2 && altura <= 2.2) << "a human's height in metres: " << altura;
    EXPECT_TRUE(peso >= 30 && peso <= 150) << "a human's weight in kilograms: " << peso;
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Leal")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}));

    // Advancement: the scores, then a fighter's first level.
    const QStringList &atributos = kAtributos;
    const QStringList valores{"16", "14", "14", "10", "12", "8"};
    ASSERT_TRUE(PrimeiroNivel(j, valores, QStringLiteral("Guerreiro")));
    // The window lives on after the level page's save: the page comes back from the
    // reassembly with its strip unlocked, and its pages still open.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "1");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmPersona/EdtIdade")).trimmed().toInt(), idade);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/CmbNiveis")));
    // The scores come back from the server as typed (the sheet shows them with no age penalty).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/Edt") + atributos[i] + QLatin1Char('1')), valores[i]) << atributos[i].toStdString();
}

TEST_F(NoiteDeJogo, AylaSobeAoQuintoNivel)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    // The experience first: 10,000 XP reach the fifth level, and the list of levels grows to it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/EdtXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtXPAdd"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtXPAdd"), QStringLiteral("10000")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnAddXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtNV"), QStringLiteral("5"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnFxXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmNiveis/PXP"), {}, kInstante));
    for (int nivel = 2; nivel <= 5; ++nivel) {
        SCOPED_TRACE(nivel);
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QString::number(nivel)));
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtCLasses"), QStringLiteral("Guerreiro")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSetCla")));
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
        ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridCLA"), QString::number(nivel), kInstante));
    }
    // A human fighter with Int 10: (2 + 1) x 4 at first level and 3 a level after.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmNiveis/LbTotPer"), QStringLiteral("/24")));
    // A change given up with Cancelar: the fifth level taken off, then kept after all. The
    // window works on, page icons and all.
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmNiveis/GridCLA"), 5, 3));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/SpeedButton5")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_EQ(j.Linhas(QStringLiteral("FrmNiveis/GridCLA")).value(5).value(3), QString()) << "the level was not taken off";
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnCancel")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "5");
    EXPECT_EQ(j.Linhas(QStringLiteral("FrmNiveis/GridCLA")).value(5).value(3), QStringLiteral("Guerreiro"));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/CmbNiveis")));
    // The hub's card follows the level.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    // The hub is back on the list the character was opened from, and stays on screen.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, 1000));
    const auto linhas = j.Linhas(QStringLiteral("FrmInter/lbGrid"));
    bool quinto = false;
    for (const QStringList &l : linhas)
        quinto = quinto || (l.value(0).startsWith(QStringLiteral("Ayla")) && l.value(0).contains(QStringLiteral("Guerreiro 5")));
    EXPECT_TRUE(quinto) << "the card still shows an older level";
}

// What another copy sends reaches this one by its poll: the condition is read each time this
// copy is idle, until it holds or `ms` have passed.
bool AteQue(Copia &c, const std::function<bool()> &condicao, int ms = 20000)
{
    QDeadlineTimer prazo(ms);
    do {
        if (c.Espera(QStringLiteral("ocioso"), {}) && condicao())
            return true;
    } while (!prazo.hasExpired());
    return false;
}

testing::AssertionResult NoiteDeJogo::AbreTabuleiro(Copia &m)
{
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")); !r)
                return r;
        if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnINI")); !r)
            return r;
    }
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnVTT")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante); !r)
        return r;
    if (!AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        return testing::AssertionFailure() << "the board is still loading: " << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    for (const QString &aviso : {QStringLiteral("Defina um link"), QStringLiteral("O Link")})
        if (m.Mensagem().value("texto").toString().contains(aviso))
            if (auto r = Ciente(m, aviso); !r)
                return r;
    return testing::AssertionSuccess();
}

// The scene editor's panel closed without a refusal on screen, then the board.
void FechaEditorETabuleiro(Copia &m)
{
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// A grid's row by the start of its name, and the cell under a title (the titles are the
// grid's header, or its first row).
QString NaGrade(Copia &c, const QString &grade, const QString &chave, const QString &nome, const QString &titulo)
{
    QStringList titulos = c.Colunas(grade);
    const QList<QStringList> linhas = c.Linhas(grade);
    if (!titulos.contains(titulo) && !linhas.isEmpty())
        titulos = linhas.first();
    const int k = titulos.indexOf(chave), v = titulos.indexOf(titulo);
    for (const QStringList &l : linhas)
        if (k >= 0 && v >= 0 && l.value(k).startsWith(nome))
            return l.value(v);
    return {};
}

// The current hit points of a tracker cell ("5/9").
int PvAtual(const QString &celula)
{
    return celula.section(QLatin1Char('/'), 0, 0).trimmed().toInt();
}

// The tracker's rows by name, hit points and initiative key, for a failure's report.
std::string Combatentes(Copia &c)
{
    const QList<QStringList> linhas = c.Linhas(QStringLiteral("FrmINI/Grid"));
    // The titles are the grid's first row.
    const QStringList t = linhas.value(0);
    const int nome = t.indexOf(QStringLiteral("Nome")), pv = t.indexOf(QStringLiteral("*PV")),
              chave = t.indexOf(QStringLiteral("IniRow"));
    std::string r;
    for (const QStringList &l : linhas.mid(1))
        r += "\n  " + QStringList{l.value(nome), l.value(pv), l.value(chave)}.join('|').toStdString();
    return r;
}

// The tracker's cell of a combatant.
QString NaGrade(Copia &c, const QString &nome, const QString &titulo)
{
    return NaGrade(c, QStringLiteral("FrmINI/Grid"), QStringLiteral("Nome"), nome, titulo);
}

// A page of the sheet, as the user reads it.
QString Pagina(Copia &c, const QString &botao, const QString &marca)
{
    const QString antes = c.Le(QStringLiteral("FrmFichas/WBPersona"));
    if (!c.Clica(QStringLiteral("FrmFichas/") + botao))
        return {};
    // The page shown before may carry the mark too (the summary and the front both say
    // "Surpresa"): the new page is the one that replaced it, or the same one shown again.
    QDeadlineTimer prazo(10000), mesma(3000);
    do {
        if (!c.Espera(QStringLiteral("ocioso"), {}))
            continue;
        const QString agora = c.Le(QStringLiteral("FrmFichas/WBPersona"));
        if (agora.contains(marca) && (agora != antes || mesma.hasExpired()))
            return agora;
    } while (!prazo.hasExpired());
    return {};
}

// A weapon among the dice form's attack kinds ("002_Espada Longa"); its set-up fills the base
// list with the character's iterative attacks.
testing::AssertionResult EscolheArma(Copia &c, const QString &arma)
{
    if (auto r = c.Espera(QStringLiteral("oculto"), QStringLiteral("FrmRolagens/PAguarde"), {}, kInstante); !r)
        return r;
    if (auto r = c.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), arma); !r)
        return r;
    if (auto r = c.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbRola"), arma, kInstante); !r)
        return r;
    if (auto r = c.Espera(QStringLiteral("oculto"), QStringLiteral("FrmRolagens/PAguarde"), {}, kInstante); !r)
        return r;
    return c.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbBase"), QStringLiteral("Base de Ataque"),
                    kInstante);
}

// A roll with the dice the player or the master says they got: the d20 and the damage die.
testing::AssertionResult RolaComOsDados(Copia &c, const QString &d20, const QString &dano)
{
    // Once the form has set up the kind chosen: that set-up fills these fields too.
    if (auto r = c.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    if (auto r = c.Escreve(QStringLiteral("FrmRolagens/EdtAc"), d20); !r)
        return r;
    if (auto r = c.Escreve(QStringLiteral("FrmRolagens/EdtDn"), dano); !r)
        return r;
    return c.Clica(QStringLiteral("FrmRolagens/BtnManual"));
}

const QStringList kEquipamento{QStringLiteral("Brunea"), QStringLiteral("Escudo Pesado de Aço"),
                               QStringLiteral("Espada Longa"), QStringLiteral("Arco Curto")};

// The dice form's targets: only `nome` marked, as a user unmarks the last roll's targets
// first (a click on a marked row unmarks it).
testing::AssertionResult SoOAlvo(Copia &c, const QString &nome)
{
    const QString grade = QStringLiteral("FrmRolagens/GridPlays");
    if (auto r = c.Espera(QStringLiteral("celulaContem"), grade, nome, kInstante); !r)
        return r;
    // A creature's row may carry its bestiary name after its own ("Goblin A_Goblin, ...").
    const auto dele = [&nome](const QStringList &l) {
        const QString n = l.value(1);
        return n == nome || n.startsWith(nome + QLatin1Char('_')) || n.startsWith(nome + QLatin1Char(' '));
    };
    const auto marcada = [](const QStringList &l) { return !l.value(0).trimmed().isEmpty(); };
    // One click at a time, read again after each (a click on an attack's target clears the
    // others): first the other marks go, then the target is marked.
    QStringList visto;
    for (int vez = 0; vez < 8; ++vez) {
        if (auto r = c.Espera(QStringLiteral("ocioso"), {}); !r)
            return r;
        const QList<QStringList> linhas = c.Linhas(grade);
        int outra = -1, alvo = -1, alvos = 0;
        visto.clear();
        for (int i = 0; i < linhas.size(); ++i) {
            visto << QStringList(linhas[i].mid(0, 2)).join('|');
            if (dele(linhas[i])) {
                ++alvos;
                if (!marcada(linhas[i]))
                    alvo = i;
            } else if (marcada(linhas[i]) && outra < 0) {
                outra = i;
            }
        }
        if (alvos != 1)
            break;
        if (outra < 0 && alvo < 0)
            return testing::AssertionSuccess();
        if (auto r = c.Celula(grade, outra >= 0 ? outra : alvo, 1); !r)
            return r;
    }
    return testing::AssertionFailure() << "the targets are not just " << nome.toStdString() << ": "
                                       << visto.join(QStringLiteral(", ")).toStdString();
}

// When the tracker passes the turn to Ayla her copy says so, and an effect of hers that ran
// out says so too, in whichever order; the player reads them and goes on.
testing::AssertionResult VezDaAyla(Copia &m, Copia &j, bool *expirou = nullptr)
{
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
    bool dela = false;
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas[i].value(0) == QStringLiteral("»"))
            dela = linhas[i].value(1).startsWith(QStringLiteral("Ayla"));
    if (!dela)
        return testing::AssertionSuccess();
    for (int i = 0; i < 3; ++i) {
        if (auto r = j.Espera(QStringLiteral("mensagem"), {}, {}); !r)
            return r;
        const QString texto = j.Mensagem().value("texto").toString();
        if (texto.contains(QStringLiteral("chegou sua vez")))
            return j.Responde(QStringLiteral("chegou sua vez"), QStringLiteral("OK"));
        if (!texto.contains(QStringLiteral("Foi desativada")))
            return testing::AssertionFailure() << "unexpected notice: " << texto.toStdString();
        if (!expirou)
            return testing::AssertionFailure() << "an effect ran out early: " << texto.toStdString();
        *expirou = true;
        if (auto r = j.Responde(QStringLiteral("Foi desativada"), QStringLiteral("OK")); !r)
            return r;
    }
    return testing::AssertionFailure() << "no notice of Ayla's turn";
}

TEST_F(NoiteDeJogo, AMestraDaAAylaArmaduraEscudoEArmas)
{
    Copia &m = *mestre;
    // The master's items: each taken from the rules and given to Ayla, free of charge.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    for (const QString &item : kEquipamento) {
        SCOPED_TRACE(item.toStdString());
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
        ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), item));
        // The picker opens on the customisable templates; any kind of item shows all of them.
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), item, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), item));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), item, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), item));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/RbGratis")));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/CmbPDJItm"), QStringLiteral("Ayla")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnEnviaITM")));
        ASSERT_TRUE(Ciente(m, QStringLiteral("Item Enviado para o Jogador: Ayla")));
    }
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM IN ('Brunea', 'Escudo Pesado de Aço', "
                       "'Espada Longa', 'Arco Curto') AND ID_PER = (SELECT ID FROM campanha.personagem "
                       "WHERE NOME = 'Ayla')"),
              "4");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

TEST_F(NoiteDeJogo, AylaVesteABruneaEmbracaOEscudoEVeAFicha)
{
    Copia &j = *jogador;
    // Ayla opens from the hub's list with what the master gave her.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTITM")));
    for (const QString &item : kEquipamento)
        ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), item)) << item.toStdString();
    // The armour and the shield go on the body.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTESP")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbEspTrs"), QStringLiteral("Brunea")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbEscudo"), QStringLiteral("Escudo Pesado de Aço")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/CmbEscudo"), QStringLiteral("Escudo Pesado de Aço"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The weapons she carries are her attacks.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTATQ")));
    for (const char *arma : {"Espada Longa", "Arco Curto"})
        EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridATQ"), QLatin1String(arma), 5000));

    // The sheet's three pages.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    const QString frente = Pagina(j, QStringLiteral("BtnFrente"), QStringLiteral("Surpresa"));
    ASSERT_FALSE(frente.isEmpty()) << "the front page did not show";
    // Scale mail +4 (at most Dex +3) and a heavy shield +2: CA 16 + Dex, touch 10 + Dex,
    // flat-footed 16 (with Dex 13: 17 / 11 / 16).
    static const QRegularExpression des(QStringLiteral("DES\\s+(\\d+)"));
    static const QRegularExpression ca(QStringLiteral("CA\\s+(\\d+)\\s+Toque\\s+(\\d+)\\s+Surpresa\\s+(\\d+)"));
    const auto d = des.match(frente), c = ca.match(frente);
    ASSERT_TRUE(d.hasMatch() && c.hasMatch()) << frente.left(1500).toStdString();
    const int mod = std::min(3, d.captured(1).toInt() / 2 - 5);
    EXPECT_EQ(c.captured(1).toInt(), 16 + mod) << "CA";
    EXPECT_EQ(c.captured(2).toInt(), 10 + mod) << "Toque";
    EXPECT_EQ(c.captured(3).toInt(), 16) << "Surpresa";
    // A human in medium armour walks 6 m, not 9 m.
    static const QRegularExpression desloc(QStringLiteral("Deslocamentos\\s+([^\\n]*)"));
    const QString anda = desloc.match(frente).captured(1);
    EXPECT_TRUE(anda.contains(QRegularExpression(QStringLiteral("\\b6([,.]0+)?\\s*m")))) << anda.toStdString();
    EXPECT_FALSE(anda.contains(QRegularExpression(QStringLiteral("\\b9([,.]0+)?\\s*m")))) << anda.toStdString();
    EXPECT_FALSE(Pagina(j, QStringLiteral("BtnVerso"), QStringLiteral("Equipamentos")).isEmpty()) << "the back page";
    const QString detalhe = Pagina(j, QStringLiteral("BtnDetalhe"), QStringLiteral("Dados de Vida:"));
    EXPECT_FALSE(detalhe.isEmpty()) << "the detailed page";
    EXPECT_TRUE(detalhe.contains(QRegularExpression(QStringLiteral("CA:\\s*\\+?%1\\b").arg(16 + mod))))
        << detalhe.left(1500).toStdString();
    // The scores typed on the levels page, with no age penalty.
    EXPECT_TRUE(detalhe.contains(QStringLiteral("For 16, Des 14, Con 14, Int 10, Sab 12, Car 8")))
        << detalhe.left(1500).toStdString();
}

TEST_F(NoiteDeJogo, AylaAnotaOuroCompraUmaCordaEAVende)
{
    Copia &j = *jogador;
    const std::string ayla = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla')";
    const auto dinheiro = [&] {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + ayla);
    };
    // The money the page shows is what the server holds.
    const auto mostra = [&] {
        return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"),
                        QString::fromStdString(dinheiro()).replace(QLatin1Char('.'), QLatin1Char(',')), kInstante);
    };
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnITMREC"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double antes = std::stod(dinheiro());

    // 50 gold pieces found on the road.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMREC")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbItens"), QStringLiteral("Outras (Entradas)")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("50")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ITEM = 'Outras (Entradas)'"
                       " AND ID_PER = " + ayla),
              "50.00DE");
    EXPECT_DOUBLE_EQ(std::stod(dinheiro()), antes + 50);
    EXPECT_TRUE(mostra());

    // A silk rope from the catalogue, through the rules browser.
    const QString corda = QStringLiteral("Corda de Seda (15 m)");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMALL")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Corda de Seda")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), corda, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmDescricao/Grid"), corda));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/EdtItem"), corda, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), corda, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string idCorda = Guardado("SELECT ID FROM campanha.itens WHERE ITEM = 'Corda de Seda (15 m)' AND ID_PER = " + ayla);
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.0f|%.2f|', QTDE, ATUAL, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE"
                       " ID = " + idCorda),
              "1|1|10.00|CS");
    EXPECT_DOUBLE_EQ(std::stod(dinheiro()), antes + 40);
    EXPECT_TRUE(mostra());

    // Sold back: the row is closed, the sale row brings the money in at the campaign's rate.
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), corda));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbNmItm"), corda, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("V - Vender")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.0f', ATUAL) || ORIGEM FROM campanha.itens WHERE ID = " + idCorda), "0V");
    const std::string venda = Guardado("SELECT printf('%.0f|%.0f|', QTDE, ATUAL) || ORIGEM || SOMA FROM campanha.itens"
                                       " WHERE ID_VENDIDO = " + idCorda);
    EXPECT_EQ(venda, "1|0|VE");
    const double ganho = std::stod(dinheiro()) - (antes + 40);
    EXPECT_GT(ganho, 0);
    EXPECT_LE(ganho, 10);
    EXPECT_TRUE(mostra());
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));

    // Back to the sheet, where the next chapter starts.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, AylaOlhaSuasMagiasEVoltaAFicha)
{
    Copia &j = *jogador;
    // From the sheet's strip: a fighter has only her three personal lists to choose from.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFichas/BtnTMAG")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbClasse"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QJsonArray fontes = j.Descreve(QStringLiteral("FrmMagias/CmbClasse")).value("itens").toArray();
    EXPECT_EQ(fontes, (QJsonArray{QStringLiteral("Conhecidas"), QStringLiteral("Preparadas"), QStringLiteral("Favoritas")}));
    // The board stays closed until the master opens it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnVTT")));
    EXPECT_TRUE(Ciente(j, QStringLiteral("O VTT não está Liberado pelo Mestre!")));
    // Leaving saves her lists to the sheet and goes back to it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(ficha.find("[Magias]"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Conhecidas="), std::string::npos) << ficha;
}

TEST_F(NoiteDeJogo, OCombateComecaComAylaEOsDoisGoblinsNaIniciativa)
{
    Copia &m = *mestre, &j = *jogador;
    // The master opens the session's tracker and lists enemies by name for the players.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/RbLstNm")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDM")));
    for (const QString &goblin : {QStringLiteral("Goblin A"), QStringLiteral("Goblin B")}) {
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), goblin, kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), goblin));
        ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), goblin, kInstante));
    }
    // Her AC counts the scale mail and the heavy shield she wears, on the grid and on her page.
    {
        const int des = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*DES")).trimmed().toInt();
        const int mod = std::min(3, des / 2 - 5);
        const QString ca = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
        EXPECT_TRUE(ca.contains(QRegularExpression(QStringLiteral("^\\D*%1\\b.*T:\\s*\\+?%2\\b.*S:\\s*\\+?16\\b").arg(16 + mod).arg(10 + mod))))
            << "Des " << des << ", CA " << ca.toStdString() << "; stored: "
            << [] {
                   const std::string doc = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
                   const size_t pdj = doc.find("PDJ_");
                   return pdj == std::string::npos ? std::string("no PDJ_ key") : doc.substr(pdj, 1500);
               }();
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla")));
        EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"),
                             QStringLiteral("CA: %1 Toque: %2 Surpresa: 16").arg(16 + mod).arg(10 + mod), kInstante));
    }
    // Ayla's sheet is open on the player's side: it hears the master's requests.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));

    // Initiative: the master rolls for the goblins; Ayla is asked and rolls on her own copy.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    // Who rolls: every combatant, marked on the targets' grid; the player's character is
    // asked on her own copy.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/RbAlvAll")));
    for (const char *quem : {"Ayla", "Goblin A", "Goblin B"})
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/GridPlays"), QLatin1String(quem)));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    if (m.Descreve(QStringLiteral("FrmRolagens")).value("visivel").toBool()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    }
    // A row not rolled yet shows its base ("INI", hidden) as its initiative: each row is
    // waited for until the two differ, as the tracker itself judges a roll.
    const auto rolada = [&m](const char *quem) {
        bool ok = false, okBase = false;
        const int ini = NaGrade(m, QLatin1String(quem), QStringLiteral("*Inicia")).trimmed().toInt(&ok);
        const int base = NaGrade(m, QLatin1String(quem), QStringLiteral("INI")).trimmed().toInt(&okBase);
        return ok && (!okBase || ini != base);
    };
    for (const char *quem : {"Ayla", "Goblin A", "Goblin B"}) {
        SCOPED_TRACE(quem);
        EXPECT_TRUE(AteQue(m, [&] { return rolada(quem); })) << "no rolled initiative in the grid";
    }
    // The combat starts and is saved on the server, with no refusal on screen.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/LabTopo"), QStringLiteral("Turno"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a save was refused";
    const std::string iniciativas = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(iniciativas.find("Goblin B"), std::string::npos) << iniciativas.substr(0, 400);
    EXPECT_EQ(m.Erros().indexOf(QStringLiteral("NÃO foi Salvo")), -1) << m.Erros().toStdString();
}

TEST_F(NoiteDeJogo, AMestraConsultaAsMagiasDeUmMagoPeloRastreador)
{
    Copia &m = *mestre;
    // Ayla's spell lists as stored (her own copy may write her hit points meanwhile).
    const auto magiasDaAyla = [] {
        const QString ficha = QString::fromStdString(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'"));
        const qsizetype i = ficha.indexOf(QStringLiteral("[Magias]"));
        return i < 0 ? QString() : ficha.mid(i).section(QStringLiteral("\r\n\r\n"), 0, 0);
    };
    const QString magiasAntes = magiasDaAyla();
    ASSERT_FALSE(magiasAntes.isEmpty());
    // From the tracker the page lists every casting class; the master sets the scores and
    // the level of the caster she looks at.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QJsonArray fontes = m.Descreve(QStringLiteral("FrmMagias/CmbClasse")).value("itens").toArray();
    ASSERT_TRUE(fontes.contains(QStringLiteral("Mago"))) << QJsonDocument(fontes).toJson().toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtInt"), QStringLiteral("16")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    // A level-3 wizard with Int 16: 4, 2 + 1 and 1 + 1 a day; all cantrips and 3 + 3 + 2
    // first-circle spells known; nothing cast.
    const QList<QStringList> vagas = m.Linhas(QStringLiteral("FrmMagias/Grid"));
    ASSERT_EQ(vagas.size(), 3);
    EXPECT_EQ(vagas[0].mid(0, 3), (QStringList{"T", "8", ""}));
    EXPECT_EQ(vagas[1].mid(0, 4), (QStringList{"4", "3", "2", ""}));
    EXPECT_EQ(vagas[2].value(1), QStringLiteral("0"));
    // Circle 1 lists the first-circle arcane spells; the text filter narrows them.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    const qsizetype todas = m.Linhas(QStringLiteral("FrmMagias/GridMAG")).size();
    EXPECT_GT(todas, 3);
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QStringLiteral("Mísseis")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Names and descriptions holding the text: fewer rows, the missiles among them.
    const QList<QStringList> achadas = m.Linhas(QStringLiteral("FrmMagias/GridMAG"));
    EXPECT_LT(achadas.size(), todas);
    QString circulo;
    for (const QStringList &l : achadas)
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            circulo = l.value(5);
    EXPECT_EQ(circulo, QStringLiteral("1 Mag"));
    // Each user's own note on the spell, in this campaign: the master sees hers only.
    QString idMisseis;
    for (const QStringList &l : achadas)
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            idMisseis = l.value(0);
    ASSERT_FALSE(idMisseis.isEmpty());
    const std::string campanha = Guardado("SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    for (const auto &[dono, nota] : {std::pair{IdDe(kMestre), "Nota da mestra"}, std::pair{IdDe(kJogador), "Nota do jogador"}})
        servidor->sql("INSERT INTO comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, MAGIA, NOTA) VALUES (" +
                      idMisseis.toStdString() + ", 0, " + dono + ", " + campanha + ", 'Mísseis Mágicos', '" + nota + "')");
    // Opening the spell shows it worked out at caster level 3: a medium range of 39 m.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LaySet"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/LbMagia")), QStringLiteral("Mísseis Mágicos"));
    const QString descricao = m.Le(QStringLiteral("FrmMagias/MemoDesc"));
    EXPECT_TRUE(descricao.contains(QStringLiteral("Alcance: Médio (39m)"))) << descricao.toStdString();
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/MemNotas")), QStringLiteral("Nota da mestra"));
    // The first close goes back to the list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    // Leaving goes back to the tracker; looking stores nothing in anyone's sheet.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(magiasDaAyla(), magiasAntes);
}

TEST_F(NoiteDeJogo, AMestraConjuraMisseisMagicosNumGoblin)
{
    Copia &m = *mestre;
    // The same wizard from the tracker's page, casting at a goblin of the running combat.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    const QString antes = m.Linhas(QStringLiteral("FrmMagias/Grid")).value(2).value(1);
    // The damage spell's target panel lists the combatants; nothing marked is refused.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LayAlvos"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    EXPECT_TRUE(Ciente(m, QStringLiteral("Defina o(s) alvo(s) da magia, clicando no Grid")));
    // The refusal reads the target list again; the click comes once the page is idle.
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Goblin A")));
    bool marcado = false;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridPlays")))
        marcado = marcado || (l.value(1).startsWith(QStringLiteral("Goblin A")) && l.value(0) == QStringLiteral("»"));
    EXPECT_TRUE(marcado) << "Goblin A is not marked";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    // A damage spell goes to the dice form, ready to roll: the spell's dice in its result
    // box, no save to ask, and the goblin marked there as on the page.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens/MenResult"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/MenResult"), QStringLiteral("1d4+1"),
                         kInstante));
    bool naRolagem = false;
    QStringList vistas;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmRolagens/GridPlays"))) {
        naRolagem = naRolagem || (l.value(1).startsWith(QStringLiteral("Goblin A")) && l.value(0) == QStringLiteral("»"));
        vistas << l.join(u'|');
    }
    EXPECT_TRUE(naRolagem) << "Goblin A is not marked on the dice form: " << vistas.join(u';').toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The cast closes the spell and counts one more first-circle spell today; the master's
    // cast from the tracker is kept in no character's sheet.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Linhas(QStringLiteral("FrmMagias/Grid")).value(2).value(1), QString::number(antes.toInt() + 1));
    EXPECT_EQ(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'").find("Conj_"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, AMestraDaUmaArmaMagicaAAyla)
{
    Copia &m = *mestre, &j = *jogador;
    // The wizard of the tracker enchants Ayla's sword: the weapon panel takes the place of a
    // roll, and its button sends the weapon to Ayla's copy, which keeps the spell active.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbNv"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    // The text filter still holds the missiles of the last cast.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QStringLiteral("Arma Mágica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Arma Mágica"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Arma Mágica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LayAlvos"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Ayla"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridPlays"), QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnConJurar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/PArma"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/CmbAC")), QStringLiteral("1"));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbArma"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtDD"), QStringLiteral("1")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbDD"), QStringLiteral("d8")));
    const std::string ativa = "SELECT COUNT(*) FROM campanha.ativos WHERE ACAO = 'Arma Mágica (Magia)'";
    const std::string antes = Guardado(ativa);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnSetATQ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(j, [&] { return Guardado(ativa) != antes; })) << "Ayla's copy never kept the weapon spell";
    EXPECT_FALSE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/PArma"), {}, 500));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtContendo"), QString()));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
}

TEST_F(NoiteDeJogo, DuasRodadasDeAtaquesDanoTestesEEfeitos)
{
    Copia &m = *mestre, &j = *jogador;
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
    const QString pvAyla = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvGoblin.isEmpty());
    ASSERT_TRUE(VezDaAyla(m, j));

    // Ayla attacks through her actions: the dice form opens with her weapons among its kinds.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Ayla"), kInstante))
        << "the actions form is captioned with another character";
    // It opens on the active effects; the user picks the combat actions once it is up.
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    // The kind it opens on is set up: its base list is there.
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbBase"), QStringLiteral("Base de Ataque 1"),
                         kInstante));
    QStringList tipos;
    for (const QJsonValue &t : j.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray())
        tipos << t.toString();
    for (const char *arma : {"Espada Longa", "Arco Curto"})
        EXPECT_TRUE(tipos.join('|').contains(QLatin1String(arma))) << arma << " is not among " << tipos.join('|').toStdString();
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin A")));
    // A 15 on the die hits a goblin; the longsword's 1 and Str 16 make 4 damage.
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("15"), QStringLiteral("1")));
    // The master's copy receives the blow and applies it.
    // The master is told the player typed the dice, in the players' messages beside the
    // tracker; the blow does not wait behind it. He marks it read.
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")))
        << "the channel holds: " << Guardado("SELECT group_concat(DEST || ':' || COMANDO, ' ## ') FROM campanha.callback");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QString pvGoblinDepois = NaGrade(m, QStringLiteral("Goblin A"), QStringLiteral("*PV"));
    EXPECT_EQ(PvAtual(pvGoblinDepois), PvAtual(pvGoblin) - 4) << Combatentes(m);
    // The detail panel shows the new hit points.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin A")));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), pvGoblinDepois, 5000));

    // The same through the dice form itself, on the second goblin.
    const QString pvGoblinB = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvGoblinB.isEmpty());
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnAtc")));
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin B")));
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("15"), QStringLiteral("1")));
    // The same weapon and base again in the round: the form asks before it rolls.
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma repetir o mesmo ataque?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(PvAtual(NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"))), PvAtual(pvGoblinB) - 4)
        << Combatentes(m);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));

    // The first goblin strikes back: a 15 hits no one in heavy armour, a natural 20 always hits
    // under this campaign's rule, and its 1 on the die is what Ayla loses.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin A")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    // The goblin's morningstar is among its kinds, with its base.
    ASSERT_TRUE(EscolheArma(m, QStringLiteral("Maça-Estrela")))
        << "the goblin has no weapon attack among: "
        << QJsonDocument(m.Descreve(QStringLiteral("FrmRolagens/CmbRola")).value("itens").toArray()).toJson().toStdString();
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Ayla")));
    ASSERT_TRUE(RolaComOsDados(m, QStringLiteral("20"), QStringLiteral("1")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    QString pvAylaDepois;
    AteQue(m, [&] {
        pvAylaDepois = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
        return !pvAylaDepois.isEmpty() && pvAylaDepois != pvAyla;
    });
    EXPECT_EQ(PvAtual(pvAylaDepois), PvAtual(pvAyla) - 1) << "the tracker: " << Combatentes(m);
    // Her own sheet shows the same, and her stored sheet keeps the damage.
    QString pvFicha;
    EXPECT_TRUE(AteQue(j, [&] {
        pvFicha = j.Le(QStringLiteral("FrmFichas/EdtPV"));
        return PvAtual(pvFicha) == PvAtual(pvAylaDepois);
    })) << "Ayla's sheet shows " << pvFicha.toStdString() << ", the tracker " << pvAylaDepois.toStdString();
    EXPECT_EQ(Guardado("SELECT PV FROM campanha.personagem WHERE NOME = 'Ayla'"),
              QString::number(PvAtual(pvAylaDepois)).toStdString());

    // The house rule on the test tabs is the one chosen.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnTstRes")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/LbCritico"),
                         QStringLiteral("Sucesso Automático (20)"), 5000));
    EXPECT_FALSE(m.Le(QStringLiteral("FrmRolagens/LbCritico")).contains(QStringLiteral("Natural vale 30")));
    // A saving throw asked of Ayla: her copy rolls it and the answer reaches the grid.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Fortitude")));
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    // The answer reaches the master as a notice.
    ASSERT_TRUE(m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Teste de Fortitude Ayla")));
    const QString avisoTeste = m.Mensagem().value("texto").toString();
    ASSERT_TRUE(Ciente(m, QStringLiteral("Teste de Fortitude Ayla")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    QString teste;
    AteQue(m, [&] {
        teste = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*Teste"));
        return !teste.trimmed().isEmpty();
    });
    EXPECT_FALSE(teste.trimmed().isEmpty()) << "the test's answer is not in the grid";
    // Its value: a d20 plus her Fortitude (a fifth-level fighter's +4, Con 14's +2), the
    // number the notice gave; under this campaign's rule a natural 20 counts 99 and a 1 -99.
    {
        static const QRegularExpression numero(QStringLiteral("-?\\d+"));
        const int valor = numero.match(teste).captured(0).toInt();
        EXPECT_TRUE((valor >= 2 + 6 && valor <= 19 + 6) || valor == 99 + 6 || valor == -99 + 6) << teste.toStdString();
        EXPECT_TRUE(avisoTeste.contains(QString::number(valor))) << avisoTeste.toStdString() << " / " << teste.toStdString();
    }

    // Stunned for one round: it says so, and it is gone once the round has turned.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnSTS")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Atordoado")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAcoes/EdtRodadas"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes/lbGrid"), QStringLiteral("Restam: 1"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string atordoado = "SELECT COUNT(*) FROM campanha.ativos WHERE ACAO LIKE '%Atordoado%'";
    EXPECT_EQ(Guardado(atordoado), "1");
    // Her row on the master's tracker as the effect began: its end must bring it back.
    const QString caAtordoada = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
    const QString rodada = m.Le(QStringLiteral("FrmINI/LabTopo"));
    // Two rounds: every combatant acts in each. The effect runs out on the way, and Ayla's
    // copy says so.
    bool expirou = false;
    for (int vez = 0; vez < 6; ++vez) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(VezDaAyla(m, j, &expirou));
    }
    EXPECT_NE(m.Le(QStringLiteral("FrmINI/LabTopo")), rodada);
    if (!expirou)
        ASSERT_TRUE(j.Responde(QStringLiteral("A ação Atordoado Foi desativada"), QStringLiteral("OK")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QString ativas = j.Le(QStringLiteral("FrmAcoes/lbGrid"));
    EXPECT_FALSE(ativas.contains(QStringLiteral("Atordoado"))) << "the effect did not expire: " << ativas.toStdString();
    EXPECT_EQ(Guardado(atordoado), "0") << "the expired effect's row is still on the server";
    // The master's row shows her armour class without the stun once it has run out.
    QString caDepois;
    EXPECT_TRUE(AteQue(m, [&] {
        caDepois = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("CA"));
        return caDepois.startsWith(QStringLiteral("18 "));
    })) << "before: " << caAtordoada.toStdString() << ", after: " << caDepois.toStdString() << Combatentes(m);
    // Every turn was saved: no refusal on the master's screen, and the server has the rounds.
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(m.Erros().indexOf(QStringLiteral("NÃO foi Salvo")), -1) << m.Erros().toStdString();
    EXPECT_NE(Guardado("SELECT INICIATIVAS FROM campanha.campanha").find("Goblin A"), std::string::npos);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
}

TEST_F(NoiteDeJogo, AMestraEncerraOCombateEDaAExperiencia)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Ayla"), kInstante));
    // Ayla is a level-5 character; the goblins are challenge 1/3 each.
    EXPECT_EQ(NaGrade(m, QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Personagem"), QStringLiteral("Ayla"),
                      QStringLiteral("NEP")),
              "5")
        << m.Linhas(QStringLiteral("FrmXP_PO/GridPDJ")).value(0).join(QLatin1Char('|')).toStdString();
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmXP_PO/GridPDM")))
        if (l.join(QLatin1Char(' ')).contains(QStringLiteral("Goblin"))) {
            EXPECT_TRUE(l.contains(QStringLiteral("1/3"))) << l.join(QLatin1Char('|')).toStdString();
        }
    // Two CR 1/3 foes for one level-5 character: a third of the 300 XP a CR 1 foe gives at
    // that level, each (counted as 1, they would give 600).
    const double xp = NaGrade(m, QStringLiteral("FrmXP_PO/GridPDJ"), QStringLiteral("Personagem"),
                              QStringLiteral("Ayla"), QStringLiteral("XP"))
                          .toDouble();
    EXPECT_NEAR(xp, 200.0, 1.0);
    // Her experience as the campaign stores it ([XPTotal] of the campaign's document).
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    const auto xpGuardado = [&ayla] {
        const QString doc = QString::fromStdString(Guardado("SELECT CONFIGS FROM campanha.campanha"));
        const QRegularExpression linha(QStringLiteral("(?:^|\\n)%1=(\\d+)\\s*(?:\\r?\\n|$)").arg(QString::fromStdString(ayla)));
        return linha.match(doc).captured(1).toInt();
    };
    const int antes = xpGuardado();
    EXPECT_GE(antes, 10000);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Confirmar as Experiências")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmXP_PO/LbTopo"), QStringLiteral("Tesouros do Combate"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    EXPECT_EQ(xpGuardado(), antes + 200);
    // And as Ayla's copy shows it on her levels page.
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtXP"), QString::number(antes + 200)));
}
// The master opens the campaign's virtual tabletop from the tracker: it loads stage by
// stage to the board with his tools, his campaign's first scene is stored as the shipped
// template under his campaign, and "Fechar o VTT" closes it.
TEST_F(NoiteDeJogo, AMestraAbreOTabuleiroVirtual)
{
    Copia &m = *mestre;
    const std::string sql = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    EXPECT_EQ(Guardado(sql), "");
    // The end of the combat's form is closed first: it stands over the tracker.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    // Loaded: the wait panel gone, the scene saved, the top bar enabled.
    ASSERT_TRUE(AteQue(m, [&] {
        return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool() && !Guardado(sql).empty();
    })) << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    EXPECT_FALSE(m.Le(QStringLiteral("FrmVTT/lblStatus")).contains(QStringLiteral("Não foi possível")));
    // The shipped scene has no picture yet: the board says so once.
    EXPECT_TRUE(Ciente(m, QStringLiteral("Defina um link de uma imagem")));
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/BoxTop02")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/BoxTop21")));
    const std::string cena = Guardado(sql);
    EXPECT_NE(cena.find("Marcador de Seguran"), std::string::npos) << cena.substr(0, 300);
    EXPECT_NE(cena.find("[Cena1]"), std::string::npos) << cena.substr(0, 300);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// A picture store of the group's on loopback, answering in its own thread (the test's
// thread waits on the copies): GET and HEAD of one PNG, counted.
class LojaMapaNoite {
public:
    LojaMapaNoite()
    {
        QImage img(1400, 700, QImage::Format_RGB32);
        img.fill(QColor(96, 120, 70));
        QPainter(&img).fillRect(420, 140, 560, 420, QColor(70, 70, 80));
        QBuffer b(&m_png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        m_thread.start();
        m_servidor = new QTcpServer;
        m_servidor->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_servidor,
            [this] {
                m_servidor->listen(QHostAddress::LocalHost, 0);
                QObject::connect(m_servidor, &QTcpServer::newConnection, m_servidor, [this] { atende(); });
                m_porta = m_servidor->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    ~LojaMapaNoite()
    {
        QMetaObject::invokeMethod(m_servidor, [this] { delete m_servidor; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/mapa.png").arg(m_porta); }
    int gets() const { return m_gets.loadRelaxed(); }

private:
    void atende()
    {
        while (QTcpSocket *s = m_servidor->nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                const QByteArray pedido = s->peek(8192);
                if (!pedido.contains("\r\n\r\n"))
                    return;
                s->readAll();
                const bool cabeca = pedido.startsWith("HEAD");
                const bool achou = pedido.contains(" /mapa.png ");
                if (achou && !cabeca)
                    m_gets.fetchAndAddRelaxed(1);
                const QByteArray corpo = achou ? m_png : QByteArray("nada");
                s->write("HTTP/1.1 " + QByteArray(achou ? "200 OK" : "404 Not Found")
                         + "\r\nContent-Type: " + (achou ? "image/png" : "text/plain") + "\r\nContent-Length: "
                         + QByteArray::number(corpo.size())
                         + "\r\nLast-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\nConnection: close\r\n\r\n"
                         + (cabeca ? QByteArray() : corpo));
                s->disconnectFromHost();
            });
        }
    }
    QThread m_thread;
    QTcpServer *m_servidor = nullptr;
    QByteArray m_png;
    int m_porta = 0;
    QAtomicInt m_gets;
};

// The master set a picture from the group's web store for the first scene: the board shows
// it in tiles under the grid, downloaded once; the next opening takes the cached copy.
TEST_F(NoiteDeJogo, AMestraVeOMapaDaCenaSobAGrade)
{
    Copia &m = *mestre;
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const size_t secao = cena.find("[Cena1]");
    ASSERT_NE(secao, std::string::npos) << cena.substr(0, 300);
    const size_t fim = cena.find('\n', secao);
    ASSERT_NE(fim, std::string::npos);
    // The scene's picture as the configuration stores it (the master's settings panel),
    // in the document's own line ends.
    const std::string quebra = cena.compare(fim - 1, 1, "\r") == 0 ? "\r\n" : "\n";
    cena.insert(fim + 1, "link=" + loja.url().toStdString() + quebra);
    std::string escapada;
    for (const char c : cena)
        escapada += c == '\'' ? std::string("''") : std::string(1, c);
    const std::string id = Guardado("SELECT ID" + onde);
    servidor->sql("UPDATE campanha.campanha SET VTT = '" + escapada + "' WHERE ID = " + id);

    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
        QJsonArray pecas;
        EXPECT_TRUE(AteQue(m, [&] {
            pecas = m.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("pecas").toArray();
            return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool()
                && pecas.contains(QStringLiteral("ImgFundoLadrilhos=desenhado"));
        })) << QJsonDocument(pecas).toJson().toStdString();
        EXPECT_TRUE(pecas.contains(QStringLiteral("Grid")));
        EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
        // Downloaded the first time only.
        EXPECT_EQ(loja.gets(), 1);
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
        ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    }
    // The stored scene keeps its picture.
    EXPECT_NE(Guardado("SELECT ifnull(VTT, '')" + onde).find("link=" + loja.url().toStdString()), std::string::npos);
}

TEST_F(NoiteDeJogo, KaelNasceDaCriacaoRapidaComOKitELutaNaMesmaNoite)
{
    Copia &m = *mestre, &j = *jogador;
    // The master ended the fight and closed its results before she opened the tabletop;
    // the tracker stays open.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));

    // The player, invited again while the master prepared the goblins, closes Ayla and
    // makes a fighter with the quick creation and the class kit.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/PainelCriacao/CmbAddTp")));
    const QString painel = QStringLiteral("FrmInter/PainelCriacao/");
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAdd"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddNv"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), painel + QStringLiteral("GridPDJ"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Escolhe(painel + QStringLiteral("CmbAddTp"), QStringLiteral("Itens Comuns")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), painel + QStringLiteral("ChkKit")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("ChkKit")));
    ASSERT_TRUE(j.Clica(painel + QStringLiteral("BtnCriar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    ASSERT_FALSE(kael.empty());
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Kael' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    // The fighter's kit: his longsword is in his ledger and among his attacks.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Espada Longa' AND ID_PER = " + kael), "1");
    // A first-level character starts with no experience.
    const std::string configs = Guardado("SELECT CONFIGS FROM campanha.campanha");
    const size_t total = configs.find("[XPTotal]");
    ASSERT_NE(total, std::string::npos) << configs;
    EXPECT_NE(configs.find("\n" + kael + "=0\r", total), std::string::npos) << configs.substr(total, 200);

    // The master adds him to the fight under way: his row shows what his sheet shows.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Kael")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Kael"), kInstante));
    {
        const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmINI/Grid"));
        QString grade;
        for (const QStringList &l : linhas)
            grade += l.join(QLatin1Char('|')) + QLatin1Char('\n');
        const QString nome = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("Nome"));
        EXPECT_FALSE(nome.contains(QStringLiteral("()"))) << nome.toStdString();
        const QString pv = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*PV"));
        EXPECT_TRUE(pv.contains(QRegularExpression(QStringLiteral("^\\s*\\d+/\\d+")))) << pv.toStdString() << "\n"
                                                                                    << grade.toStdString();
        // Scale mail (+4) and a heavy steel shield (+2) from the kit.
        const QString ca = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("CA"));
        EXPECT_GE(ca.section(QRegularExpression(QStringLiteral("\\D+")), 0, 0, QString::SectionSkipEmpty).toInt(), 16)
            << ca.toStdString() << "\n" << grade.toStdString();
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Kael")));
        ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), QStringLiteral("Kael"), kInstante));
        const QString pagina = m.Le(QStringLiteral("FrmINI/WBMonstro"));
        EXPECT_FALSE(pagina.contains(QStringLiteral("CA: 0 "))) << pagina.left(1500).toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("Fort -5"))) << pagina.left(1500).toStdString();
    }

    // His sheet is open on the player's side: it hears the master's requests.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));

    // Initiative in the fight under way: the master asks it of Kael alone, and his copy rolls.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRola")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmRolagens/BtnSort"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnOut")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Iniciativa")));
    ASSERT_TRUE(SoOAlvo(m, QStringLiteral("Kael")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmTeste/BtnSort")))
        << Guardado("SELECT group_concat(DEST || ':' || ID_DEST || ':' || COMANDO, ' ## ') FROM campanha.callback");
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmTeste/BtnSort")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTeste")));
    if (m.Descreve(QStringLiteral("FrmRolagens")).value("visivel").toBool()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    }
    EXPECT_TRUE(AteQue(m, [&m] {
        bool ok = false, okBase = false;
        const int ini = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*Inicia")).trimmed().toInt(&ok);
        const int base = NaGrade(m, QStringLiteral("Kael"), QStringLiteral("INI")).trimmed().toInt(&okBase);
        return ok && (!okBase || ini != base);
    })) << "no rolled initiative for Kael:" << Combatentes(m);
    // The turn passes on with him in the order, with no refusal.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_FALSE(m.Mensagem().value("texto").toString().contains(QStringLiteral("Falta Rodar")))
        << m.Mensagem().value("texto").toString().toStdString();
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("chegou sua vez"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("chegou sua vez"), QStringLiteral("OK")));

    // Kael attacks with his longsword: a melee attack opens on his weapon, not on a touch.
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTACT")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAcoes"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnATQ")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAcoes/LbTitulo"), QStringLiteral("Ações de Ataques"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/@Ataque Corpo a Corpo")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnConfirma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmRolagens/CmbRola"), QStringLiteral("Espada Longa"),
                         kInstante));
    EXPECT_TRUE(j.Descreve(QStringLiteral("FrmRolagens/RbNR")).value("marcado").toBool())
        << QJsonDocument(j.Descreve(QStringLiteral("FrmRolagens/RbNR"))).toJson().toStdString();
    ASSERT_TRUE(EscolheArma(j, QStringLiteral("Espada Longa")));
    ASSERT_TRUE(SoOAlvo(j, QStringLiteral("Goblin B")));
    // A first-level fighter with Str 15: +1 base and +2 Strength to hit, the longsword's d8 +2.
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD20")).trimmed(), "3");
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtQD8")).trimmed(), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmRolagens/EdtSD8")).trimmed(), "2");
    ASSERT_TRUE(RolaComOsDados(j, QStringLiteral("18"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"),
                         QStringLiteral("digitou manualmente"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDano/BtnTotal")));
    // The die's 1 and his Strength; a goblin has no damage reduction, and the window claims none.
    EXPECT_TRUE(m.Le(QStringLiteral("FrmDano/LbTotal")).contains(QStringLiteral("DANO 3 "))) << m.Le(QStringLiteral("FrmDano/LbTotal")).toStdString();
    EXPECT_FALSE(m.Le(QStringLiteral("FrmDano/LbRedAtq")).contains(QStringLiteral(" possui "))) << m.Le(QStringLiteral("FrmDano/LbRedAtq")).toStdString();
    EXPECT_FALSE(m.Le(QStringLiteral("FrmDano/LbNega")).contains(QStringLiteral(" possui "))) << m.Le(QStringLiteral("FrmDano/LbNega")).toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDano/BtnTotal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmDano")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    QString pvDepois;
    AteQue(m, [&] {
        pvDepois = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
        return PvAtual(pvDepois) < PvAtual(pvGoblin);
    });
    EXPECT_LT(PvAtual(pvDepois), PvAtual(pvGoblin)) << Combatentes(m);
    // His turn's notice may arrive by now: he reads it and puts the dice away.
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("chegou sua vez"), 3000))
        ASSERT_TRUE(j.Responde(QStringLiteral("chegou sua vez"), QStringLiteral("OK")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmRolagens/BtnClose")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/WBMonstro"), QStringLiteral("Goblin B"), kInstante));
    // A goblin warrior's morningstar is +2 to hit (base +1, Small +1), as its stat block says.
    EXPECT_TRUE(m.Le(QStringLiteral("FrmINI/WBMonstro")).contains(QStringLiteral("Maça-Estrela: +2 ")))
        << m.Le(QStringLiteral("FrmINI/WBMonstro")).toStdString();
}

// "Voltar" on the tracker's notes or log panel brings back the grid and its buttons.
testing::AssertionResult VoltaAoRastreador(Copia &m)
{
    if (!m.Descreve(QStringLiteral("FrmINI/BtnFechaLog")).value("visivel").toBool())
        return testing::AssertionSuccess();
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnFechaLog")); !r)
        return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante);
}

// The master names a person in her notes ("Nomear PDM", then "Anotar"): written in the notes,
// which she saves, and kept in her list of people.
testing::AssertionResult NomeiaPDM(Copia &m, const QString &nome)
{
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnNotas")); !r)
        return r;
    if (!m.Descreve(QStringLiteral("FrmINI/BtnNmAnota")).value("visivel").toBool())
        if (auto r = m.Clica(QStringLiteral("FrmINI/BtnNmNPC")); !r)
            return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnNmAnota"), {}, kInstante); !r)
        return r;
    if (auto r = m.Escreve(QStringLiteral("FrmINI/EdtNome"), nome); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnNmAnota")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000); !r)
        return r;
    // The line written in the notes is saved with them before she leaves the panel.
    if (auto r = m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmINI/BtnSalvaNotas"), {}, kInstante); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnSalvaNotas")); !r)
        return r;
    if (auto r = m.Responde(QStringLiteral("Anotações salvas"), QStringLiteral("OK")); !r)
        return r;
    return VoltaAoRastreador(m);
}

// After the fight the server restarts; what the combat left in the campaign's and the
// characters' documents is read back through the screens: the master's list of named people
// (the master's document), the turn and sheet logs on the tracker, the tracker's rows, and
// Ayla's own sheet on the player's copy.
TEST_F(NoiteDeJogo, OServidorReiniciaDepoisDoCombateENadaDoQueFicouSePerde)
{
    Copia &m = *mestre, &j = *jogador;
    // The master names an innkeeper in her notes: he goes into her list of people.
    ASSERT_TRUE(NomeiaPDM(m, QStringLiteral("Tomas Barba-Ruiva")));
    const std::string sqlMestre = "SELECT ifnull(MESTRE, '') FROM campanha.campanha";
    ASSERT_NE(Guardado(sqlMestre).find("Tomas Barba-Ruiva"), std::string::npos) << Guardado(sqlMestre);
    EXPECT_NE(Guardado("SELECT ifnull(ANOTACOES, '') FROM campanha.campanha").find("Tomas Barba-Ruiva"), std::string::npos);

    // What the combat left, as stored before the stop.
    const std::vector<std::string> colunas{
        "SELECT ifnull(TURNOS, '') FROM campanha.campanha", "SELECT ifnull(LOG, '') FROM campanha.campanha",
        "SELECT ifnull(INICIATIVAS, '') FROM campanha.campanha", sqlMestre,
        "SELECT ifnull(ANOTACOES, '') FROM campanha.campanha",
        "SELECT FICHA || PV FROM campanha.personagem WHERE NOME = 'Ayla'",
        "SELECT FICHA || PV FROM campanha.personagem WHERE NOME = 'Kael'"};
    std::vector<std::string> antes;
    for (const std::string &sql : colunas)
        antes.push_back(Guardado(sql));
    const QString pvAyla = NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV"));
    const QString pvGoblin = NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV"));
    ASSERT_FALSE(pvAyla.isEmpty()) << Combatentes(m);

    for (Copia *c : {&m, &j})
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
    servidor->stop();
    servidor->startAgain();
    for (size_t i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(Guardado(colunas[i]), antes[i]) << colunas[i];
    // Each copy reads whatever notice a poll left during the stop; one whose poll met the
    // server away waits for its probe to find it again, as its banner says.
    for (Copia *c : {&m, &j}) {
        ASSERT_TRUE(c->Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(CienteDaQueda(*c));
        if (c->Passo({{"passo", "le"}, {"alvo", "*/AvisoServidor"}}).value("ok").toBool())
            ASSERT_TRUE(c->Espera(QStringLiteral("oculto"), QStringLiteral("*/AvisoServidor"), {}, 40000));
        ASSERT_TRUE(CienteDaQueda(*c));
    }

    // The turn log: the three rounds, the save, the end of the fight with Ayla's hit points,
    // with only the master's names (no players' copies of the lines, no marks).
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLogs")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmINI/LbTitulo"), QStringLiteral("Logs dos Turnos"), kInstante));
    ASSERT_TRUE(CienteDaQueda(m));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/MemoLogs"), QStringLiteral("FINALIZADO COMBATE"), kInstante));
    {
        const QString turnos = m.Le(QStringLiteral("FrmINI/MemoLogs"));
        for (const QString &linha :
             {QStringLiteral("===== 3º Turno ====="), QStringLiteral("Ayla: Teste de Fortitude: D20:"),
              QStringLiteral("Ayla (Bruno) PV %1/").arg(PvAtual(pvAyla)), QStringLiteral("Goblin B_Goblin")})
            EXPECT_TRUE(turnos.contains(linha)) << linha.toStdString() << " not in:\n" << turnos.toStdString();
        for (const QString &marca : {QStringLiteral("<MST>"), QStringLiteral("<PDJ>"), QStringLiteral("PDM_01")})
            EXPECT_FALSE(turnos.contains(marca)) << marca.toStdString() << " in:\n" << turnos.toStdString();
    }
    // The sheets' log: what the player changed on Ayla and that he made Kael.
    ASSERT_TRUE(VoltaAoRastreador(m));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLogPer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmINI/LbTitulo"), QStringLiteral("Logs das Fichas"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmINI/MemoLogs"), QStringLiteral("Kael: Criou o Personagem"), kInstante));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmINI/MemoLogs")).contains(QStringLiteral("Ayla: Adicionou como Ajuste 10000 de XP")))
        << m.Le(QStringLiteral("FrmINI/MemoLogs")).toStdString();

    ASSERT_TRUE(VoltaAoRastreador(m));
    // Her list of people, read from the server again: a second name keeps the first.
    ASSERT_TRUE(NomeiaPDM(m, QStringLiteral("Irmã Lúcia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    {
        const std::string mst = Guardado(sqlMestre);
        EXPECT_NE(mst.find("Tomas Barba-Ruiva"), std::string::npos) << mst;
        EXPECT_NE(mst.find("Irmã Lúcia"), std::string::npos) << mst;
    }

    // "Atualizar" reads the fight back: the same rows, hit points and all.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnRefresh")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(CienteDaQueda(m));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    EXPECT_EQ(NaGrade(m, QStringLiteral("Ayla"), QStringLiteral("*PV")), pvAyla) << Combatentes(m);
    EXPECT_EQ(NaGrade(m, QStringLiteral("Goblin B"), QStringLiteral("*PV")), pvGoblin) << Combatentes(m);
    EXPECT_FALSE(NaGrade(m, QStringLiteral("Kael"), QStringLiteral("*PV")).isEmpty()) << Combatentes(m);

    // The player opens Ayla again: her sheet shows the blow she took and her armour.
    if (j.Descreve(QStringLiteral("FrmAcoes")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAcoes/BtnClose")));
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(CienteDaQueda(j));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    EXPECT_TRUE(AteQue(j, [&] { return PvAtual(j.Le(QStringLiteral("FrmFichas/EdtPV"))) == PvAtual(pvAyla); }))
        << j.Le(QStringLiteral("FrmFichas/EdtPV")).toStdString() << " / " << pvAyla.toStdString();
    const QString frente = Pagina(j, QStringLiteral("BtnFrente"), QStringLiteral("Surpresa"));
    EXPECT_TRUE(frente.contains(QRegularExpression(QStringLiteral("CA\\s+18\\s+Toque\\s+12\\s+Surpresa\\s+16"))))
        << frente.left(1500).toStdString();
}

// The player makes a third character by hand from "Meus Personagens": the program offers to
// bring her into the campaign he plays in, and she joins it.
TEST_F(NoiteDeJogo, OJogadorFazLinaAMaoEATrazParaASuaCampanha)
{
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovoPer")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Trazer Lina para a campanha ") + kCampanha, QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = 'Lina' AND ID_CMP = "
                       "(SELECT ID FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin')"),
              "1");
    // Thorin, made before the invitation, stays out of it.
    EXPECT_EQ(Guardado("SELECT ifnull(ID_CMP, 0) FROM campanha.personagem WHERE NOME = 'Thorin'"), "0");

    // Her pages, as the player fills them: a human, then a wizard with Int 14.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Humano")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetRac")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Neutro")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}));
    ASSERT_TRUE(PrimeiroNivel(j, {"8", "14", "12", "14", "12", "10"}, QStringLiteral("Mago")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    // Her feats are still to choose: the next save says so over her levels page, not over the
    // hub standing beside it.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/EdtXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtXPAdd"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtXPAdd"), QStringLiteral("100")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnAddXP")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnFxXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Falta definir o tipo no talento"), kInstante));
    {
        const QJsonObject msg = j.Mensagem();
        EXPECT_EQ(msg.value("sobre").toString(), "FrmNiveis") << QJsonDocument(msg).toJson().toStdString();
    }
    ASSERT_TRUE(Ciente(j, QStringLiteral("Falta definir o tipo no talento")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));

    // Back on her identity page: Int 14 gives two bonus languages; she picks Elvish for one.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Bônus de Int"), kInstante));
    const auto linhaBonus = [&j] {
        const QList<QStringList> linhas = j.Linhas(QStringLiteral("FrmPersona/GridIDM"));
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].value(2) == QStringLiteral("Bônus de Int"))
                return i;
        return -1;
    };
    const auto idiomas = [&j] {
        QStringList r;
        for (const QStringList &l : j.Linhas(QStringLiteral("FrmPersona/GridIDM")))
            r << l.join('/');
        return r.join(QStringLiteral(" | ")).toStdString();
    };
    const int linha = linhaBonus();
    ASSERT_GE(linha, 0) << idiomas();
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmPersona/GridIDM"), linha, 1));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnAddIDM"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbIDM"), QStringLiteral("Élfico")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnAddIDM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_NE(Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'").find("|Élfico|"), std::string::npos);
    // The page keeps it after the save, and when she comes back to it.
    if (j.Descreve(QStringLiteral("FrmPersona/GridIDM")).value("visivel").toBool())
        EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante))
            << idiomas();
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridIDM"), QStringLiteral("Élfico"), kInstante))
        << idiomas();
}
}

// With the combat still on, the master opens the tabletop (every combatant gets its
// token) and removes a goblin from the tracker: it leaves the grid, its token row becomes
// the tombstone that keeps the other tokens' places, and the player's board is told.
TEST_F(NoiteDeJogo, AMestraRemoveUmGoblinEOTokenSaiDoTabuleiro)
{
    Copia &m = *mestre;
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    const auto vivos = [&cmp] {
        return std::stoi(Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME <> '4p494d0' AND ID_CMP = " + cmp));
    };
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    ASSERT_TRUE(AteQue(m, [&] { return vivos() >= 2; })) << "the combatants' tokens were not stored";
    const int antes = vivos();
    const std::string tokensAntes = Guardado("SELECT group_concat(NOME || ':' || TPINI, ' ') FROM campanha.tokens");
    // The master reads every combatant's token with its life bar's share: Ayla's by her
    // abbreviation, the creatures' by their numbers.
    QJsonArray pecas;
    const QRegularExpression ayla(QStringLiteral("^Tok\\d+=Ay \\d+%$")), criatura(QStringLiteral("^Tok\\d+=\\d+ \\d+%"));
    EXPECT_TRUE(AteQue(m, [&] {
        pecas = m.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("pecas").toArray();
        int vistos = 0, criaturas = 0;
        for (const QJsonValue &p : pecas) {
            vistos += ayla.match(p.toString()).hasMatch();
            criaturas += criatura.match(p.toString()).hasMatch();
        }
        return vistos == 1 && criaturas >= 1;
    })) << QJsonDocument(pecas).toJson().toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/Grid"), QStringLiteral("Goblin B")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja Continuar mesmo"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] {
        for (const QStringList &l : m.Linhas(QStringLiteral("FrmINI/Grid")))
            if (l.join(QLatin1Char(' ')).contains(QStringLiteral("Goblin B")))
                return false;
        return true;
    })) << Combatentes(m);
    EXPECT_TRUE(AteQue(m, [&] { return vivos() == antes - 1; }))
        << tokensAntes << " -> " << Guardado("SELECT group_concat(NOME || ':' || TPINI, ' ') FROM campanha.tokens");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
}

// From the tracker the master opens the bestiary on the human and makes a non-player
// character of it: a fighter of level 2 with his name, created with "Criar" and opened on
// his levels page; the server holds his row, sheet, belongings and experience.
TEST_F(NoiteDeJogo, AMestraFazUmPDMDoHumanoNoBestiario)
{
    Copia &m = *mestre;
    const QString nome = QString::fromUtf8("Capitão Brand");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNome"), nome));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnAdds")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnPDM")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/LayNovo/CmbAddTp")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAdd"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddNv"), QStringLiteral("2")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnAdd")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/LayNovo/GridPDJ"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnCriar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const std::string linha = Guardado("SELECT TP || '|' || ID FROM campanha.personagem WHERE NOME = '" +
                                       nome.toStdString() + "'");
    ASSERT_EQ(linha.substr(0, 4), "PDM|") << m.Erros().toStdString();
    const std::string id = linha.substr(4);
    EXPECT_NE(Guardado("SELECT FICHA FROM campanha.personagem WHERE ID = " + id).find("|Guerreiro|"), std::string::npos);
    EXPECT_NE(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ID_PER = " + id), "0");
    EXPECT_NE(Guardado("SELECT CONFIGS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem WHERE ID = " +
                       id + ")")
                  .find(id + "=1001<I>00/00/0000|"), // level 2 starts at 1000, plus 1
              std::string::npos);
    // The character engine opens him on his levels: a level-2 fighter.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNiveis/EdtNV")), "2");
}

// From the tracker the master marks the magic missiles known and prepared twice on the
// page, rewrites her note on them, which the server keeps at once, and leaves: her marks
// stay on the page's row while she looks, and no sheet changes.
TEST_F(NoiteDeJogo, AMestraMarcaEAnotaOsMisseisPeloRastreador)
{
    Copia &m = *mestre;
    const std::string ayla = "SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'";
    const auto magiasDaAyla = [&ayla] {
        const QString ficha = QString::fromStdString(Guardado(ayla));
        const qsizetype i = ficha.indexOf(QStringLiteral("[Magias]"));
        return i < 0 ? QString() : ficha.mid(i).section(QStringLiteral("\r\n\r\n"), 0, 0);
    };
    const QString magiasAntes = magiasDaAyla();
    // Back to the tracker from the non-player character she just made.
    for (int i = 0; i < 3 && !m.Descreve(QStringLiteral("FrmINI/BtnMagia")).value("visivel").toBool(); ++i) {
        ASSERT_TRUE(m.Clica(QStringLiteral("*/BtnClose")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnMagia"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnMagia")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/ChkAllCla"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbClasse"), QStringLiteral("Mago")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/CmbCIR"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/CmbCIR"), QStringLiteral("1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos"),
                         kInstante));
    QString id;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridMAG")))
        if (l.value(4) == QStringLiteral("Mísseis Mágicos"))
            id = l.value(0);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMagias/GridMAG"), QStringLiteral("Mísseis Mágicos")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/LaySet"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMagias/MemNotas")), QStringLiteral("Nota da mestra"));

    // Known, two prepared; her note rewritten and kept as she moves on.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/ChkCon")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/EdtPrep"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMagias/MemNotas"), QStringLiteral("Palavras: sagitta, magica")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    const std::string notas = " FROM comum.magia WHERE ID_MAG = " + id.toStdString() + " AND ID_USU = " + IdDe(kMestre);
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + notas + " AND NOTA = 'Palavras: sagitta, magica' AND MAGIA = 'Mísseis Mágicos'"),
              "1");
    // The player's own note is his.
    EXPECT_EQ(Guardado("SELECT NOTA FROM comum.magia WHERE ID_MAG = " + id.toStdString() + " AND ID_USU = " + IdDe(kJogador)),
              "Nota do jogador");

    // Back to the list: the row shows her marks.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnFecha")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMagias/GridMAG"), {}, kInstante));
    bool achou = false;
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmMagias/GridMAG")))
        if (l.value(0) == id) {
            achou = true;
            EXPECT_EQ(l.mid(1, 2), (QStringList{"X", "2"}));
        }
    EXPECT_TRUE(achou);
    // Leaving goes back to the tracker; from there no sheet is written.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMagias/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(magiasDaAyla(), magiasAntes);
}

// The master zooms the board to 200 %: the list reads it, the configuration opens at 100 %
// with the list held and gives 200 % back when closed; zooming moves no token on the server.
TEST_F(NoiteDeJogo, AMestraAproximaOTabuleiroEAConfiguracaoVoltaA100)
{
    Copia &m = *mestre;
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    const std::string lugares = "SELECT ifnull(group_concat(TPINI || '@' || PX || ';' || PY, ' '), '') FROM "
                                "(SELECT TPINI, PX, PY FROM campanha.tokens WHERE ID_CMP = " + cmp + " ORDER BY ID)";
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    // A scene not yet open for the players loads with its configuration on show.
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxZoom")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    const QJsonArray itens = m.Descreve(QStringLiteral("FrmVTT/BoxZoom")).value("itens").toArray();
    EXPECT_EQ(itens.size(), 14);
    EXPECT_EQ(itens.last().toString(), QStringLiteral("750%"));
    const std::string antes = Guardado(lugares);
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/BoxZoom"), QStringLiteral("200%")));
    EXPECT_TRUE(AteQue(m, [&] { return m.Le(QStringLiteral("FrmVTT/BoxZoom")) == QStringLiteral("200%"); }));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    // The panel shows before the board has gone back to 100 % and locked its zoom list.
    EXPECT_TRUE(AteQue(m, [&] {
        return m.Le(QStringLiteral("FrmVTT/BoxZoom")) == QStringLiteral("100%")
               && !m.Descreve(QStringLiteral("FrmVTT/BoxZoom")).value("habilitado").toBool();
    })) << m.Le(QStringLiteral("FrmVTT/BoxZoom")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BoxZoom")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("200%"));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
    // What the server holds of the tokens' places did not follow the zoom.
    EXPECT_EQ(Guardado(lugares), antes);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// Before the next fight the master weighs the catalogue's ogre against the party: the
// pane's "Chances" shows the balance report with the campaign's characters and their best
// attacks, "Voltar" brings the ogre back, and the report stored nothing.
TEST_F(NoiteDeJogo, AMestraPesaUmOgroContraOGrupo)
{
    Copia &m = *mestre;
    const std::string documento = "SELECT INICIATIVAS FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string antes = Guardado(documento);
    // From the tracker, on a bestiary opened afresh.
    if (m.Descreve(QStringLiteral("FrmMonstros")).value("visivel").toBool())
        ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Ogro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Ogro Mago")));
    // The catalogue's own ogre, not her creature based on it.
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmMonstros/Grid"));
    int ogro = -1;
    for (int l = 0; l < linhas.size() && ogro < 0; ++l)
        if (linhas[l].value(1) == QStringLiteral("Ogro"))
            ogro = l;
    ASSERT_GE(ogro, 0) << m.Le(QStringLiteral("FrmMonstros/Grid")).toStdString();
    ASSERT_TRUE(m.Celula(QStringLiteral("FrmMonstros/Grid"), ogro, 1, true));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WBMonstro"), QStringLiteral("Dados de Vida: 4d8+8")));
    static const QRegularExpression pvBloco(QStringLiteral("4d8\\+8 \\((\\d+) PV\\)"));
    const QString pv = pvBloco.match(m.Le(QStringLiteral("FrmMonstros/WBMonstro"))).captured(1);
    ASSERT_FALSE(pv.isEmpty());
    const QString titulo = m.Le(QStringLiteral("FrmMonstros/LbTopo"));
    // "Chances" is among the choices under the expand button.
    if (!m.Descreve(QStringLiteral("FrmMonstros/BtnMonPer")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnMonPer")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnMonPer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/WebChance"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), QStringLiteral("Balanceamento de Combate"));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMonstros/WebChance"), QStringLiteral("Considerações:"),
                         kInstante));
    const QString pagina = m.Le(QStringLiteral("FrmMonstros/WebChance"));
    // The ogre's three attacks (its unarmed strike too), and Ayla with her best attack.
    for (const char *visto : {"Monstro: Ogro", "Ataque Desarmado +7 1d4+5",
                              "Clava Grande +8 2d8+7", "Azagaia +1 1d8+5", "Ayla", "1º Cenário:", "2º Cenário:",
                              "Jogadores: Demorariam entre "})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(visto))) << visto << " not in\n" << pagina.toStdString();
    // The hit points and armour class of the stat block the pane shows.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Defesas: PV: ") + pv + QStringLiteral(", CA: 16 T:8 S:16"))) << pagina.toStdString();
    static const QRegularExpression melhor(QStringLiteral("Melhor Ataque: \\S"));
    EXPECT_TRUE(melhor.match(pagina).hasMatch()) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("3º Cenário:"))) << "the ogre has no damage reduction";
    // Back on the ogre, then the bestiary closed; the campaign's combat is as it was.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/WBMonstro")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), titulo);
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";
    EXPECT_EQ(Guardado(documento), antes);
}

// From the tracker the master makes a patrol of the human fighter: four guards of levels 2
// and 3 rolled on the troop tab, kept as "Guarda do Portão"; the server holds the troop
// beside the combat, and the campaign's list offers it again.
TEST_F(NoiteDeJogo, AMestraMontaUmaTropaDeGuardasNoBestiario)
{
    Copia &m = *mestre;
    const QString tropa = QString::fromUtf8("Guarda do Portão");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnCRI")));
    // A bestiary left open on a creature goes back to its list first.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtContendo"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Humano"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Humano"), true));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/CmbCLA"), {}, 500))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/CmbCLA")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbCLA"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnTropa"), {}, 500))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnAdds")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnTropa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnTropa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNmTRP"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LbTopo")), "Grupo/Tropa de PDMs");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtQTD"), QStringLiteral("4")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbNvMin"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/CmbNvMax"), QStringLiteral("3")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSortTRP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const QList<QStringList> membros = m.Linhas(QStringLiteral("FrmMonstros/GridTRP"));
    ASSERT_EQ(membros.size(), 4);
    for (const QStringList &l : membros) {
        EXPECT_FALSE(l.value(0).trimmed().isEmpty()) << l.join('|').toStdString();
        EXPECT_TRUE(l.value(1) == "2" || l.value(1) == "3") << l.join('|').toStdString();
        EXPECT_GE(l.value(2).toInt(), 2) << "hit points: " << l.join('|').toStdString();
        EXPECT_TRUE(l.value(3).contains(" T:")) << l.join('|').toStdString();
    }
    // Kept without a name, nothing goes; with one, the troop is stored.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvaTRP")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Defina o nome da Tropa!")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtNmTRP"), tropa));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvaTRP")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Criatura Adicionada a Lista")));
    const std::string doc = Guardado("SELECT INICIATIVAS FROM campanha.campanha");
    EXPECT_NE(doc.find("Tropas=1"), std::string::npos) << doc;
    EXPECT_NE(doc.find("[Tropa_1]"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<NOME>" + tropa.toStdString() + "</NOME><QTD>4</QTD><DVMN>2</DVMN><DVMX>3</DVMX>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("<CLA>Guerreiro</CLA>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("TRP_4=<NOME>" + membros[3].value(0).toStdString() + "</NOME><NV>" + membros[3].value(1).toStdString()),
              std::string::npos)
        << doc;
    // What the combat holds is still there.
    EXPECT_NE(doc.find("Goblin A"), std::string::npos) << doc;
    // Back on the pane, then on the campaign's list, which offers the troop.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros/GridTRP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnSalvos")));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmMonstros/Grid"), tropa));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
}

// From Lina's pages the player opens her shapes page, has her alter herself into a dwarf
// (a spell she has not prepared: nothing is spent) and ends it: the page shows the shape,
// the sheet stores the shape keys, and ending brings her back to her sheet.
TEST_F(NoiteDeJogo, OJogadorLevaLinaAAlterarSeEmAnaoEVolta)
{
    Copia &j = *jogador;
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Defina uma Forma")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Anão"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/BtnForma"), QStringLiteral("Desativar Forma"), kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmFormas/CmbLstFRM")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    std::string f = ficha();
    EXPECT_NE(f.find("Ativa=True"), std::string::npos) << f;
    EXPECT_NE(f.find("Lista=Alterar-se"), std::string::npos) << f;
    EXPECT_NE(f.find("Forma=Anão"), std::string::npos) << f;

    // Ending the shape: her sheet again, the shape remembered but no longer worn.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    f = ficha();
    EXPECT_NE(f.find("Ativa=False"), std::string::npos) << f;
    EXPECT_NE(f.find("Forma=Anão"), std::string::npos) << f;
}

// The master ends the combat again and skips to its treasure: the loot list and the
// encounter level show, and the identification option he picks is stored in the
// campaign's [Config] beside its other keys.
TEST_F(NoiteDeJogo, AMestraVeOsTesourosDoCombate)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Pular o XP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmXP_PO/LbTopo"), QStringLiteral("Tesouros do Combate"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmXP_PO/LbConf")).startsWith(QStringLiteral("Configurações (Nível do Encontro: ")))
        << m.Le(QStringLiteral("FrmXP_PO/LbConf")).toStdString();
    const std::string sql = "SELECT CONFIGS FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    EXPECT_EQ(Guardado(sql).find("Identificar=RbIden"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/RbIden")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(sql).find("Identificar=RbIden") != std::string::npos; })) << Guardado(sql);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
}

// The master customises a scroll for the campaign: "Adicionar" on a customisable item opens
// the pricing form on the item's tab, and "Concluir" stores the item, under the name she
// gave it, among the campaign's items.
TEST_F(NoiteDeJogo, AMestraCustomizaUmPergaminhoParaACampanha)
{
    Copia &m = *mestre;
    // Back to the campaign form: the windows the evening left over it close first.
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Pergaminho")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Pergaminho*"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Pergaminho*")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    // The pricing form opens on the scroll tab with the item's name; a fireball at caster
    // level 5 costs what the item-creation rules say.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/EdtPerMag"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Pergaminho*");
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmCustom/LbSemCalculo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCustom/EdtPerMag"), QStringLiteral("Bola de Fogo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/CmbPerCla"), QStringLiteral("Mag_3º Niv"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbPerNv"), QStringLiteral("5")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("375,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Pergaminho de Bola de Fogo");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCustom/EdtNm"), QStringLiteral("Pergaminho da Cripta")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Pergaminho da Cripta"),
                         kInstante));
    const std::string onde = " FROM campanha.itens WHERE ITEM = 'Pergaminho da Cripta'";
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(Guardado("SELECT CLASSIFICACAO" + onde), "Pergaminho Mágico");
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR)" + onde), "375.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM" + onde), "<BC><HSM>296[1][5][8]|");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// The master adds a longsword to the campaign's stock and customises it: on the weapon tab
// "1" prices it as the item-creation rules do, and "Concluir" stores the price and the code.
TEST_F(NoiteDeJogo, AMestraEncantaUmaEspadaLongaDaCampanha)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Espada Longa"), kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnCst")));
    // The weapon tab prices: no "not available" notice, the plain sword at its price.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/CmbArmMag"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmCustom/LbSemCalculo"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtValor")), "15,00");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArmMag"), QStringLiteral("1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("2315,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Espada Longa +1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Espada Longa +1"),
                         kInstante));
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR) FROM campanha.itens WHERE ITEM = 'Espada Longa +1'"), "2315.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM FROM campanha.itens WHERE ITEM = 'Espada Longa +1'"), "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// The master adds a chain shirt to the campaign's stock and has it made of mithral, +1:
// the armour tab moves a material to masterwork with its alert, prices it as the rules do,
// and "Concluir" stores the price and the code.
TEST_F(NoiteDeJogo, AMestraFazUmCamisaoDeMitral)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnItens"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnItens")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnNewCst"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnNewCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmDescricao/EdtContendo"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmDescricao/EdtContendo"), QStringLiteral("Camisão de Cota")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/CmbItemCla"), QStringLiteral("Todas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnListar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Camisão de Cota de Malha"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmDescricao/Grid"), QStringLiteral("Camisão de Cota de Malha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Camisão de Cota de Malha"),
                         kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCampanha/GridCustom"), QStringLiteral("Camisão de Cota de Malha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnCst")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCustom/CmbArdMat"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtValor")), "100,00");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArdMat"), QStringLiteral("Mitral")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Armaduras de Materiais Especiais são Obra-Prima")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/CmbArdMag")), "OP");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCustom/CmbArdMag"), QStringLiteral("1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCustom/EdtValor"), QStringLiteral("2100,00"), kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCustom/EdtNm")), "Camisão de Cota de Malha de Mitral +1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCustom/BtnConfirma")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridCustom"),
                         QStringLiteral("Camisão de Cota de Malha de Mitral +1"), kInstante));
    const std::string onde = " FROM campanha.itens WHERE ITEM = 'Camisão de Cota de Malha de Mitral +1'";
    EXPECT_EQ(Guardado("SELECT printf('%.2f', VALOR)" + onde), "2100.00");
    EXPECT_EQ(Guardado("SELECT CUSTOM" + onde), "<BF>|<BTP>26|<TAM>4|<CMAT>5|<CA>1||");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaItens")));
}

// Lina takes a permanent polymorph on her identity page: the method, the creatures her one
// level allows, the new body at once, her new height, and the form stored with her sheet
// when she saves.
TEST_F(NoiteDeJogo, LinaVivePermanentementeComoUmCachorro)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbForma")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/RbFrm02")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbForma"), QStringLiteral("Cachorro")));
    // One level: no creature of more hit dice is offered.
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_FALSE(j.Descreve(QStringLiteral("FrmPersona/CmbForma")).value("itens").toVariant().toStringList().contains(
        QStringLiteral("Ogro")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetFrm")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Pequeno"), kInstante));
    // Her height as she types it, with a point: the page writes the comma.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmPersona/EdtAltura"), QStringLiteral("0.62")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmPersona/EdtAltura"), QStringLiteral("0,62"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'");
    const size_t forma = ficha.find("ID_FRM=");
    ASSERT_NE(forma, std::string::npos) << ficha;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ficha[forma + 7]))) << ficha;
    EXPECT_NE(ficha.find("TIPO=Metamorfose"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Altura=0,62"), std::string::npos) << ficha;
    // Loaded again, the page shows the form in force.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbForma"), QStringLiteral("Cachorro"), kInstante));
}

// Ayla looks for a mount: from her character window's strip the allies page opens on its
// introduction; the mount button lists the common and exotic mounts, the common one first
// with the campaign's riding animals; nothing is stored before she saves, and closing the
// page takes her back to the hub.
TEST_F(NoiteDeJogo, AylaProcuraUmaMontariaNaPaginaDeAliados)
{
    Copia &j = *jogador;
    const std::string ficha = "SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'";
    const std::string antes = Guardado(ficha);
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTPET")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"),
                         QStringLiteral("Diversas classes se beneficiam de aliados específicos"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnMON")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Comum"),
                         kInstante));
    const QJsonArray fontes = j.Descreve(QStringLiteral("FrmAliados/CmbLista")).value("itens").toArray();
    EXPECT_EQ(fontes, (QJsonArray{QStringLiteral("Montaria Comum"), QStringLiteral("Montaria Exotica")}));
    const QJsonArray criaturas = j.Descreve(QStringLiteral("FrmAliados/CmbCria")).value("itens").toArray();
    ASSERT_FALSE(criaturas.isEmpty());
    EXPECT_EQ(criaturas.first().toString(), QStringLiteral("Nenhum"));
    EXPECT_TRUE(criaturas.contains(QStringLiteral("Cavalo Leve"))) << QJsonDocument(criaturas).toJson().toStdString();
    EXPECT_TRUE(criaturas.contains(QString::fromUtf8("Pônei"))) << QJsonDocument(criaturas).toJson().toStdString();
    EXPECT_FALSE(criaturas.contains(QStringLiteral("Grifo")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Exotica")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Descreve(QStringLiteral("FrmAliados/CmbCria")).value("itens").toArray().contains(QStringLiteral("Grifo")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // Nothing is kept before she saves; the page closes to the hub.
    EXPECT_EQ(Guardado(ficha), antes);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The master asks her players where the next session is: from the campaign form she
// writes the poll (an option with "&" and "<" in it), saves and starts it; the server
// holds the poll running with one empty answer per player, and her own answering view
// opens with both options.
TEST_F(NoiteDeJogo, AMestraPerguntaAosJogadoresOndeSeraASessao)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuiz"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuiz")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuiz/EdtNome"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/EdtNome"), QStringLiteral("Proxima sessao")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/MemoPergunta"), QStringLiteral("Onde jogaremos?")));
    for (const QString &opcao : {QStringLiteral("Na taverna"), QStringLiteral("Sal & Pimenta <R1>")}) {
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuiz/EdtResp"), opcao));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnSalvResp")));
    }
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Enquete Salva com sucesso!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT STS FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), "0");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuiz/BtnIniciar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Enquete Iniciada"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT STS FROM campanha.quiz WHERE NOME = 'Proxima sessao'"), "1");
    const std::string texto = Guardado("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Proxima sessao'");
    EXPECT_NE(texto.find("<R1>Sal &amp; Pimenta &lt;R1&gt;</R1>"), std::string::npos) << texto;
    // One empty answer per player of the campaign, none for the master.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.respquiz WHERE COALESCE(RESP, '') = '' AND ID_QUIZ ="
                       " (SELECT ID FROM campanha.quiz WHERE NOME = 'Proxima sessao')"),
              Guardado("SELECT COUNT(DISTINCT p.ID_USU) FROM campanha.personagem p WHERE p.TP = 'PDJ' AND p.ID_CMP ="
                       " (SELECT ID_CMP FROM campanha.quiz WHERE NOME = 'Proxima sessao') AND p.ID_USU <>"
                       " (SELECT ID_USU FROM campanha.quiz WHERE NOME = 'Proxima sessao')"));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmQuiz/Opcao0"), QStringLiteral("Na taverna"), kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmQuiz/Opcao1"), QStringLiteral("Pimenta <R1>"), kInstante));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmQuiz")));
}

// From the campaign form the master opens the bestiary on the centaur and searches the
// picture library for its token: the picker opens on the monstrous humanoids, she previews
// the minotaur, chooses it and keeps it for the campaign; the server holds the address of
// the picture its own folder serves. She closes the bestiary again.
TEST_F(NoiteDeJogo, AMestraBuscaNaBibliotecaUmTokenParaOCentauro)
{
    Copia &m = *mestre;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), QStringLiteral("Centauro"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Centauro")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmMonstros/Grid"), QStringLiteral("Centauro"), true));
    // The token row sits with the creature's choices, folded or not as she left them.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnExp")));
    if (!m.Descreve(QStringLiteral("FrmMonstros/EdtNome")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnExp")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnBusca")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnBusca")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmTokens")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTokens/LbBusca")), QStringLiteral("Busca de Tokens on-Line"));
    EXPECT_EQ(m.Le(QStringLiteral("FrmTokens/CmbTipo")), QStringLiteral("HumanoideMonstruoso"));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmTokens/WBView"), QStringLiteral("minotauro")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmTokens/PEscolhe")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmTokens/BtnEscolher")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmTokens")));
    const QString url = m.Le(QStringLiteral("FrmMonstros/EdtToken"));
    EXPECT_TRUE(url.endsWith(QStringLiteral("/arquivos/Tokens/HumanoideMonstruoso/minotauro.png"))) << url.toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnTok")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Imagem alterada para sua campanha"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT IMAGEM FROM imagens.token WHERE ID_MON = 77 AND ID_CMP = (SELECT ID FROM campanha.campanha"
                       " WHERE NOME = '" + kCampanha.toStdString() + "')"),
              url.toStdString());
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMonstros")));
}

// Ayla keeps a light horse as her mount: she names it, saves it as her favourite and the
// confirmation says so; her sheet on the server holds the mount's record under its source
// and the campaign's combat document lists it for the master's tracker. She then types the
// horse's hit points and presses Enter: the sheet on the server has them.
TEST_F(NoiteDeJogo, AylaSalvaUmCavaloComoSuaMontariaFavorita)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTPET")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAliados/BtnMON"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnMON")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/CmbLista"), QStringLiteral("Montaria Comum"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAliados/CmbCria"), QStringLiteral("Cavalo Leve")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"), QStringLiteral("Cavalo Leve"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnCustom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAliados/EdtNome"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAliados/EdtNome"), QString::fromUtf8("Trovão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAliados/WBAliados"), QString::fromUtf8("Trovão"),
                         kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnSalvar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Criatura Favoritada!")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmAliados/BtnSalvar"), {}, kInstante));

    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(ficha.find("[Montaria_Comum]"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Nome=Trovão"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Raça=Cavalo Leve"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Montaria=Montaria Comum"), std::string::npos) << ficha;
    const size_t tpini = ficha.find("vTPINI=Mon_");
    ASSERT_NE(tpini, std::string::npos) << ficha;
    const std::string chave = ficha.substr(tpini + 7, ficha.find('\r', tpini) - tpini - 7);
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_EQ(chave.substr(chave.rfind('_') + 1), ayla) << chave;
    const std::string iniciativas = Guardado(
        "SELECT INICIATIVAS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem WHERE NOME = 'Ayla')");
    EXPECT_NE(iniciativas.find("[Aliados]"), std::string::npos) << iniciativas;
    EXPECT_NE(iniciativas.find(chave + "=<ID>"), std::string::npos) << iniciativas;
    const size_t lista = iniciativas.find("Aliados=");
    ASSERT_NE(lista, std::string::npos) << iniciativas;
    EXPECT_NE(iniciativas.substr(lista, iniciativas.find('\r', lista) - lista).find(chave), std::string::npos) << iniciativas;

    // The horse was hurt: she types its points and presses Enter; the maximum stays its own.
    const QString pv = j.Le(QStringLiteral("FrmAliados/EdtPV"));
    const QString maximo = pv.section(QLatin1Char('/'), 1);
    ASSERT_FALSE(maximo.isEmpty()) << pv.toStdString();
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmAliados/EdtPV"), QStringLiteral("3"), true));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAliados/EdtPV"), QStringLiteral("3/") + maximo, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string depois = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Ayla'");
    EXPECT_NE(depois.find("PV=3/" + maximo.toStdString()), std::string::npos) << depois;
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAliados/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// Lina alters herself into a dwarf again, opens the kept-bonus panel over the stat block,
// marks every row and concludes; then the player types her shape's hit points: the box
// shows them over the maximum, the server holds the value and the sheet keeps it under the
// shape's method. Ending the shape takes her back to her sheet.
TEST_F(NoiteDeJogo, LinaMarcaOsBonusDaFormaEDigitaSeusPontosDeVida)
{
    Copia &j = *jogador;
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Anão")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Anão"), kInstante));
    // The dwarf's body: its manoeuvres and her own skills, and no special attacks.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Manobras Especiais:")));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Perícias:")));
    EXPECT_FALSE(j.Le(QStringLiteral("FrmFormas/WBForma")).contains(QStringLiteral("Ataques Especiais:")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/BtnForma"), QStringLiteral("Desativar Forma"), kInstante));

    // The panel over the stat block: every row marked from the titles' mark cell, concluded.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnBonus")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/pBonus"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmFormas/GridBonus"), QStringLiteral("Origem"), kInstante));
    ASSERT_TRUE(j.Celula(QStringLiteral("FrmFormas/GridBonus"), 0, 0));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnDefine")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmFormas/pBonus"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();

    // Her hit points typed in the shape's box.
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmFormas/EdtPV"), QStringLiteral("3"), true));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/EdtPV"), QStringLiteral("3/"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado("SELECT PV FROM campanha.personagem WHERE NOME = 'Lina'"), "3");
    const std::string f = ficha();
    EXPECT_NE(f.find("PV=3/"), std::string::npos) << f;

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmFormas/BtnForma")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
}

// The master hands the combat's loot out from its treasure stage: the rows without a
// recipient are left behind after the question, the rest reach the characters' ledgers,
// the hand-out is in the turn log, and the combat stays when she keeps the initiatives.
TEST_F(NoiteDeJogo, AMestraEntregaOsEspoliosDoCombate)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Pular o XP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const std::string turnos = "SELECT COALESCE(TURNOS, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_EQ(Guardado(turnos).find("ESPÓLIOS DE COMBATE"), std::string::npos);
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmXP_PO/GridItens"));
    bool semDestino = false;
    for (const QStringList &l : linhas)
        semDestino = semDestino || l.value(1).trimmed().isEmpty(); // the recipient's id
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/BtnConcluir")));
    if (semDestino)
        ASSERT_TRUE(m.Responde(QStringLiteral("Há Pelo menos um espólio sem indicação"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Concluir Limpando as Iniciativas?"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(turnos).find("===== ESPÓLIOS DE COMBATE =====") != std::string::npos; }))
        << Guardado(turnos);
    // The combat is still in the tracker, and a second press writes nothing new.
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmXP_PO/GridItens"), {}, kInstante));
    const std::string antes = Guardado("SELECT COUNT(*) FROM campanha.itens");
    if (m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmXP_PO/BtnConcluir"), {}, 1000)) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/BtnConcluir")));
        if (semDestino)
            ASSERT_TRUE(m.Responde(QStringLiteral("Há Pelo menos um espólio sem indicação"), QStringLiteral("Sim")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    }
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.itens"), antes);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_PO/@Fechar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmXP_PO"), {}, kInstante));
}

// With the scene open to the players, the master clears the tracker: the board closes on
// her screen and for everybody, the stored scene says it is closed, and the campaign's
// tokens and waiting board commands are gone.
TEST_F(NoiteDeJogo, AMestraLimpaOCombateEOTabuleiroFechaParaTodos)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string id = Guardado("SELECT ID" + onde);
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    // The scene opened to the players, as the configuration panel stores it.
    const size_t aberta = cena.find("Open=");
    if (aberta != std::string::npos) {
        cena.replace(aberta, cena.find_first_of("\r\n", aberta) - aberta, "Open=True");
    } else {
        const size_t geral = cena.find("[Geral]");
        ASSERT_NE(geral, std::string::npos) << cena.substr(0, 300);
        cena.insert(cena.find('\n', geral) + 1, "Open=True\r\n");
    }
    std::string escapada;
    for (const char c : cena)
        escapada += c == '\'' ? std::string("''") : std::string(1, c);
    servidor->sql("UPDATE campanha.campanha SET VTT = '" + escapada + "' WHERE ID = " + id);

    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    const auto tokens = [&] { return std::stoi(Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + id)); };
    ASSERT_TRUE(AteQue(m, [&] { return tokens() > 0; })) << "the combatants' tokens were not stored";

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLimpa")));
    ASSERT_TRUE(m.Responde(QStringLiteral("impar"), QStringLiteral("Sim")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=False") != std::string::npos; }));
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + id +
                       " AND COMANDO LIKE '|VTT|%' AND COMANDO <> '|VTT|OFF|' AND ENTREGUE_A IS NULL"),
              "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
}

// The player takes Lina out of the campaign from her identity page's campaign tab: the
// members grid shows the master by name and no one's phone; leaving asks him first to rate
// the master, with the reason begun in the remark; "Não" keeps her in, "Sim" takes her out,
// the campaign's log says so and her strip drops the campaign entries.
TEST_F(NoiteDeJogo, OJogadorTiraLinaDaCampanhaDepoisDeAvaliarAMestra)
{
    Copia &j = *jogador;
    const std::string campanhaDeLina = "SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE NOME = 'Lina'";
    const std::string cmp = Guardado(campanhaDeLina);
    ASSERT_NE(cmp, "0");
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTCMP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmPersona/GridPlays"), kMestre.nome, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QList<QStringList> linhas = j.Linhas(QStringLiteral("FrmPersona/GridPlays"));
    const QString todas = [&] {
        QStringList t;
        for (const QStringList &l : linhas)
            t << l.join('|');
        return t.join('\n');
    }();
    EXPECT_TRUE(todas.contains(QStringLiteral("Mestre"))) << todas.toStdString();
    EXPECT_TRUE(todas.contains(QStringLiteral("Lina"))) << todas.toStdString();
    // A player reads the master's e-mail, never a phone.
    EXPECT_TRUE(todas.contains(kMestre.email)) << todas.toStdString();
    EXPECT_FALSE(todas.contains(QStringLiteral("98765"))) << todas.toStdString();

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Antes de sair da campanha, avalie o Mestre")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAvalia/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmAvalia/OBS"),
                         QStringLiteral("Saí da Campanha: ") + kCampanha + QStringLiteral(", Motivo: "), kInstante));
    for (const char *opcao : {"Rb014", "Rb024", "Rb034", "Rb044", "Rb054"})
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmAvalia/") + QLatin1String(opcao)));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmAvalia/BtnSalvar"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAvalia/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string avaliacao = "SELECT AVALIACAO || '|' || OBS FROM logins.alaliacoes WHERE ID_CRITICO = " +
                                  IdDe(kJogador) + " AND ID_AVALIADO = " + IdDe(kMestre);
    EXPECT_EQ(Guardado(avaliacao).substr(0, 5), "44444") << Guardado(avaliacao);
    EXPECT_NE(Guardado(avaliacao).find("Motivo: "), std::string::npos) << Guardado(avaliacao);
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmAvalia")));

    // Rated: the question, and "Não" keeps her in.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma sair da Campanha ") + kCampanha + QStringLiteral("?"),
                           QStringLiteral("Não")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado(campanhaDeLina), cmp);
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnCmpSair")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Confirma sair da Campanha"), QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(Guardado(campanhaDeLina), "0") << j.Erros().toStdString();
    EXPECT_NE(Guardado("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp)
                  .find(kJogador.nome.toStdString() + " - Lina: Saiu da Campanha"),
              std::string::npos);
    EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmPersona/BtnTCMP"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/EdtNome"), {}, kInstante));
}

// Thorin, the dwarf cleric, takes Auren as his patron: the deity list is grouped under the
// settings that have lists, the domain list offers Auren's own domains only, and the save
// stores the deity in his sheet.
TEST_F(NoiteDeJogo, ThorinEscolheAurenComoPatrono)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Thorin")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Thorin"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbDivindade"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbDivindade"), QStringLiteral("Auren")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const QStringList deuses = j.Descreve(QStringLiteral("FrmPersona/CmbDivindade")).value("itens").toVariant().toStringList();
    // Only the setting with lists other than game mechanics has a heading.
    EXPECT_TRUE(deuses.contains(QString::fromUtf8("--- Valdória ---"))) << deuses.join('|').toStdString();
    EXPECT_FALSE(deuses.contains(QStringLiteral("--- Regras Gerais ---"))) << deuses.join('|').toStdString();
    EXPECT_EQ(j.Descreve(QStringLiteral("FrmPersona/CmbDOM")).value("itens").toVariant().toStringList(),
              (QStringList{QStringLiteral("Bem"), QString::fromUtf8("Glória"), QStringLiteral("Nobreza"),
                           QStringLiteral("Ordem"), QStringLiteral("Sol")}));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Thorin'");
    EXPECT_NE(ficha.find("Divindade=Auren"), std::string::npos) << ficha;
}

// The master closes the evening's session from the tracker: the session's experience form
// lists the campaign's characters with their stored totals, the same role-play amount goes
// to everyone, and the campaign keeps the totals and the session's date.
TEST_F(NoiteDeJogo, AMestraEncerraASessaoComXPDeInterpretacao)
{
    Copia &m = *mestre;
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnFinal"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnFinal"), {}, kInstante));
    }
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnFinal")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmXP_SEC/GridPDJ"), QStringLiteral("Ayla"), kInstante));
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla'");
    const auto xpGuardado = [&ayla] {
        const QString doc = QString::fromStdString(
            Guardado("SELECT CONFIGS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem"
                     " WHERE ID = " + ayla + ")"));
        const QRegularExpression linha(QStringLiteral("\\[XPTotal\\][^\\[]*?(?:^|\\n)%1=(\\d+)")
                                           .arg(QString::fromStdString(ayla)));
        return linha.match(doc).captured(1).toInt();
    };
    const int antes = xpGuardado();
    EXPECT_GE(antes, 10000);
    EXPECT_EQ(NaGrade(m, QStringLiteral("FrmXP_SEC/GridPDJ"), QStringLiteral("Personagem"), QStringLiteral("Ayla"),
                      QStringLiteral("XP Atual")),
              QString::number(antes));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_SEC/ChkIgual")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmXP_SEC/EdtXP"), QStringLiteral("150")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmXP_SEC/BtnXP")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Experiência distribuída e sessão encerrada."), QStringLiteral("OK")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_FALSE(m.Janelas().contains(QStringLiteral("FrmXP_SEC")));
    EXPECT_EQ(xpGuardado(), antes + 150);
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE ID = " + ayla);
    EXPECT_NE(ficha.find("XP=" + std::to_string(antes + 150)), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("150<S>"), std::string::npos) << ficha;
    const std::string outros = Guardado("SELECT OUTROS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM"
                                        " campanha.personagem WHERE ID = " + ayla + ")");
    EXPECT_NE(outros.find("- Última: "), std::string::npos) << outros;
    const std::string log = Guardado("SELECT TURNOS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM"
                                     " campanha.personagem WHERE ID = " + ayla + ")");
    EXPECT_NE(log.find("Ayla XP: " + std::to_string(antes + 150)), std::string::npos) << log;
    EXPECT_NE(log.find("===== Encerrada Sessão de "), std::string::npos) << log;
}

// The master schedules the next session in the group calendar: the session time goes to
// her calendar, the player gets a copy and an invitation to confirm in its poll.
TEST_F(NoiteDeJogo, AMestraMarcaAProximaSessaoNaAgendaDoGrupo)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnAgenda"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnAgenda")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/LbAgenda"), QStringLiteral("Agenda do Grupo"),
                         kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Wednesday at 19:00.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAgenda/Edit92")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/PAdd"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/EdtNome"), QStringLiteral("Campanha ") + kCampanha,
                         kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/CmbPri"), QStringLiteral("Horário da Sessão"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmAgenda/CmbFim"), QStringLiteral("23:00")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmAgenda/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmAgenda/PAdd"), {}, kInstante));
    const std::string id = Guardado("SELECT MAX(ID) FROM logins.agenda WHERE ID_USU = " + IdDe(kMestre));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Guardado("SELECT ID_COM || ':' || SEM || ':' || INI || ':' || FIM FROM logins.agenda WHERE ID = " + id),
              id + ":3:38:46");
    // The player's copy, waiting for his answer, and his invitation to the session poll.
    EXPECT_EQ(Guardado("SELECT COUNT(*) || ':' || MIN(STS) FROM logins.agenda WHERE ID_COM = " + id + " AND ID_USU = " +
                       IdDe(kJogador)),
              "1:0");
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_USU = " + IdDe(kJogador) +
                       " AND ID_QUIZ = (SELECT ID FROM campanha.quiz WHERE NOME = 'Horário da Sessão' AND ID_REF = " + id +
                       ")"),
              "1");
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/CBox") + QString::fromStdString(id), {},
                         kInstante));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmAgenda")));
}

// The player marks Wednesday as a busy day in his own calendar: the day is blotted out on
// his screen and the server keeps one status row for that date; he goes back to his
// characters.
TEST_F(NoiteDeJogo, OJogadorMarcaUmDiaOcupadoNaSuaAgenda)
{
    Copia &j = *jogador;
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnAgenda"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnAgenda")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmAgenda/LbAgenda"),
                         QStringLiteral("Agenda Compartilhada"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAgenda/EdSm04")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/PSetar"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmAgenda/CmbAcao"), QStringLiteral("Dia Ocupado")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmAgenda/BtnSetar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string id = Guardado("SELECT MAX(ID) FROM logins.agenda WHERE TP = 1 AND ID_USU = " + IdDe(kJogador));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Guardado("SELECT TIPO || ':' || SEM FROM logins.agenda WHERE ID = " + id), "Dia Ocupado:3");
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmAgenda/CBoxD") + QString::fromStdString(id), {},
                         kInstante));
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmAgenda")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// Between two towns: the master opens the atlas from the campaign and sets the party on
// the road; the campaign's city and the climate record follow.
TEST_F(NoiteDeJogo, AMestraPoeOGrupoNaEstrada)
{
    Copia &m = *mestre;
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnViajando"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnViajando")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Definido com Personagens Viajando em estradas!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), "16");
    EXPECT_NE(Guardado("SELECT MESTRE " + cripta).find("CitAtual=<CIT>Viajando em Estradas</CIT><NEW>S</NEW>"),
              std::string::npos);
    EXPECT_NE(Guardado("SELECT TURNOS " + cripta).find("Definido Cidade Atual: Personajens Viajando em estradas"),
              std::string::npos);
    // Her campaign has no world yet: she starts one from the world search and saves it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMundo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Mundo");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Terras de Valdor")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/MemMunRes"), QStringLiteral("Reinos, 'velhos' e novos")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || COMUM || '|' || RESUMO || '|' || (ID_CMP = (SELECT ID " + cripta +
                       ")) FROM campanha.local WHERE NOME = 'Terras de Valdor'"),
              "Mundo|1|Reinos, 'velhos' e novos|1");
    EXPECT_NE(Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Terras de Valdor'").find("Tipo=Mundo"),
              std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnReturn1")));
    // On the road there is no city whose shops to list.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    EXPECT_TRUE(m.Responde(QStringLiteral("Defina uma Cidade!"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master writes her own guild, kept to her campaign, saves it with a comma in its
// description and lets her players choose it; attaching it again changes nothing.
TEST_F(NoiteDeJogo, AMestraCriaUmaGuildaParaSeusJogadores)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnOrgs"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnOrgs")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmGuilda/BtnNovo"), {}, kInstante));
    EXPECT_FALSE(m.Descreve(QStringLiteral("FrmGuilda/BtnCit01")).value("habilitado").toBool());
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnNovo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmGuilda/EdtNome"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmGuilda/EdtNome"), QStringLiteral("Irmandade, da Forja")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmGuilda/EdtNome")), "Irmandade da Forja");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmGuilda/CmbComum"), QStringLiteral("Não - Somente na Minha Campanha")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmGuilda/MemDesc"), QStringLiteral("Ferreiros, anões e 'amigos'")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmGuilda/LbSalvar"), QStringLiteral("Organização salva."),
                         kInstante));
    const std::string onde = " FROM comum.listas WHERE NOME = 'Irmandade da Forja'";
    EXPECT_EQ(Guardado("SELECT COMUM || '|' || LISTA || '|' || BUSCA || '|' || DESCRICAO" + onde),
              "0|Guilda|irmandade da forja|Ferreiros, anões e 'amigos'");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnCmp02")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Organização adicionada a Campanha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnCmp02")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Esta Organização já está adicionada a Campanha")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM comum.orgs WHERE ID_ORG = (SELECT ID" + onde + ")"), "1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmGuilda/GridLoc"), QStringLiteral("Irmandade da Forja"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmGuilda/BtnClose")));
}

// The master darkens the scene: "Pontos de Luz" opens the lights panel, "Novo Ponto de
// Luz" and a click on the map place a light, its radius is chosen and "Salvar" stores the
// lit scene with the light under the scene's lights section and closes the panel.
TEST_F(NoiteDeJogo, AMestraEscureceACenaComUmPontoDeLuz)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    if (m.Mensagem().value("texto").toString().contains(QStringLiteral("Defina um link")))
        EXPECT_TRUE(Ciente(m, QStringLiteral("Defina um link")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop14")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/ChkLuzes")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/Pluz/GridLuzes"), QStringLiteral("Ponto de Luz")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/Pluz/CmbLuzRaio"), QStringLiteral("9")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("Luz=ComLuz"), std::string::npos) << cena;
    const std::regex luz("FIXOS=1<LUZ_(\\d+)>9\\|0\\|\\d+\\|\\d+\\|</LUZ_\\1>");
    EXPECT_TRUE(std::regex_search(cena, luz)) << cena;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// Kael hands Ayla a gold piece from his purse: his copy shows the money gone at once, and
// the server holds both sides, the gift and what Ayla gained.
TEST_F(NoiteDeJogo, KaelDaUmaPecaDeOuroAAyla)
{
    Copia &j = *jogador;
    const std::string kael = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Kael')";
    const std::string ayla = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Ayla')";
    const auto dinheiro = [&](const std::string &per) {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + per);
    };
    // From the hub, where his last character left him.
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnITMREC"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    // His kit cost more than his purse: a find on the road first.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnITMREC")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbItens"), QStringLiteral("Outras (Entradas)")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtITMQDT"), QStringLiteral("200")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnSetITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double deKael = std::stod(dinheiro(kael)), deAyla = std::stod(dinheiro(ayla));
    ASSERT_GE(deKael, 1) << "Kael has no gold to give";

    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), QStringLiteral("Outras (Entradas)")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("T - Tranferir")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/PLoc"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridAliados"), QStringLiteral("Ayla")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbTransf"), QStringLiteral("Dar")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmItens/EdtVlrTrans"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnTransf")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << "a refusal on screen";

    EXPECT_DOUBLE_EQ(std::stod(dinheiro(kael)), deKael - 1) << j.Erros().toStdString();
    EXPECT_DOUBLE_EQ(std::stod(dinheiro(ayla)), deAyla + 1);
    EXPECT_EQ(Guardado("SELECT ITEM || '|' || ID_ITEM || '|' || SOMA FROM campanha.itens WHERE ID_PER_TRANS = " + ayla +
                       " AND ID_PER = " + kael),
              "Dado para Ayla|8|S");
    EXPECT_EQ(Guardado("SELECT ITEM || '|' || ID_ITEM || '|' || SOMA FROM campanha.itens WHERE ID_PER_REC = " + kael +
                       " AND ID_PER = " + ayla),
              "Ganho de Kael|12|E");
    const QString mostrado = QString::number(deKael - 1, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"), mostrado, kInstante))
        << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
}

// Lina reads herself as a lizardfolk before altering herself: the stat block carries the
// body's claws and bite with her own Strength (the claws two at a time, the bite a
// secondary attack five lower, half her Strength to its damage), the manoeuvres in their
// order, her skills and feats, and none of the creature's qualities under "Alterar-se".
// Only reading: she takes no shape and nothing is stored.
TEST_F(NoiteDeJogo, LinaLeSeuBlocoComoHomemLagarto)
{
    Copia &j = *jogador;
    const auto ficha = [] { return Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = 'Lina'"); };
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Lina")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Lina"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const std::string antes = ficha();
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFRM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFormas/CmbLstFRM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbLstFRM"), QStringLiteral("Alterar-se")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmFormas/CmbFRM"), QStringLiteral("Homem-Lagarto")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFormas/WBForma"), QStringLiteral("Garras"), kInstante));
    const QString bloco = j.Le(QStringLiteral("FrmFormas/WBForma"));
    const auto numero = [&bloco](const QString &padrao) {
        const QRegularExpressionMatch m = QRegularExpression(padrao).match(bloco);
        return m.hasMatch() ? m.captured(1).toInt() : -99;
    };
    // Her own Strength and base attack, as the first layer shows them.
    const int forca = numero(QStringLiteral("Habilidades: For (\\d+)"));
    const int bba = numero(QStringLiteral("Ataque Base: (-?\\d+)"));
    ASSERT_GT(forca, 0) << bloco.toStdString();
    ASSERT_GE(bba, 0) << bloco.toStdString();
    const int mod = forca >= 10 ? (forca - 10) / 2 : -((11 - forca) / 2);
    const auto sinal = [](int v) { return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v); };
    const auto dano = [&sinal](int v) { return v == 0 ? QString() : sinal(v); };

    EXPECT_TRUE(bloco.contains(QStringLiteral("Manobras Especiais: Agarrar/Agarrado: ") + sinal(bba + mod) +
                               QStringLiteral(", Atropelado: ")))
        << bloco.toStdString();
    for (const char *rotulo : {", Desarme: ", ", Encontrão: ", ", Imobilizado: ", ", Separar: "})
        EXPECT_TRUE(bloco.contains(QString::fromUtf8(rotulo))) << rotulo;
    // The claws (the row's count of 2) and the bite, 5 lower, with half the Strength dropping
    // its fraction.
    const QString garras = QStringLiteral("Ataque: 2 Garras ") + sinal(bba + mod) + QStringLiteral(" (Dano: 1d4") + dano(mod) +
                           QLatin1Char(')');
    const QString mordida = QStringLiteral("e Mordida ") + sinal(bba + mod - 5) + QStringLiteral(" (Dano: 1d4") +
                            dano(mod / 2) + QLatin1Char(')');
    EXPECT_TRUE(bloco.contains(garras)) << garras.toStdString() << "\n" << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(mordida)) << mordida.toStdString() << "\n" << bloco.toStdString();
    // The club and javelin of the catalogue are weapons, not the body's.
    EXPECT_FALSE(bloco.contains(QStringLiteral("Clava"))) << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(QStringLiteral("Perícias:")));
    EXPECT_TRUE(bloco.contains(QStringLiteral("Talentos:")));
    EXPECT_FALSE(bloco.contains(QStringLiteral("Prender a Respiração"))) << bloco.toStdString();
    EXPECT_FALSE(bloco.contains(QStringLiteral("Qualidades Especiais:")));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(ficha(), antes);

    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// On the board the master places a barrel from the free-token panel with a press on the
// map; from the group panel she marks every token and lets every player see them all;
// then she deletes the barrel again. The server holds the barrel while it stands and
// every token's visibility.
TEST_F(NoiteDeJogo, AMestraPoeUmBarrilNoTabuleiroEMostraTodosOsTokens)
{
    Copia &m = *mestre;
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    const auto barris = [&cmp] {
        return Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME = 'Barril' AND TPINI LIKE 'Avulso%' AND ID_CMP = " + cmp);
    };
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    if (m.Mensagem().value("texto").toString().contains(QStringLiteral("Defina um link")))
        EXPECT_TRUE(Ciente(m, QStringLiteral("Defina um link")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop18")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PToken")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PToken/EdtNmTk"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PToken/BtnAddTk")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PToken")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] { return barris() == "1"; })) << m.Erros().toStdString();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop19")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PGrupo")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/RBGrpT")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/BtnGrpVer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PPlays")));
    // Every player's row marked, one by one.
    const QList<QStringList> jogadores = m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays"));
    ASSERT_FALSE(jogadores.isEmpty()) << "no player listed";
    for (int i = 0; i < jogadores.size(); ++i)
        if (!jogadores[i].join(QLatin1Char(' ')).contains(QStringLiteral("»")))
            ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PPlays/GridPlays"), i, 1));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays")))
        EXPECT_TRUE(l.join(QLatin1Char(' ')).contains(QStringLiteral("»"))) << l.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PPlays/BtnPlays")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PPlays")));
    EXPECT_TRUE(AteQue(m, [&] {
        return Guardado("SELECT COUNT(*) FROM campanha.tokens WHERE NOME <> '4p494d0' AND VISIVEL <> 'S' AND ID_CMP = " + cmp) == "0";
    })) << Guardado("SELECT group_concat(NOME || ':' || VISIVEL, ' ') FROM campanha.tokens");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop18")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PToken/GridTks"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PToken/GridTks"), QStringLiteral("Barril")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PToken/BtnDelTk")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(AteQue(m, [&] { return barris() == "0"; }));
    EXPECT_TRUE(m.Linhas(QStringLiteral("FrmVTT/PToken/GridTks")).isEmpty());

    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master sets the first scene's picture from the group's web store in the board's
// configuration: the size fields take the picture's, she saves and defines the scene
// (the server holds the slot), calls the players in, and sends them out again keeping
// the tokens.
TEST_F(NoiteDeJogo, AMestraDefineACenaEChamaOsJogadores)
{
    Copia &m = *mestre;
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RbMap1")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtImg"), loja.url(), true));
    // The picture's own size, 1400 x 700.
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtWidth"), QStringLiteral("1400"), kInstante))
        << m.Le(QStringLiteral("FrmVTT/EdtWidth")).toStdString();
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtHeigth"), QStringLiteral("700")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("70")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena1 salvo com Sucesso!")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::string link = "link=" + loja.url().toStdString();
    for (const std::string &chave : {std::string("Cena=Cena1"), link, std::string("Width=1400"),
                                     std::string("Heigth=700"), std::string("Grade=70"), std::string("UsaGrade=True")})
        EXPECT_NE(cena.find(chave), std::string::npos) << chave << "\n" << cena.substr(0, 600);

    // The players are called in: the panel closes and the server knows the scene is open.
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram invocados")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PConfig")));
    EXPECT_NE(Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=True"), std::string::npos);

    // And sent out again, keeping the tokens; the scene's fields unlock.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    EXPECT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmVTT/LayCenas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOFF")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja Apagar os Tokens?"), QStringLiteral("Não")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram Expulsos")));
    EXPECT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));
    cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("Open=False"), std::string::npos) << cena.substr(0, 300);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    // A player's copy that heard the call in time declines it.
    Copia &j = *jogador;
    if (j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("O VTT está aberto"), 2000))
        EXPECT_TRUE(j.Responde(QStringLiteral("O VTT está aberto"), QStringLiteral("Não")));
}

// The master describes the campaign's world: a plane that brings its traits, two regions,
// the save, and the world made the campaign's; deleting it then is refused while the
// campaign uses it, and a draft world she deletes goes for good.
TEST_F(NoiteDeJogo, AMestraDefineOMundoDaCampanhaComSuasRegioes)
{
    Copia &m = *mestre;
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    const std::string brumar = "FROM campanha.local WHERE NOME = 'Ilhas de Brumar'";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMundo"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMundo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Ilhas de Brumar")));
    // The astral plane brings its gravity, time and magic from the rules.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunPLN"), QStringLiteral("Plano Astral")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunGravT")), "Direcional Subjetiva");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunTmp")), "Atemporal");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbMunMAG")), "Ativada");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunLocNm"), QStringLiteral("Arquipélago do Norte")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocTP"), QStringLiteral("Continente")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocMun")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunLocNm"), QStringLiteral("Ilha da Névoa")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocTP"), QStringLiteral("Reino")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbMunLocal"), QStringLiteral("Arquipélago do Norte")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocMun")));
    const QList<QStringList> regioes = m.Linhas(QStringLiteral("FrmLocais/GridCRE"));
    ASSERT_GE(regioes.size(), 3);
    EXPECT_EQ(regioes.last().mid(0, 3), (QStringList{"Ilha da Névoa", "Reino", "Arquipélago do Norte"}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    const std::string config = Guardado("SELECT CONFIG " + brumar);
    for (const char *chave : {"Plano=Plano Astral", "Gravidade_Tipo=Direcional Subjetiva", "Magia=Ativada", "QTDE=2",
                              "2=Ilha da Névoa|Reino|Arquipélago do Norte|||"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunPri")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Definido com Sucesso!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_MUN " + cripta), Guardado("SELECT ID " + brumar));
    EXPECT_NE(Guardado("SELECT TURNOS " + cripta).find("Definido Mundo Atual: Ilhas de Brumar"), std::string::npos);
    // Her campaign's world cannot go.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Não será possível o Excluir!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) " + brumar), "1");

    // A draft she gives up: "Não" keeps it, "Sim" deletes it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunAdd")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtMunNm"), QStringLiteral("Rascunho")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaMUN")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Mundo Salvo com Sucesso!"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente o Mundo Atual"), QStringLiteral("Não")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Rascunho'"), "1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMunDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente o Mundo Atual"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Rascunho'"), "0");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtMunNm")), "");
    EXPECT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmLocais/EdtMunNm"), {}, kInstante));
    EXPECT_EQ(Guardado("SELECT COUNT(*) " + brumar), "1");
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master writes a side quest for the shared library from the campaign form: its title
// cleaned as typed, its environment and levels, "Salvar", four stars and "Anotar", which
// copies it into the campaign's notes; back on the list it is there.
TEST_F(NoiteDeJogo, AMestraEscreveUmaMissaoSecundariaEAnotaNaCampanha)
{
    Copia &m = *mestre;
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") && janela != QLatin1String("FrmInter") &&
            m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnQuest"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnQuest")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/BtnAdd"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnAdd")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/EdtTitulo"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuests/LbMissao")), "Cadastro de Missão");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/EdtTitulo"), QStringLiteral("o resgate, \"na\" ponte"), true));
    EXPECT_EQ(m.Le(QStringLiteral("FrmQuests/EdtTitulo")), "O Resgate na Ponte");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/MemEdtRes"), QStringLiteral("Reféns no moinho, 'três'")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtAMB"), QStringLiteral("Florestas")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtNDi"), QStringLiteral("3")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/CmbEdtNDf"), QStringLiteral("6")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Quest Salva com Sucesso"))) << m.Erros().toStdString();
    const std::string onde = " FROM comum.sidequest WHERE TITULO = 'O Resgate na Ponte'";
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(Guardado("SELECT ID_MUN || '|' || ND_DE || '|' || ND_A || '|' || AMBIENTE || '|' || RESUMO" + onde),
              "0|3|6|Florestas|Reféns no moinho, 'três'");

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/ImgU4")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmQuests/LbGer"), QStringLiteral("(1) Geral"), kInstante));
    EXPECT_EQ(Guardado("SELECT NOTA" + onde), "6.00");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnNpcAnota")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Quest Anotada")));
    const std::string notas =
        Guardado("SELECT ANOTACOES FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'");
    EXPECT_NE(notas.find("<NOTAS>"), std::string::npos) << notas;
    EXPECT_NE(notas.find("Missão: O Resgate na Ponte\nReféns no moinho, 'três'"), std::string::npos) << notas;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnVolta")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuests/Grid"), QStringLiteral("O Resgate na Ponte"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/BtnClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuests"), {}, kInstante));
}

// The master keeps a link for the campaign from the tracker's "Enviar Links": named,
// saved into the master's document, and sent to Kael for the program's own viewer.
TEST_F(NoiteDeJogo, AMestraGuardaUmLinkEEnviaParaKael)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    for (const QString &janela : m.Janelas())
        if (janela == QLatin1String("FrmQuests") || janela == QLatin1String("FrmVTT"))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/BtnLink"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnAddLink")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/EdtLink"), QStringLiteral("Mapa da Cripta")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmQuests/PaginaLinks/MemLink"), QStringLiteral("http://127.0.0.1:1/cripta.png")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSalvaLink")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmQuests/PaginaLinks/GridLink"),
                         QStringLiteral("Mapa da Cripta"), kInstante));
    const std::string doc = Guardado("SELECT MESTRE" + onde);
    EXPECT_NE(doc.find("<NM>http://127.0.0.1:1/cripta.png</NM><LK>Mapa da Cripta</LK>"), std::string::npos) << doc;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/RbApp")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmQuests/PaginaLinks/CmbSendTo"), QStringLiteral("Kael")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/BtnSendTo")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Link enviado para Kael"))) << m.Erros().toStdString();
    const std::string kael = Guardado("SELECT ID FROM campanha.personagem WHERE NOME = 'Kael'");
    EXPECT_EQ(Guardado("SELECT DEST || ':' || ID_DEST || ':' || REM_MESTRE || ':' || COMANDO FROM campanha.callback "
                       "WHERE COMANDO LIKE '%cripta.png%'"),
              "PDJ:" + kael + ":1:|" + kael + "|LNK|http://127.0.0.1:1/cripta.png|APP|TIT|Mapa da Cripta|");
    // Kael's copy, when its sheet listens, opens the viewer; it is closed for what follows.
    Copia &j = *jogador;
    if (j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmWeb"), {}, 3000))
        EXPECT_TRUE(j.Fecha(QStringLiteral("FrmWeb")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmQuests/PaginaLinks/SpeedButton1")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmQuests"), {}, kInstante));
}

// The master founds a town in her world: a new city from the city page, the population its
// type draws and the wealth it gives, a second city whose name the first holds made unique,
// saved, and that one deleted again after the question.
TEST_F(NoiteDeJogo, AMestraFundaUmaCidadeEmSeuMundo)
{
    Copia &m = *mestre;
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Terras de Valdor'"), "1")
        << "the road chapter's world";
    // Her world is the campaign's main world (its button comes with the world's other commands).
    servidor->sql("UPDATE campanha.campanha SET ID_MUN = " + valdor + " WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnCidades"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party is on the road: the city page opens with nothing loaded, and she starts a city.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCidades")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtCitNm"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitMun")), "Terras de Valdor");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Porto"), true));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCitTp"), QStringLiteral("Aldeia")));
    const int populacao = m.Le(QStringLiteral("FrmLocais/EdtCitPop")).remove(QLatin1Char('.')).toInt();
    EXPECT_GE(populacao, 401);
    EXPECT_LE(populacao, 901);
    // Half the inhabitants, halves to the even neighbour, sixteen pieces each.
    const int metade = populacao / 2 + (populacao % 2 && (populacao / 2) % 2 ? 1 : 0);
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitDin")), QString::number(metade * 16) + QStringLiteral(",00 PO"));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitTit"), QStringLiteral("a Salgada")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbZona"), QStringLiteral("Clima Tropical")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Aldeia salva com sucesso para o mundo Terras de Valdor"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded after the save, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || RESUMO || '|' || (ID_MUN = " + valdor + ") || '|' || (ID_CMP = (SELECT ID " +
                       cripta + ")) FROM campanha.local WHERE NOME = 'Porto'"),
              "Cidade|Aldeia - a Salgada|1|1");
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Porto'");
    EXPECT_NE(config.find("Zona=Clima Tropical"), std::string::npos) << config;
    EXPECT_NE(config.find("Dinheiro=" + std::to_string(metade * 16) + ",00 PO"), std::string::npos) << config;

    // A second town named like the first: the name takes its number when she leaves the field.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Porto"), true));
    ASSERT_TRUE(m.Responde(QStringLiteral("Já existe uma Cidade neste Mundo com Esse Nome!"), QStringLiteral("OK")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitNm")), "Porto_1");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("salva com sucesso"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade' AND ID_MUN = " + valdor), "2");
    // She thinks better of it and deletes it: asked first, and the world tab is left closed.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar Permanentemente a Cidade Atual"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT group_concat(NOME) FROM campanha.local WHERE TIPO = 'Cidade'"), "Porto");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitNm")), "");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtMunNm")), "");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master draws a whole town for her world in one press, looks it over, adds a notable
// person of her own, names it and saves it: nothing reaches the server before she does.
TEST_F(NoiteDeJogo, AMestraSorteiaUmaCidadeInteiraERevisaAntesDeSalvar)
{
    Copia &m = *mestre;
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    const std::string cidades = "SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Terras de Valdor'"), "1")
        << "the road chapter's world";
    servidor->sql("UPDATE campanha.campanha SET ID_MUN = " + valdor + " WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnCidades"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCidades")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/EdtCitNm"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitAdd")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCitTp"), QStringLiteral("Cidade Grande")));
    const std::string antes = Guardado(cidades);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnCitSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado(cidades), antes) << "drawn, not saved";

    // What she reviews: the type she chose, a power and an economy, races within the whole,
    // the people in power, the world's name.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbCitTp")), "Cidade Grande");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtCitMun")), "Terras de Valdor");
    const QString poder = m.Le(QStringLiteral("FrmLocais/CmbTpPdr"));
    EXPECT_FALSE(poder.isEmpty());
    EXPECT_FALSE(m.Le(QStringLiteral("FrmLocais/CmbEco")).isEmpty());
    EXPECT_TRUE(m.Le(QStringLiteral("FrmLocais/EdtCitDin")).endsWith(QStringLiteral(" PO")));
    const QList<QStringList> racas = m.Linhas(QStringLiteral("FrmLocais/GridRacas"));
    ASSERT_FALSE(racas.isEmpty());
    double total = 0;
    for (const QStringList &r : racas)
        total += r.value(1).section(QLatin1Char('%'), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_LE(total, 100.0);
    const int pessoas = int(m.Linhas(QStringLiteral("FrmLocais/GridPDM")).size());
    EXPECT_GE(pessoas, 1) << "every power of a large city names someone";

    // A tavern keeper of her own, then a name for the town, and the save.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbCargo"), QStringLiteral("Taverneiro(a)")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbRacPDM"), QStringLiteral("Halfling")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtNmPDM"), QStringLiteral("Pip Rolha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    EXPECT_EQ(m.Linhas(QStringLiteral("FrmLocais/GridPDM")).size(), pessoas + 1);
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtCitNm"), QStringLiteral("Vila do Sorteio"), true));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSalvaCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Cidade Grande salva com sucesso para o mundo Terras de Valdor"),
                           QStringLiteral("OK")));
    // A large town with no shop yet: all eleven kinds, the first to create a tailor.
    ASSERT_TRUE(m.Responde(QStringLiteral("a seguir: Alfaiataria, Armoaria, Empório, Estábulo, Estalagem, Loja de "
                                          "Componentes, Loja de Itens Mágicos, Loja de Alquimicos, Mercearia, Taverna e "
                                          "Casa de Câmbio"),
                           QStringLiteral("Não")));
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Vila do Sorteio'");
    for (const std::string &chave : {std::string("Tipo=Cidade Grande"), "Poder=" + poder.toStdString(),
                                     std::string("Taverneiro(a)|Halfling|Pip Rolha|"), "QTDE=" + std::to_string(pessoas + 1)})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// Her town gets an inn: a new shop from the search page's button starts as a tavern with the
// town's numbers; she makes it an inn of good quality with a keeper, saves it, and then
// deletes it after its question.
TEST_F(NoiteDeJogo, AMestraAbreUmaEstalagemNaCidade)
{
    Copia &m = *mestre;
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    // The party has reached the town.
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // Her village still lacks its grocer: the reminder comes with the town's load, and she leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // The shops search of the town; its page offers a new shop.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    // A tavern in a village: its limit, its range and the village's price.
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbLocTP")), "Taverna");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLimite")), "200,00");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv1")), "1");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv2")), "4");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbPct")), "112%");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Estalagem")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtDiv2")), "1");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNm"), QStringLiteral("Caneca, Cheia")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNmPDM"), QStringLiteral("Bento")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Aldeia Porto"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLocNm")), "Caneca Cheia");
    EXPECT_EQ(Guardado("SELECT TIPO || '|' || NOME || '|' || RESUMO || '|' || (ID_CIT = " + porto +
                       ") FROM campanha.local WHERE TIPO = 'Estalagem'"),
              "Estalagem|Caneca Cheia|Estalagem Boa  Preço 112%|1");
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE TIPO = 'Estalagem'");
    EXPECT_NE(config.find("1=Dono|Anão|Bento|M"), std::string::npos) << config;
    EXPECT_NE(config.find("Qualidade=Boa"), std::string::npos) << config;

    // She closes it down: asked first, and the tab is a new inn again.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Estalagem'"), "0");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/EdtLocNm")), "");
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/CmbLocTP")), "Estalagem");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master hides part of the scene under fog: the fog editor, "Adicionar" and a press on
// the board, the area turned by typing 725 (kept as 5), and the save: she is told how the
// fog works and the server holds the area with its own group and automatic hiding.
TEST_F(NoiteDeJogo, AMestraCobreUmaParteDaCenaComNevoa)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbTit"), QStringLiteral("Névoa de Batalha")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridNevoas"), QStringLiteral("1")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtRot"), QStringLiteral("725"), true));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/EdtRot"), QStringLiteral("5")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    // Closed, the explanation; open, the word that the players got it.
    ASSERT_TRUE(Ciente(m, QStringLiteral("As Névoas foram")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex area("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=0\\|1,00\\|1,00\\|\\d+,\\d\\d\\|\\d+,\\d\\d\\|5\\|0\\|1\\|1\\|0\\|");
    EXPECT_TRUE(std::regex_search(cena, area)) << cena.substr(0, 900);
    EXPECT_EQ(cena.find("[FOpenCena1]"), std::string::npos);

    FechaEditorETabuleiro(m);
}

// The master writes the name of a room on the scene and lays a spell's line to show the
// table: the text's row is on the server under the scene's texts; the template's panel
// names its size by the shape chosen and closes keeping nothing open.
TEST_F(NoiteDeJogo, AMestraEscreveNaCenaEMostraUmaAreaDeMagia)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    // "Textos na Cena", a press on the board, the words, saved.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop12")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PTextos")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PTextos/EdtTexto"), QStringLiteral("Cripta do Goblin")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PTextos/CmbTxtSz"), QStringLiteral("40")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PTextos/BtnTxtSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PTextos")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    EXPECT_NE(cena.find("|40|0|0|0|255|0|Cripta do Goblin|"), std::string::npos) << cena.substr(0, 800);
    EXPECT_TRUE(std::regex_search(cena, std::regex("\\[Textos\\w+\\][^\\[]*QTD=1"))) << cena.substr(0, 800);

    // The spells' areas: a line measures its length, a circle its radius.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop22")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PAreas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/ImgLin")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/PAreas/LbTam")), "Tamanho em metros");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/ImgCir")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/PAreas/LbTam")), "Tamanho Raio em Mt");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaAplica")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaOculta")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PAreas")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master follows the dice from the board: "Logs das Rolagens" docks the campaign's
// log at the board's top right, showing what the server holds; she widens the panel,
// switches to the font strip and a larger size, reloads, and hides it again. "Sinalizar à
// Todos" is refused while the scene is closed to the players.
TEST_F(NoiteDeJogo, AMestraAcompanhaAsRolagensPeloTabuleiro)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));

    // The log as the server holds it: a plain line of it reads the same in the panel.
    if (m.Descreve(QStringLiteral("FrmVTT/PLog")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PLog")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PCtrl")));
    const QString guardado = QString::fromStdString(Guardado("SELECT substr(ifnull(TURNOS, ''), 1, 10000)" + onde));
    QString linha;
    for (const QString &l : guardado.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!l.contains(QLatin1Char('<')) && l.trimmed().size() > 10) {
            linha = l.trimmed();
            break;
        }
    ASSERT_FALSE(linha.isEmpty()) << guardado.left(300).toStdString();
    EXPECT_TRUE(m.Le(QStringLiteral("FrmVTT/MemLog")).contains(linha)) << linha.toStdString();
    const QJsonArray antes = m.Descreve(QStringLiteral("FrmVTT/PLog")).value("geometria").toArray();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogQ")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PlogSet")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogPnLf")));
    const QJsonArray depois = m.Descreve(QStringLiteral("FrmVTT/PLog")).value("geometria").toArray();
    EXPECT_EQ(depois.at(2).toInt(), antes.at(2).toInt() + 40);
    // Grown to the left: the right edge stays where it was.
    EXPECT_EQ(depois.at(0).toInt() + depois.at(2).toInt(), antes.at(0).toInt() + antes.at(2).toInt());
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogF")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PLogFnt")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PlogSet")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/CmbLogFntSz"), QStringLiteral("18")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnLogRef")));
    EXPECT_TRUE(m.Le(QStringLiteral("FrmVTT/MemLog")).contains(linha));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop09")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PLog")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PLogFnt")));

    // The scene was sent out before: signalling waits for it.
    ASSERT_EQ(Guardado("SELECT ifnull(VTT, '')" + onde).find("Open=True"), std::string::npos);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop08")));
    EXPECT_TRUE(Ciente(m, QStringLiteral("Apenas para o Cenário Ativo")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master opens her world's map from the places form: it opens in stages behind its wait
// panel; from the settings she gives the map its size and divisions and saves them into the
// world; then she looks for her town typed without its capital, and the map goes to 100 %
// and points at it.
TEST_F(NoiteDeJogo, AMestraConfiguraOMapaDoMundoEProcuraSuaCidade)
{
    Copia &m = *mestre;
    const std::string valdor = "FROM campanha.local WHERE NOME = 'Terras de Valdor'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) " + valdor), "1") << "the road chapter's world";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto'"), "1") << "the city chapter's town";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/CmbZoom")), "50");

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/pConfig"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/EdtLong")), "360");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtHeigth"), QStringLiteral("900"), true));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtWidth"), QStringLiteral("1800"), true));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtPara"), QStringLiteral("40")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/LbSalvo"), QStringLiteral("Configurações salvas."),
                         kInstante));
    const std::string config = Guardado("SELECT CONFIG " + valdor);
    for (const char *chave : {"Heigth=900", "Width=1800", "Paralelos=40", "Longitudes=360", "Latitudes=180",
                              "-=---------------------", "Tipo=Mundo"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnFecha")));

    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtLoc"), QStringLiteral("porto"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/CmbZoom"), QStringLiteral("100"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/GridBusca")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The inn stocks itself: in her town she starts a good inn, lets the stock be drawn, which
// brings the lodging of its quality, names it and saves it; then she closes it down again.
TEST_F(NoiteDeJogo, AMestraSorteiaOEstoqueDaEstalagem)
{
    Copia &m = *mestre;
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Estalagem")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnSorITM")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNm"), QStringLiteral("Pouso Sorteado")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtLocNmPDM"), QStringLiteral("Bento")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddPDM")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Aldeia Porto"), QStringLiteral("OK")));
    // A village needs a grocer: the master is reminded, and leaves it for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    // A village: the good lodging alone, at the village's price.
    const std::string config = Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Pouso Sorteado'");
    EXPECT_NE(config.find("1=Acomodação em Alojamento Boa|9999|1007|2,24|2,00|Serviço||"), std::string::npos)
        << config;
    EXPECT_EQ(config.find("2="), std::string::npos) << "one row only: " << config;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Pouso Sorteado'"), "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master measures a road on her world's map: the ruler asks her to draw the way, she
// strokes half the map's width across the picture and the map tells the distance by the
// world's scale (40 km a division over 360) and the travel times; the tools come back and
// nothing of the world is written.
TEST_F(NoiteDeJogo, AMestraMedeUmCaminhoNoMapaDoMundo)
{
    Copia &m = *mestre;
    const std::string valdor = "FROM campanha.local WHERE NOME = 'Terras de Valdor'";
    ASSERT_NE(Guardado("SELECT CONFIG " + valdor).find("Paralelos=40"), std::string::npos) << "the map chapter's scale";
    const std::string antes = Guardado("SELECT CONFIG " + valdor);
    const std::string lugares = Guardado("SELECT COUNT(*) FROM campanha.local");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The party's village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmMapa/CmbZoom")), "50");

    // At 50 % the 1800-pixel map is 900 wide from the window's left edge.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnDist")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Risque o caminho no mapa"), QStringLiteral("OK")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/RndPesquisa")));
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmMapa/Vista"), {{500, 300}, {650, 300}, {800, 300}, {950, 300}}));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMapa/WBLocais"),
                         QStringLiteral("Distância estimada: 7200,00 Km"), kInstante))
        << m.Le(QStringLiteral("FrmMapa/WBLocais")).toStdString();
    const QString pagina = m.Le(QStringLiteral("FrmMapa/WBLocais"));
    EXPECT_TRUE(pagina.contains(QStringLiteral("A Pé (6m/Rod) (3,6 km/h): 2000,00 h 250,00 dias"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Navio (a vela) (3 km/h): 2400,00 h 100,00 dias")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Marcha Forçada:")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/RndPesquisa"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/BtnClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    EXPECT_EQ(Guardado("SELECT CONFIG " + valdor), antes) << "measuring writes nothing";
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local"), lugares);
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The party moves on to the large town she drew; there she has a whole tavern made with one
// button: keepers of the town's races, a name and a stock, the good lodging and meal of its
// quality with the ready meals and drinks of the rules catalogue. She saves it, and the
// server holds the keepers and that stock; then she closes it down and the party goes back.
TEST_F(NoiteDeJogo, AMestraGeraUmaTavernaInteiraNaCidadeSorteada)
{
    Copia &m = *mestre;
    const auto naCidade = [](const std::string &nome) {
        servidor->sql("UPDATE campanha.campanha SET ID_CIT = (SELECT ID FROM campanha.local WHERE NOME = '" + nome +
                      "' AND TIPO = 'Cidade') WHERE NOME = 'A Cripta do Goblin'");
    };
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Vila do Sorteio' AND TIPO = 'Cidade'"), "1")
        << "the drawn city's chapter's town";
    naCidade("Vila do Sorteio");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // The large town has no shop yet: reminded of all it lacks at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Alfaiataria"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnAddMCC")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/CmbLocTP"), {}, kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/CmbLocTP"), QStringLiteral("Taverna com Estalagem")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/RbBom")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSort")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridItens"),
                         QStringLiteral("Acomodação em Alojamento Boa"), kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridItens"),
                         QStringLiteral("Refeição Boa"), kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmLocais/GridLocPDM"),
                         QStringLiteral("Taverneiro(a)"), kInstante));
    const QString nome = m.Le(QStringLiteral("FrmLocais/EdtLocNm"));
    ASSERT_FALSE(nome.isEmpty()) << "a drawn name";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocSalvar")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Local Salvo com Sucesso para a Cidade Grande Vila do Sorteio"), QStringLiteral("OK")));
    // A large town still lacks most of its shops: the master is reminded, and leaves them for later.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Alfaiataria"), QStringLiteral("Não")));

    const std::string onde = " FROM campanha.local WHERE TIPO = 'Taverna com Estalagem'";
    EXPECT_EQ(Guardado("SELECT NOME" + onde), nome.toStdString());
    const std::string config = Guardado("SELECT CONFIG" + onde);
    // The keepers: the town's races, never an empty one.
    EXPECT_NE(config.find("=Taverneiro(a)|"), std::string::npos) << config;
    EXPECT_EQ(config.find("=Atendente||"), std::string::npos) << config;
    EXPECT_NE(config.find("|1007|"), std::string::npos) << "the good lodging: " << config;
    EXPECT_NE(config.find("|2946|"), std::string::npos) << "the good meal: " << config;
    // At least one ready meal and one drink of the catalogue (bread, cheese, meat or a feast;
    // ale or wine).
    EXPECT_TRUE(std::regex_search(config, std::regex("\\|(248|249|250|252)\\|"))) << config;
    EXPECT_TRUE(std::regex_search(config, std::regex("\\|(246|247|253|254)\\|"))) << config;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocDel")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Confirma Deletar este Comércio?"), QStringLiteral("Sim")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT COUNT(*)" + onde), "0");
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
    naCidade("Porto");
}

// The master says where the party is from her world's map: she presses her town's pin, reads
// its card and makes it the campaign's current city, which also puts the party's marker on it;
// then, in edit mode, she marks the party a little south of the town and says it is on the road.
TEST_F(NoiteDeJogo, AMestraDefineACidadeAtualEAPosicaoDoGrupoNoMapa)
{
    Copia &m = *mestre;
    const std::string valdor = "(SELECT ID FROM campanha.local WHERE NOME = 'Terras de Valdor')";
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    const std::string cripta = "FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    ASSERT_NE(Guardado("SELECT CONFIG FROM campanha.local WHERE NOME = 'Terras de Valdor'").find("Width=1800"),
              std::string::npos)
        << "the map chapter's size";
    // The town sits in the middle of the world, where the search centres the map on it.
    servidor->sql("UPDATE campanha.local SET LONGITUDE = 180, LATITUDE = 90 WHERE ID = " + porto);
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = NULL WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnMapa"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnMapa")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/CmbZoom"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMapa/EdtLoc"), QStringLiteral("porto"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMapa/CmbZoom"), QStringLiteral("100"), kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/PAguarde")));

    // A press on the town's pin, just above its foot, opens its card (in edit mode her own town's pin would be
    // dragged instead).
    ASSERT_TRUE(m.ClicaEm(QStringLiteral("FrmMapa/Vista"), QPoint(0, -15)));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMapa/WBLocais"), QStringLiteral("Porto"), kInstante));
    EXPECT_EQ(Guardado("SELECT CAST(ROUND(LONGITUDE) AS INTEGER) FROM campanha.local WHERE ID = " + porto), "180")
        << "a press is no drag";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnDefCit")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Cidade definida com Atual!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), Guardado("SELECT " + porto));
    EXPECT_EQ(Guardado("SELECT ID_MUN " + cripta), Guardado("SELECT " + valdor));
    std::string mestreDoc = Guardado("SELECT MESTRE " + cripta);
    for (const std::string &k : {"ID_MUN=" + Guardado("SELECT " + valdor), std::string("LONGITUDE=180"),
                                 std::string("<CIT>Porto</CIT><NEW>S</NEW>")})
        EXPECT_NE(mestreDoc.find(k), std::string::npos) << k << "\n" << mestreDoc;

    // Edit mode from her settings: the bar shows its tools.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/ChkEdicao"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/ChkEdicao")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnFecha")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMapa/BtnGrupo"), {}, kInstante));

    // The party a little south of the town, on the road.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMapa/BtnGrupo")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMapa/RndPesquisa"), {}, kInstante));
    ASSERT_TRUE(m.ClicaEm(QStringLiteral("FrmMapa/Vista"), QPoint(0, 40)));
    ASSERT_TRUE(m.Responde(QStringLiteral("Deseja definir que o Grupo esta em viagem"), QStringLiteral("Estrada")));
    ASSERT_TRUE(m.Responde(QStringLiteral("Definido com Personagens Viajando em estradas!"), QStringLiteral("OK")));
    EXPECT_EQ(Guardado("SELECT ID_CIT " + cripta), "16");
    mestreDoc = Guardado("SELECT MESTRE " + cripta);
    const std::size_t lat = mestreDoc.find("LATITUDE=");
    ASSERT_NE(lat, std::string::npos) << mestreDoc;
    const double latitude = QString::fromStdString(mestreDoc.substr(lat + 9, 6)).section(QLatin1Char('\n'), 0, 0)
                                .replace(QLatin1Char(','), QLatin1Char('.'))
                                .toDouble();
    EXPECT_GT(latitude, 95) << mestreDoc;
    EXPECT_LT(latitude, 100) << mestreDoc;
    EXPECT_NE(mestreDoc.find("<CIT>Porto</CIT>"), std::string::npos) << "the road keeps the record: " << mestreDoc;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmMapa")));
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
}

// The master shares the night's map with the community: saving the second slot, the board
// offers the library; she names the scene and picks its kind. Saving the slot again keeps
// her entry in step. She finds it in the library by name, sees herself as its sharer, and
// loads it into the slot, which takes the entry's settings.
TEST_F(NoiteDeJogo, AMestraCompartilhaACenaEAUsaDaBiblioteca)
{
    Copia &m = *mestre;
    LojaMapaNoite loja;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/LayCenas")));
    // The second slot is still empty: the board says so as it loads it.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RBMap2")));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }));
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Defina um link"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("Defina um link")));
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtImg"), loja.url(), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/EdtWidth"), QStringLiteral("1400"), kInstante))
        << m.Le(QStringLiteral("FrmVTT/EdtWidth")).toStdString();
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("70")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));

    // The offer, named after the picture's file.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PCompartilha"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/EdtCompNm")), "mapa");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtCompNm"), QStringLiteral("mapa da noite, 2")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/EdtCompNm")), "mapa da noite 2");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/MemCompDesc"), QStringLiteral("Um pátio de pedra na floresta")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmVTT/LbTamDesc")), "Descrição do Cenário (29/250)");
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/CmbCompTp"), QStringLiteral("Florestas")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCompartilha")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cenário Compartilhado com Sucesso")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PCompartilha"), {}, kInstante));
    const std::string entrada = " FROM comum.cenas WHERE NOME = 'Mapa da Noite 00'";
    EXPECT_EQ(Guardado("SELECT ID_USU || '|' || TIPO || '|' || WDT || '|' || HGT || '|' || GRD || '|' || DESCRICAO || '|' || LINK" +
                       entrada),
              IdDe(kMestre) + "|Florestas|1400|700|70|Um pátio de pedra na floresta|" + loja.url().toStdString());
    EXPECT_NE(Guardado("SELECT INI" + entrada).find("Grade=70"), std::string::npos);

    // Saved again with a finer grid: her entry's scene follows, and no new offer comes.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/EdtGrade"), QStringLiteral("35")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnSalva")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT INI" + entrada).find("Grade=35") != std::string::npos; }));
    EXPECT_FALSE(m.Descreve(QStringLiteral("FrmVTT/PCompartilha")).value("visivel").toBool());

    // The library: her entry by its name, her name as its sharer, and hers to edit.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnBusca")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCenas"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCenas/EdtBusca"), QStringLiteral("noite"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmCenas/GrdBsc"), QStringLiteral("Mapa da Noite 00")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmCenas/GrdBsc"), QStringLiteral("Mapa da Noite 00")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmCenas/EdtBscNm"), QStringLiteral("Mapa da Noite 00")));
    EXPECT_EQ(m.Le(QStringLiteral("FrmCenas/LbBscUSU")), kMestre.nome);
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCenas/BtnEdit")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCenas/BtnBscOK")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Cena2 salvo com Sucesso!")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmCenas"), {}, kInstante));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << m.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    // The slot holds the entry's scene: the columns' grid, then its document's finer one.
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const auto secao = cena.find("[Cena2]");
    ASSERT_NE(secao, std::string::npos) << cena.substr(0, 600);
    const std::string slot = cena.substr(secao, cena.find("\n[", secao + 1) - secao);
    EXPECT_NE(slot.find("Grade=35"), std::string::npos) << slot << "\nINI:\n" << Guardado("SELECT INI" + entrada);
    EXPECT_NE(Guardado("SELECT INI" + entrada).find("Grade=35"), std::string::npos) << "the load rewrote the entry";
    EXPECT_NE(slot.find("link=" + loja.url().toStdString()), std::string::npos) << slot;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    // Back to the party's scene in the first slot, for the chapters after.
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/RbMap1")));
    EXPECT_TRUE(AteQue(m, [&] { return !m.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("Cena=Cena1") != std::string::npos; }))
        << "the first slot is the scene again";
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master hides a trap in the scene: "Eventos" opens the events editor, a press on the
// board adds the area, she makes it a trap with its search and disarm DCs, its damage and
// its save, switched off after the first player, and saves; the server holds the row with
// its name and kind data, and the editor shows the chosen row's boxes again.
TEST_F(NoiteDeJogo, AMestraEscondeUmaArmadilhaNaCena)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop03")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbTit"), QStringLiteral("Eventos")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/VistaVTT")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Ativo")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEvenTp"), QStringLiteral("Armadilha")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP/LayDano")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbCD1"), QStringLiteral("CD Procurar:")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD01"), QStringLiteral("15")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD02"), QStringLiteral("20")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtDnQ"), QStringLiteral("2")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbTst"), QStringLiteral("REF")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtCD"), QStringLiteral("14")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEFT"), QStringLiteral("Reduz")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CbmEvenDes"), QStringLiteral("O Primeiro Jogador")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    // Closed, the word that they were saved; open, that the players got them.
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    EXPECT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Armadilha (1)")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex armadilha("\\[EvenCena1\\]\\r?\\nQTD=1\\r?\\n0=Ativo\\|Armadilha \\(1\\) \\|1,00\\|1,00\\|\\d+,\\d\\d\\|"
                               "\\d+,\\d\\d\\|1\\|1\\|1\\|\\|0\\|Nenhum\\|1\\|0\\|15;20;2;D6;0;REF;14;Reduz;\\|\\|0\\|1\\|");
    EXPECT_TRUE(std::regex_search(cena, armadilha)) << cena.substr(0, 1200);
    // A rehearsal: she takes the trap away again, and the scene is stored without it.
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/GridEventos"), QStringLiteral("Armadilha (1)")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnDel")));
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("ventos foram"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado("SELECT ifnull(VTT, '')" + onde).find("15;20;2;D6;0;REF;14;Reduz;") == std::string::npos; }))
        << "the trap stays stored";

    FechaEditorETabuleiro(m);
}

// The town's shops as the master and the players see them: the master finds the inn by a
// word of its stock, hides it from the players with the switch (the server keeps the list
// in numeric order and the hidden shop's row), reads its page and comes back to the search.
TEST_F(NoiteDeJogo, AMestraEscondeUmaLojaDosJogadores)
{
    Copia &m = *mestre;
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = 'A Cripta do Goblin'");
    // An inn the master set up before the session, with a rope in stock.
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  porto + ", 'Estalagem', 'Pouso do Rio', 0, '[Geral]\nTipo=Estalagem\n[Itens]\nQTDE=1\n"
                  "1=Corda de Seda|2|1|10,00|10,00|Equipamento||\n' FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'");
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            ASSERT_TRUE(m.Fecha(janela));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnLocais"), {}, 1000))
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnLocais"), {}, kInstante));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    // An inn is there, but the village still lacks its grocer: reminded at its load.
    ASSERT_TRUE(m.Responde(QStringLiteral("crie pelo menos um dos comércios a seguir: Mercearia"), QStringLiteral("Não")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnLocais")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/ChkVerCom"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Comércio");
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmLocais/EdtContendo"), QStringLiteral("Seda"), true));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Pouso do Rio"),
                         kInstante));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Pouso do Rio")));
    ASSERT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmLocais/MemDesc"), QStringLiteral("Resumo:"),
                         kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/ChkVerCom")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbProibe"),
                         QStringLiteral("Oculto dos jogadores."), 5000));
    const std::string id = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Pouso do Rio'");
    EXPECT_NE(Guardado("SELECT CONFIGS FROM campanha.campanha WHERE NOME = 'A Cripta do Goblin'").find("Proibidos=" + id),
              std::string::npos);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_LOC = " + id), "1");
    // Its page, and back to the search.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnWeb")));
    ASSERT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbNmWeb"),
                         QStringLiteral("Estalagem: Pouso do Rio"), kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmLocais/BtnWebRetun")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/GridLoc"), {}, kInstante));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Erros().toStdString();
    ASSERT_TRUE(m.Fecha(QStringLiteral("FrmLocais")));
    // The inn leaves the town again for the chapters after.
    servidor->sql("DELETE FROM campanha.comercios_ocultos WHERE ID_LOC = " + id);
    servidor->sql("DELETE FROM campanha.local WHERE ID = " + id);
}

// The master moves a light she has just placed: "Novo Ponto de Luz" and a click on the map
// put it under the pointer; she drags its marker two squares right and two down and the
// lights panel's row follows it; "Salvar" stores the light at its new square.
TEST_F(NoiteDeJogo, AMestraArrastaUmPontoDeLuzPeloTabuleiro)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    // A square on the screen is the scene's grid at 100 %.
    ASSERT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    std::smatch g;
    const std::string antes = Guardado("SELECT ifnull(VTT, '')" + onde);
    ASSERT_TRUE(std::regex_search(antes, g, std::regex("\\[Cena1\\][^\\[]*?\\nGrade=(\\d+)"))) << antes.substr(0, 600);
    const int grade = std::stoi(g[1]);
    ASSERT_GT(grade, 0);

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop14")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    const auto linhas = [&] { return m.Linhas(QStringLiteral("FrmVTT/Pluz/GridLuzes")); };
    const qsizetype n = linhas().size();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    // A click away from the middle, where the other chapters left their pieces.
    const QPoint aqui(-210, -140);
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui, 1));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
    ASSERT_TRUE(AteQue(m, [&] { return linhas().size() == n + 1; })) << linhas().size();
    const QStringList nova = linhas().value(int(n));
    const QString chave = nova.value(0);
    const int x = nova.value(6).toInt(), y = nova.value(7).toInt();
    ASSERT_TRUE(chave.startsWith(QStringLiteral("LUZ_"))) << nova.join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui + QPoint(2 * grade, 2 * grade), 10));
    EXPECT_TRUE(AteQue(m, [&] {
        const QStringList l = linhas().value(int(n));
        return l.value(6).toInt() == x + 2 && l.value(7).toInt() == y + 2;
    })) << linhas().value(int(n)).join(QLatin1Char('|')).toStdString() << " from " << x << "," << y;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzSalv")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::string k = chave.toStdString();
    const std::regex luz("<" + k + ">\\d+\\|\\d*\\|" + std::to_string(x + 2) + "\\|" + std::to_string(y + 2) + "\\|</" + k + ">");
    EXPECT_TRUE(std::regex_search(cena, luz)) << k << " at " << x + 2 << "," << y + 2 << "\n" << cena;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// The master moves the fog she laid over the crypt: with the fog editor open she drags the
// area two squares right and one down; the area follows the pointer and "Salvar" stores it
// where she left it.
TEST_F(NoiteDeJogo, AMestraArrastaANevoaEAGuardaOndeDeixou)
{
    Copia &m = *mestre;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    std::smatch g;
    const std::string antes = Guardado("SELECT ifnull(VTT, '')" + onde);
    ASSERT_TRUE(std::regex_search(antes, g, std::regex("\\[Cena1\\][^\\[]*?\\nGrade=(\\d+)"))) << antes.substr(0, 600);
    const int grade = std::stoi(g[1]);

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    const auto numero = [](const QString &t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    ASSERT_TRUE(AteQue(m, [&] { return !m.Linhas(QStringLiteral("FrmVTT/PENP/GridNevoas")).isEmpty(); }));
    const QStringList linha = m.Linhas(QStringLiteral("FrmVTT/PENP/GridNevoas")).value(0);
    const QPointF inicio(numero(linha.value(3)), numero(linha.value(4)));
    // Where the area is drawn, from the view's middle.
    const auto meio = [&] {
        const QJsonObject v = m.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
        const QJsonArray p = v.value("lugares").toObject().value(QStringLiteral("Nev0")).toArray();
        const QJsonArray geo = v.value("geometria").toArray();
        return QPoint(p.at(0).toInt() - (geo.at(2).toInt() - 1) / 2, p.at(1).toInt() - (geo.at(3).toInt() - 1) / 2);
    };
    const QPoint de = meio(), ate = de + QPoint(2 * grade, grade);
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), de, ate, 10));
    EXPECT_TRUE(AteQue(m, [&] { return (meio() - ate).manhattanLength() <= 12; }))
        << meio().x() << "," << meio().y() << " for " << ate.x() << "," << ate.y();

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("As Névoas foram")));
    const std::string cena = Guardado("SELECT ifnull(VTT, '')" + onde);
    const std::regex guardada("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=[^|]*\\|[^|]*\\|[^|]*\\|([\\d,]+)\\|([\\d,]+)\\|");
    std::smatch f;
    ASSERT_TRUE(std::regex_search(cena, f, guardada)) << cena.substr(0, 900);
    const QPointF fim(numero(QString::fromStdString(f[1])), numero(QString::fromStdString(f[2])));
    EXPECT_NEAR(fim.x(), inicio.x() + 2, 0.1) << f[0];
    EXPECT_NEAR(fim.y(), inicio.y() + 1, 0.1) << f[0];
    FechaEditorETabuleiro(m);
}

// The campaign trades only in its cities' shops now. From Kael's items the player goes to
// buy in the town: he opens the harbour's emporium, buys one covered lantern and reads that
// it was added; the ledger holds it at the stored price and the shop's percentage, and the
// shop one lantern fewer. Then he sells his flint: the shop search lists the shops that buy
// equipment, he picks the emporium and the sale is done at the campaign's percentage, the
// flint joining the stock. Afterwards the rule and the shop go back to what they were.
TEST_F(NoiteDeJogo, UmJogadorCompraEVendeNaLojaDaCidade)
{
    Copia &j = *jogador;
    const std::string cripta = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string porto = "(SELECT ID FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade')";
    const std::string kael = "(SELECT ID FROM campanha.personagem WHERE NOME = 'Kael')";
    ASSERT_EQ(Guardado("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Porto' AND TIPO = 'Cidade'"), "1")
        << "the city chapter's town";
    ASSERT_NE(Guardado("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Pederneira' AND ORIGEM = 'C' AND ID_PER = " + kael),
              "0")
        << "the flint of Kael's kit";
    const auto dinheiro = [&] {
        return Guardado("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                        " FROM campanha.itens WHERE ID_PER = " + kael);
    };
    const auto mostra = [&] {
        return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbPO"),
                        QString::fromStdString(dinheiro()).replace(QLatin1Char('.'), QLatin1Char(',')), kInstante);
    };
    // A key of the settings' [Config] set to a value, or taken out for none.
    const auto regra = [](std::string doc, const std::string &chave, const std::string &valor) {
        const std::string fim = doc.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        doc = std::regex_replace(doc, std::regex("(^|\\n)" + chave + "=[^\\r\\n]*(\\r?\\n|$)"), "$1");
        if (valor.empty())
            return doc;
        const std::size_t secao = doc.find("[Config]");
        if (secao == std::string::npos)
            return "[Config]" + fim + chave + "=" + valor + fim + doc;
        const std::size_t linha = doc.find('\n', secao);
        doc.insert(linha == std::string::npos ? doc.size() : linha + 1, chave + "=" + valor + fim);
        return doc;
    };
    const auto valorDe = [](const std::string &doc, const std::string &chave) {
        std::smatch m;
        return std::regex_search(doc, m, std::regex("(^|\\n)" + chave + "=([^\\r\\n]*)")) ? m[2].str() : std::string();
    };
    const auto grava = [&](const std::string &doc) {
        servidor->sql("UPDATE campanha.campanha SET CONFIGS = '" +
                      std::regex_replace(doc, std::regex("'"), "''") + "' WHERE NOME = '" + kCampanha.toStdString() + "'");
    };
    const std::string antes = Guardado("SELECT CONFIGS" + cripta);
    const std::string compraAntes = valorDe(antes, "Compra"), percentualAntes = valorDe(antes, "PercentualVenda");
    grava(regra(regra(antes, "Compra", "Loja"), "PercentualVenda", "50"));
    servidor->sql("UPDATE campanha.campanha SET ID_CIT = " + porto + " WHERE NOME = '" + kCampanha.toStdString() + "'");
    // An emporium the master set up in the harbour, at 120 %, with three lanterns.
    servidor->sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) SELECT ID, ID_USU, " +
                  porto + ", 'Empório', 'Empório do Cais', 0, '[Geral]\nTipo=Empório\nNome=Empório do Cais\n[Itens]\n"
                  "Preço=120%\nQTDE=1\n1=Lanterna Coberta|3|167|8.40|7.00|Equipamento||\n'" + cripta);
    const std::string loja = Guardado("SELECT ID FROM campanha.local WHERE NOME = 'Empório do Cais'");
    const std::string estoque = "SELECT CONFIG FROM campanha.local WHERE ID = " + loja;
    // Whatever happens below, the next chapters find the campaign's rule and the town as they were.
    struct Desfaz {
        std::function<void()> f;
        ~Desfaz() { f(); }
    } desfaz{[&] {
        grava(regra(regra(Guardado("SELECT CONFIGS" + cripta), "Compra", compraAntes), "PercentualVenda",
                    percentualAntes));
        servidor->sql("DELETE FROM campanha.local WHERE ID = " + loja);
    }};

    // From the hub, to Kael's items: opening him reads the campaign's rules again.
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Kael")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), QStringLiteral("Kael"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmCamPer/BtnTITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmItens/BtnAddITM"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    const double inicio = std::stod(dinheiro());
    ASSERT_GE(inicio, 8.40) << "Kael cannot pay for a lantern";

    // Buying opens the town's shops.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmItens/BtnAddITM")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais"),
                         kInstante));
    EXPECT_EQ(j.Le(QStringLiteral("FrmLocais/LbLoc")), "Localizar: Comércio");
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridItens"), QStringLiteral("Lanterna Coberta"),
                         kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridItens"), QStringLiteral("Lanterna Coberta")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmLocais/EdtQTD"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnComprar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("Item Adicionado Com Sucesso")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.0f|%.2f|%.0f|', QTDE, ATUAL, VALOR, PERCENTUAL) || ORIGEM || SOMA || '|' ||"
                       " ID_ITEM FROM campanha.itens WHERE ITEM = 'Lanterna Coberta' AND ID_PER = " + kael),
              "1|1|8.40|120|CS|167");
    EXPECT_NE(Guardado(estoque).find("1=Lanterna Coberta|2|167|"), std::string::npos) << Guardado(estoque);
    EXPECT_NEAR(std::stod(dinheiro()), inicio - 8.40, 0.001);
    // The shop shows the stock it has left, and the items form the lantern and the money.
    EXPECT_TRUE(AteQue(j, [&] {
        for (const QStringList &l : j.Linhas(QStringLiteral("FrmLocais/GridItens")))
            if (l.value(0) == QLatin1String("Lanterna Coberta"))
                return l.value(1) == QLatin1String("2");
        return false;
    }));
    ASSERT_TRUE(j.Fecha(QStringLiteral("FrmLocais")));
    EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmItens/GridITM"), QStringLiteral("Lanterna Coberta"),
                         kInstante));
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();

    // Selling the flint: the shops that buy equipment, and the emporium among them.
    const std::string idPederneira =
        Guardado("SELECT MIN(ID) FROM campanha.itens WHERE ITEM = 'Pederneira' AND ORIGEM = 'C' AND ID_PER = " + kael);
    const double antesDaVenda = std::stod(dinheiro());
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/GridITM"), QStringLiteral("Pederneira")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmItens/LbNmItm"), QStringLiteral("Pederneira"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmItens/CmbITMTp"), QStringLiteral("V - Vender")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmLocais/LbLoc"), QStringLiteral("Local de Venda"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmLocais/GridLoc"), QStringLiteral("Empório do Cais")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmLocais/BtnEscolher")));
    // The sale is done and the shop's window goes; the items form shows the percentage paid.
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmLocais"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_EQ(j.Le(QStringLiteral("FrmItens/CmbPct")), "50");
    EXPECT_EQ(Guardado("SELECT printf('%.0f', ATUAL) || ORIGEM FROM campanha.itens WHERE ID = " + idPederneira), "0V");
    EXPECT_EQ(Guardado("SELECT printf('%.0f|%.2f|', QTDE, VALOR) || ORIGEM || SOMA FROM campanha.itens WHERE ID_VENDIDO = " +
                       idPederneira),
              "1|0.50|VE");
    EXPECT_NEAR(std::stod(dinheiro()), antesDaVenda + 0.50, 0.001);
    EXPECT_TRUE(mostra()) << j.Le(QStringLiteral("FrmItens/LbPO")).toStdString();
    // The flint joins the stock at the shop's price, the lanterns stay as they were.
    const std::string depois = Guardado(estoque);
    EXPECT_NE(depois.find("2=Pederneira|1|158|1.20|1.00|Equipamento||"), std::string::npos) << depois;
    EXPECT_NE(depois.find("QTDE=2"), std::string::npos) << depois;
    EXPECT_NE(depois.find("1=Lanterna Coberta|2|167|"), std::string::npos) << depois;

    // Back to the hub, where the next chapter starts.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}
