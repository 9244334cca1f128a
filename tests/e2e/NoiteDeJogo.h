// An evening of play, as a master and a player live it: two copies of the program, each in
// its own process through the program's own start-up, and one real tavro-server. Every
// step clicks and types through the forms' widgets and checks what the screen shows and
// what the server stored. The chapters run in order on the same server and copies; one
// that stops short stops the chapters after it.
//
// The chapters live in Noite<N><Part>Test.cpp and run in the order of their file names (the
// build takes the folder's sources sorted): a chapter added to the story goes in the file of
// its part of the evening, or in a new file whose name sorts after the others. Helpers a
// single file needs stay in that file, in a namespace of its own (the files share one unity
// batch); helpers several chapters use live here.

#pragma once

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

namespace noite {


using e2e::Copia;

struct TPessoa {
    QString nome, email, senha, fone;
};
inline const TPessoa kMestre{QStringLiteral("Mestra Ana"), QStringLiteral("ana@example.com"), QStringLiteral("Dados!20"),
                      QStringLiteral("(11)98765-4321")};
inline const QString kCampanha = QStringLiteral("A Cripta do Goblin");
inline const TPessoa kJogador{QStringLiteral("Bruno"), QStringLiteral("bruno@example.com"), QStringLiteral("Espada#5"),
                       QStringLiteral("(21)91234-5678")};

// What happens on a copy's own screen after a click: it should be at once.
inline const int kInstante = 5000;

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
        // The story serves its pictures on loopback, as a group's own network would.
        servidor = std::make_unique<test::Server>("local_addresses = on\n");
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

    // A sheet that opens reads out each effect still on the character, one message after the
    // other, as its reads come back: read them all, until the copy is idle and none is left.
    static testing::AssertionResult AvisosDeEfeitosLidos(Copia &c)
    {
        // Commands queued for the character while no copy had it open (each tracker the
        // master closed empty says "new combat") run one a poll once it opens, each able to
        // read the effects out again: the notices end once its queue is empty.
        const QString per = c.Passo({{"passo", "sessao"}}).value("personagem").toString().trimmed();
        const auto fila = [&] {
            bool ok = false;
            const qint64 id = per.toLongLong(&ok);
            return ok ? Guardado("SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ' AND ID_DEST = " +
                                 std::to_string(id))
                      : std::string("0");
        };
        for (int i = 0; i < 30; ++i) {
            if (auto r = c.Espera(QStringLiteral("ocioso"), {}); !r)
                return r;
            if (!c.Mensagem().value("visivel").toBool()) {
                for (QDeadlineTimer prazo(20000); !c.Mensagem().value("visivel").toBool() && fila() != "0" &&
                                                  !prazo.hasExpired();)
                    QThread::msleep(100);
                if (!c.Mensagem().value("visivel").toBool() &&
                    !c.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("está ativa"), 2000))
                    return testing::AssertionSuccess();
            }
            if (!c.Mensagem().value("texto").toString().contains(QStringLiteral("está ativa")))
                return testing::AssertionSuccess();
            if (auto r = Ciente(c, QStringLiteral("está ativa")); !r)
                return r;
        }
        return testing::AssertionFailure() << "more than 30 effect notices";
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

inline const QStringList kAtributos{"For", "Des", "Con", "Int", "Sab", "Car"};

// The levels page of a new character: the six scores, then the first level of `classe`, saved.
inline testing::AssertionResult PrimeiroNivel(Copia &j, const QStringList &valores, const QString &classe)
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

// What another copy sends reaches this one by its poll: the condition is read each time this
// copy is idle, until it holds or `ms` have passed.
inline bool AteQue(Copia &c, const std::function<bool()> &condicao, int ms = 20000)
{
    QDeadlineTimer prazo(ms);
    do {
        if (c.Espera(QStringLiteral("ocioso"), {}) && condicao())
            return true;
    } while (!prazo.hasExpired());
    return false;
}

inline testing::AssertionResult NoiteDeJogo::AbreTabuleiro(Copia &m)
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
inline void FechaEditorETabuleiro(Copia &m)
{
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
}

// A grid's row by the start of its name, and the cell under a title (the titles are the
// grid's header, or its first row).
inline QString NaGrade(Copia &c, const QString &grade, const QString &chave, const QString &nome, const QString &titulo)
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
inline int PvAtual(const QString &celula)
{
    return celula.section(QLatin1Char('/'), 0, 0).trimmed().toInt();
}

// The tracker's rows by name, hit points and initiative key, for a failure's report.
inline std::string Combatentes(Copia &c)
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
inline QString NaGrade(Copia &c, const QString &nome, const QString &titulo)
{
    return NaGrade(c, QStringLiteral("FrmINI/Grid"), QStringLiteral("Nome"), nome, titulo);
}

// A page of the sheet, as the user reads it.
inline QString Pagina(Copia &c, const QString &botao, const QString &marca)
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
inline testing::AssertionResult EscolheArma(Copia &c, const QString &arma)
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
inline testing::AssertionResult RolaComOsDados(Copia &c, const QString &d20, const QString &dano)
{
    // Once the form has set up the kind chosen: that set-up fills these fields too.
    if (auto r = c.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    // A set-up still on its way may empty the typed dice: they are typed again until they stay.
    for (int vez = 0;; ++vez) {
        if (auto r = c.Escreve(QStringLiteral("FrmRolagens/EdtAc"), d20); !r)
            return r;
        if (auto r = c.Escreve(QStringLiteral("FrmRolagens/EdtDn"), dano); !r)
            return r;
        if (auto r = c.Espera(QStringLiteral("ocioso"), {}); !r)
            return r;
        if (c.Le(QStringLiteral("FrmRolagens/EdtAc")).trimmed() == d20 &&
            c.Le(QStringLiteral("FrmRolagens/EdtDn")).trimmed() == dano)
            break;
        if (vez == 2)
            return testing::AssertionFailure() << "the typed dice did not stay in the dice form";
    }
    return c.Clica(QStringLiteral("FrmRolagens/BtnManual"));
}

inline const QStringList kEquipamento{QStringLiteral("Brunea"), QStringLiteral("Escudo Pesado de Aço"),
                               QStringLiteral("Espada Longa"), QStringLiteral("Arco Curto")};

// The dice form's targets: only `nome` marked, as a user unmarks the last roll's targets
// first (a click on a marked row unmarks it).
inline testing::AssertionResult SoOAlvo(Copia &c, const QString &nome)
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
inline testing::AssertionResult VezDaAyla(Copia &m, Copia &j, bool *expirou = nullptr)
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

// "Voltar" on the tracker's notes or log panel brings back the grid and its buttons.
inline testing::AssertionResult VoltaAoRastreador(Copia &m)
{
    if (!m.Descreve(QStringLiteral("FrmINI/BtnFechaLog")).value("visivel").toBool())
        return testing::AssertionSuccess();
    if (auto r = m.Clica(QStringLiteral("FrmINI/BtnFechaLog")); !r)
        return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante);
}

// The master names a person in her notes ("Nomear PDM", then "Anotar"): written in the notes,
// which she saves, and kept in her list of people.
inline testing::AssertionResult NomeiaPDM(Copia &m, const QString &nome)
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

// The tracker on the master's screen, from wherever her last chapter left her.
inline testing::AssertionResult Rastreador(Copia &m)
{
    for (const QString &janela : {QStringLiteral("FrmRolagens"), QStringLiteral("FrmVTT")})
        if (m.Descreve(janela).value("visivel").toBool())
            if (auto r = m.Fecha(janela); !r)
                return r;
    if (m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000))
        return VoltaAoRastreador(m);
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
        if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")); !r)
            return r;
    if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnINI")); !r)
        return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante);
}

