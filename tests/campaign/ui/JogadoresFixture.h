/*
 * Gives a test suite a signed-in session, a known set of rows and a message dialog, and takes them
 * down again. SetUpTestSuite() adds the extra account once; SetUp() puts the tables back before
 * each test, because the tests of a suite share one world and may change it. Windows that would be
 * shown through Mostrar are caught in mostrados, and TearDown() deletes them. Tests change user
 * with Como() and read results with Db(), Sit() and Avisos().
 */
#pragma once
// The players-and-invitations screens against a real tavro-server: a master with one
// campaign and two players in it, an outsider, and an invitee with no character. The
// session switches between them; forms answer through the real message dialog.

#include "FormServidor.h"
#include "World.h"
#include "Avisos.h"

#include "AbridoresJogadores.h"
#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "FrmModulo.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Vizinhos.h"

#include <QJsonArray>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintQt.h"


// A suite passes itself as Suite, so each has its own statics, conv and tConv included. Members of
// the base depend on that parameter and have to be reached through Base.
template <class Suite>
class JogadoresFixture : public test::WorldSuite<Suite> {
protected:
    using Base = test::WorldSuite<Suite>;
    // The base goes first, because the account is added to the server of the world it prepares.
    static void SetUpTestSuite()
    {
        Base::SetUpTestSuite();
        conv = Base::world->server.addAccount("conv@example.com", "Convidado", "senha-conv");
        tConv = test::signIn(Base::world->server.port(), "conv@example.com", "senha-conv");
    }
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *Base::world;
        test::SessaoNoServidor(pasta, w);
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Como(w.tMestre, w.mestre, QStringLiteral("Mestre"));
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        // Copied before Mostrar is replaced: the lambda holds this fixture, so TearDown() has to
        // put the original back before the fixture is gone.
        abridoresPadrao = AbridoresJogadores();
        AbridoresJogadores().Mostrar = [this](QWidget *f) { mostrados << f; };
        auto &s = w.server;
        for (const char *t : {"DELETE FROM campanha.convite", "DELETE FROM logins.mensagem", "DELETE FROM logins.alaliacoes"})
            s.sql(t);
        s.sql("DELETE FROM campanha.personagem WHERE ID_USU = " + w.s(conv));
        s.sql("UPDATE campanha.personagem SET ID_CMP = " + w.s(w.cmp) + " WHERE ID IN (" + w.s(w.per1) + ", " +
              w.s(w.per2) + ")");
        s.sql("UPDATE campanha.personagem SET ID_CMP = " + w.s(w.otherCmp) + " WHERE ID = " + w.s(w.perOther));
        s.sql("UPDATE logins.usuario SET FONE = NULL, NAOVERFONE = NULL, CONVITE = NULL");
        s.sql("UPDATE campanha.campanha SET LOG = NULL, NOME = 'Campanha A', CONFIGS = '[Config]\nNome=Campanha A\n'"
              " WHERE ID = " + w.s(w.cmp));
        test::takeMail(s, "");
    }
    void TearDown() override
    {
        AbridoresJogadores() = abridoresPadrao;
        // A window already destroyed has left a null QPointer, and deleting null does nothing.
        for (const QPointer<QWidget> &f : mostrados)
            delete f.data();
        mostrados.clear();
        test::DesfazFormServidor(dialogo);
    }

    // Signs the session in as that user.
    static void Como(const std::string &token, int64_t id, const QString &nome)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vUsuario = nome;
    }
    static test::World &W() { return *Base::world; }
    static std::string S(int64_t id) { return std::to_string(id); }
    // Inserts an invitation and returns its id. A usu of 0 is stored as NULL, a cmp of 0 means the
    // main campaign, and a different campaign gets the outsider as its master.
    static int64_t Convite(int sit, int64_t usu, int64_t cmp = 0, const char *nome = "Campanha A")
    {
        return W().server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT, CAMPANHA) VALUES (" +
                                 S(cmp ? cmp : W().cmp) + ", " + (usu ? S(usu) : std::string("NULL")) + ", " +
                                 S(cmp && cmp != W().cmp ? W().outsider : W().mestre) + ", " + S(sit) + ", '" + nome +
                                 "')");
    }
    static std::string Db(const std::string &sql) { return W().server.scalar(sql); }
    static std::string Sit(int64_t id) { return Db("SELECT SIT FROM campanha.convite WHERE ID = " + S(id)); }
    QString Avisos() const { return test::Avisos(dialogo); }
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        dialogo->hide();
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TAbridoresJogadores abridoresPadrao;
    QList<QPointer<QWidget>> mostrados;
    static inline int64_t conv = 0;
    static inline std::string tConv;
};
