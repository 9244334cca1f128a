// An evening of play, as a master and a player live it: two copies of the program, each in
// its own process through the program's own start-up, and one real tavro-server. Every
// step clicks and types through the forms' widgets and checks what the screen shows and
// what the server stored. The chapters run in order on the same server and copies; one
// that stops short stops the chapters after it.

#include "ArtefatoFaltando.h"
#include "Copia.h"
#include "ServerHarness.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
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
        for (const std::string &papel : Papeis())
            if (parou.count(papel))
                FAIL() << "the " << papel << "'s story stopped in " << parou[papel]
                       << ": this chapter needs what it should have left";
    }
    // Whose story a chapter carries on: its copies' screens are where the next chapter starts.
    static std::vector<std::string> Papeis()
    {
        const std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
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
    // A level-1 dwarf cleric with scores.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV")));
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNEP")), "1");
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtAjuste")).trimmed().toInt(), 0);
    for (const char *a : {"For", "Des", "Con", "Int", "Sab", "Car"})
        EXPECT_GE(j.Le(QStringLiteral("FrmNiveis/Edt%1Niv").arg(QLatin1String(a))).toInt(), 3) << a;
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
    servidor->restart();
    // Both copies go on with their sessions against the restarted server: the master saves
    // her campaign, the player closes Ayla and finds her on his list.
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtDesc"), QStringLiteral("Depois do reinício")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("desabilitado"), QStringLiteral("FrmCampanha/BtnSalvar")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000));
    // The same campaign, changed: not a second one.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.campanha"), "1");
    EXPECT_EQ(Guardado("SELECT group_concat(RESUMO, '|') FROM campanha.campanha"), "Depois do reinício");
    // A poll that fell in the restart may have said so; the player answers and goes on.
    if (j.Mensagem().value("texto").toString().contains(QStringLiteral("Falha ao Conectar"))) {
        ASSERT_TRUE(Ciente(j, QStringLiteral("Falha ao Conectar")));
    }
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
    // Back to the campaign's settings.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/BtnClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER")));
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
    // Height and weight say their units.
    const QString altura = j.Le(QStringLiteral("FrmPersona/EdtAltura")), peso = j.Le(QStringLiteral("FrmPersona/EdtPeso"));
    EXPECT_TRUE(altura.contains(QStringLiteral("m"))) << altura.toStdString();
    EXPECT_TRUE(peso.contains(QStringLiteral("kg"))) << peso.toStdString();
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Leal")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}));

    // Advancement: the scores, then a fighter's first level.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtFor1")));
    const QStringList atributos{"For", "Des", "Con", "Int", "Sab", "Car"};
    const QStringList valores{"16", "14", "14", "10", "12", "8"};
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/Edt") + atributos[i] + QLatin1Char('1'), valores[i]));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtCLasses"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSetCla")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridCLA"), QStringLiteral("Guerreiro")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
    // The window lives on after the level page's save: its pages still open.
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtNV"), QStringLiteral("1")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("*/BtnTPER")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTPER")));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/EdtIdade")));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtForNiv")));
    // The scores are the ones typed: no age penalty slipped in.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/Edt%1Niv").arg(atributos[i])), valores[i]) << atributos[i].toStdString();
}

TEST_F(NoiteDeJogo, AylaSobeAoQuintoNivel)
{
    Copia &j = *jogador;
    for (int nivel = 2; nivel <= 5; ++nivel) {
        SCOPED_TRACE(nivel);
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QString::number(nivel)));
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtCLasses"), QStringLiteral("Guerreiro")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSetCla")));
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtNV"), QString::number(nivel)));
    }
    // A human fighter with Int 10: (2 + 1) x 4 at first level and 3 a level after.
    EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmNiveis/LbTotPer"), QStringLiteral("/24")));
    // The hub's card follows the level.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    EXPECT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    const auto linhas = j.Linhas(QStringLiteral("FrmInter/lbGrid"));
    bool quinto = false;
    for (const QStringList &l : linhas)
        quinto = quinto || (l.value(0).startsWith(QStringLiteral("Ayla")) && l.value(0).contains(QStringLiteral("Guerreiro 5")));
    EXPECT_TRUE(quinto) << "the card still shows an older level";
}
}