// Windows a character's queued commands open over the player's copy once its sheet opens
// (a link's viewer full screen, a poll to answer), chapters after they were sent: the player
// closes them before he goes on.
inline void FechaAvulsas(Copia &j)
{
    for (const char *janela : {"FrmWeb", "FrmQuiz"})
        for (int i = 0; i < 5 && j.Janelas().contains(QLatin1String(janela)); ++i) {
            EXPECT_TRUE(j.Fecha(QLatin1String(janela)));
            EXPECT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        }
}

// The player leaves the character's window for the hub by its strip's "Voltar": the sheet's
// own button while the sheet is open, since "*" takes the close button of whatever window
// came up last (a poll's).
// A queue may put a poll over the page between the look and the click, and a page closes to
// the sheet it came from: each try closes what came up and presses again.
inline testing::AssertionResult VoltaAoHub(Copia &j)
{
    testing::AssertionResult r = testing::AssertionFailure() << "never tried";
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        FechaAvulsas(j);
        if (tentativa > 0 && j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
            return testing::AssertionSuccess();
        const QString botao = j.Janelas().contains(QStringLiteral("FrmFichas"))
                                  ? QStringLiteral("FrmFichas/BtnClose")
                                  : QStringLiteral("*/BtnClose");
        if (auto c = j.Clica(botao); !c)
            return c;
        r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante);
        if (r)
            return r;
    }
    return r;
}

// A character's sheet on the player's copy, opened from his list at the hub (or already open).
inline testing::AssertionResult FichaDe(Copia &j, const QString &nome)
{
    if (j.Descreve(QStringLiteral("FrmFichas/WBPersona")).value("visivel").toBool() &&
        j.Le(QStringLiteral("FrmFichas/WBPersona")).contains(nome))
        return testing::AssertionSuccess();
    if (!j.Descreve(QStringLiteral("FrmInter/lbGrid")).value("visivel").toBool())
        if (auto r = VoltaAoHub(j); !r)
            return r;
    if (auto r = j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), nome, kInstante); !r)
        return r;
    if (auto r = j.Escolhe(QStringLiteral("FrmInter/lbGrid"), nome); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("contem"), QStringLiteral("FrmCamPer/LbTopo"), nome, kInstante); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    if (auto r = j.Clica(QStringLiteral("*/BtnTFIC")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    return j.Espera(QStringLiteral("contem"), QStringLiteral("FrmFichas/WBPersona"), nome, kInstante);
}

// The master's campaign form in front, on its settings page (where the story keeps it
// between chapters), whatever she left open on top of it.
inline testing::AssertionResult CampanhaNasConfiguracoes(Copia &m)
{
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            if (auto r = m.Fecha(janela); !r)
                return r;
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/EdtDesc"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnConfig"), {}, 1000))
            if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")); !r)
                return r;
        if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnConfig")); !r)
            return r;
    }
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/EdtDesc"), {}, kInstante);
}

// The same, with its race rules in view.
inline testing::AssertionResult Configuracoes(Copia &m)
{
    if (auto r = CampanhaNasConfiguracoes(m); !r)
        return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/RacBase"), {}, kInstante);
}

// The campaign's race rule, chosen by its radio button and saved.
inline testing::AssertionResult RegraDeRacas(Copia &m, const QString &botao)
{
    if (auto r = Configuracoes(m); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmCampanha/") + botao); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/BtnSalvar")); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnSalvar")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    return m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000);
}

// What the server keeps of the campaign's settings.
inline std::string ConfigsDaCampanha()
{
    return "SELECT CONFIGS FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
}

// What the board chapters read of a board on screen.
namespace tabuleiro {

// The board's pieces as a screen draws them, topmost first: name (with its state after
// "=") and where its middle is, in the view's points.
struct TPecas {
    QStringList nomes;
    QJsonObject lugares;
};

inline TPecas Pecas(Copia &c)
{
    const QJsonObject v = c.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
    TPecas p;
    for (const QJsonValue &n : v.value("pecas").toArray())
        p.nomes << n.toString();
    p.lugares = v.value("lugares").toObject();
    return p;
}

// The token piece whose label holds `rotulo` ("Tok3" for "Tok3=Ayla 100%"); "" for none.
inline QString Token(const TPecas &p, const QString &rotulo)
{
    for (const QString &n : p.nomes)
        if (n.startsWith(QLatin1String("Tok")) && n.section(QLatin1Char('='), 1).contains(rotulo))
            return n.section(QLatin1Char('='), 0, 0);
    return {};
}

// A press on the board that hits no token: the first of a few spots around the view's
// centre (offsets, as Arrasta takes them) with no token's middle within two squares. Earlier
// chapters leave creatures where they were dropped, so a fixed spot may land on one.
// `pular` free spots are passed over, for a second press away from the first.
inline QPoint Livre(Copia &c, int g, int pular = 0)
{
    const QJsonObject v = c.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
    const QJsonArray geo = v.value("geometria").toArray();
    const QPoint meio(geo.at(2).toInt() / 2, geo.at(3).toInt() / 2);
    const QJsonObject lugares = v.value("lugares").toObject();
    for (const QPoint quadros : {QPoint(-3, -2), QPoint(3, -2), QPoint(-3, 2), QPoint(3, 2), QPoint(-4, -3),
                                 QPoint(4, -3), QPoint(-4, 3), QPoint(4, 3), QPoint(0, -3), QPoint(0, 3)}) {
        const QPoint aqui = quadros * g;
        bool vazio = true;
        for (auto i = lugares.begin(); vazio && i != lugares.end(); ++i) {
            if (!i.key().startsWith(QLatin1String("Tok")))
                continue;
            const QJsonArray l = i.value().toArray();
            const QPoint d = QPoint(l.at(0).toInt(), l.at(1).toInt()) - meio - aqui;
            vazio = std::abs(d.x()) >= 2 * g || std::abs(d.y()) >= 2 * g;
        }
        if (vazio && pular-- == 0)
            return aqui;
    }
    ADD_FAILURE() << "no free spot on the board: " << QJsonDocument(lugares).toJson().toStdString();
    return QPoint(-3, -2) * g;
}

// Both boards closed, the player back at the hub, where the next chapter starts.
inline void SaemDoTabuleiro(Copia &m, Copia &j)
{
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(VoltaAoHub(j));
}

// The scene's square, in the view's points at 100 %.
inline int Grade(const std::string &vtt)
{
    static const QRegularExpression re(QStringLiteral("(?:^|\\n)Grade=(\\d+)"));
    return re.match(QString::fromStdString(vtt)).captured(1).toInt();
}

}  // namespace tabuleiro

// A combatant listed by the tracker's "PDJ" or "PDM" button, unless it is there already.
inline testing::AssertionResult Poe(Copia &m, const QString &botao, const QString &nome)
{
    if (!NaGrade(m, nome, QStringLiteral("Nome")).isEmpty())
        return testing::AssertionSuccess();
    if (auto r = m.Clica(QStringLiteral("FrmINI/") + botao); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), nome, kInstante); !r)
        return r;
    if (auto r = m.Escolhe(QStringLiteral("FrmINI/GridPDM"), nome); !r)
        return r;
    return m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), nome, kInstante);
}

}  // namespace noite
